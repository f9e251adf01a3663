// The play window's two small modal message windows: NotCorrect shows a
// one-line message ("Not correct !", "Not possible !", a grade), Finished
// congratulates on a correct board. Both are closed only by their "OK",
// which holds the focus; Enter or Space closes them.
#pragma once

#include "play/framed_dialog.h"
#include "play/window_layout.h"

class QLabel;
class QPushButton;

namespace gridwright {

// The dialogs' controls.
WindowLayout NotCorrectLayout();
WindowLayout FinishedLayout();

class NotCorrect : public FramedDialog {
  Q_OBJECT

 public:
  explicit NotCorrect(QWidget* owner);
  void setMessage(const QString& message);
  QString message() const;
  QPushButton* okButton() const { return okButton_; }

 private:
  QLabel* messageLabel_;
  QPushButton* okButton_;
};

class Finished : public FramedDialog {
  Q_OBJECT

 public:
  explicit Finished(QWidget* owner);
  QPushButton* okButton() const { return okButton_; }

 private:
  QPushButton* okButton_;
};

}  // namespace gridwright
