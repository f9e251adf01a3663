// The base of the program's small light grey modal dialogs (Options,
// PrintOptions, NotCorrect, Finished): no caption, a fixed dialog border
// that the dialog draws itself, so that it shows with a window manager and
// without one, a visible focus mark, and one button that Enter presses.
//
// Controls go into client(), whose size is the designed client area and
// whose origin is the origin of the designed places; the window is larger
// than the client area by the border on every side.
#pragma once

#include <QDialog>

class QPushButton;

namespace gridwright {

class FramedDialog : public QDialog {
  Q_OBJECT

 public:
  FramedDialog(QWidget* owner, const QString& name, QSize clientSize);

  // The client area: the parent of every control of the dialog.
  QWidget* client() const { return client_; }

  // Makes `ok` the button that Enter (Return or the keypad's Enter)
  // presses, whichever control of the dialog holds the focus; every other
  // push button of the dialog then reacts to Space only.
  void setEnterButton(QPushButton* ok);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter presses the Enter button; Escape does nothing (no dialog of the
  // program is left by Escape).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* client_;
  QPushButton* enterButton_ = nullptr;
};

}  // namespace gridwright
