/*
 * Keeps a cell's pencil-mark bits and draws them on top of the line edit's normal painting, but
 * only while the box has no text. setMarks repaints only when the bits really change.
 */
#include "play/cell_entry_box.h"

#include <QPainter>

namespace gridwright {

namespace {

constexpr QRgb kMarkGrey = qRgb(128, 128, 128);

}  // namespace

void CellEntryBox::setMarks(std::uint16_t marks) {
  if (marks == marks_) return;
  marks_ = marks;
  update();
}

void CellEntryBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // Typed text hides the marks without clearing marks_, so they show again once the text is
  // erased.
  if (marks_ == 0 || !text().isEmpty()) return;
  QPainter painter(this);
  // Inside the sunken border, each digit in its ninth of the box.
  const QRect inside = rect().adjusted(2, 2, -2, -2);
  QFont small = font();
  small.setBold(false);
  // The font is a third of the inside height, never below 6 pixels.
  small.setPixelSize(std::max(6, inside.height() / 3));
  painter.setFont(small);
  painter.setPen(QColor(kMarkGrey));
  const int w = inside.width() / 3, h = inside.height() / 3;
  for (int d = 1; d <= 9; ++d) {
    if (!(marks_ & (1u << d))) continue;
    // Digit d goes to column (d-1)%3 and row (d-1)/3. For d = 5 that is (1, 1), the centre ninth.
    const QRect place(inside.left() + w * ((d - 1) % 3), inside.top() + h * ((d - 1) / 3), w, h);
    painter.drawText(place, Qt::AlignCenter, QString::number(d));
  }
}

}  // namespace gridwright
