// A cell's entry box: a one-character line edit that, while it holds no
// text, draws the cell's pencil marks as small grey digits in a 3 x 3
// arrangement (1 2 3 along the top row, 7 8 9 along the bottom). The marks
// are a drawing only; the box's text stays empty.
#pragma once

#include <QLineEdit>
#include <cstdint>

namespace gridwright {

class CellEntryBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit CellEntryBox(QWidget* parent) : QLineEdit(parent) {}

  // Bit d set for digit d (1..9).
  void setMarks(std::uint16_t marks);
  std::uint16_t marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint16_t marks_ = 0;
};

}  // namespace gridwright
