// The information window: five paragraphs about the program and "Close".
// Shown modally over the start window; "Close" and the close box hide it.
#pragma once

#include <QDialog>

#include "play/window_layout.h"

class QPushButton;

namespace gridwright {

// The window's controls.
WindowLayout ReadMeLayout();

class ReadMe : public QDialog {
  Q_OBJECT

 public:
  explicit ReadMe(QWidget* owner);
  QPushButton* closeButton() const { return closeButton_; }

 private:
  QPushButton* closeButton_;
};

}  // namespace gridwright
