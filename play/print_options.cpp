#include "play/print_options.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

PrintOptions::PrintOptions(QWidget* owner, TimerIntervals intervals)
    : FramedDialog(owner, QStringLiteral("PrintOptions"), QSize(Twips(3240), Twips(2175))) {
  QWidget* area = client();
  puzzleBox_ =
      look::MakeChoice<QCheckBox>(area, QStringLiteral("Check1"), QStringLiteral(" Print Puzzle"),
                                  TwipsRect(360, 360, 1815, 375));
  puzzleBox_->setChecked(true);
  solutionBox_ =
      look::MakeChoice<QCheckBox>(area, QStringLiteral("Check2"), QStringLiteral(" Print Solution"),
                                  TwipsRect(360, 960, 2055, 375));
  const QFont buttonFont = look::Font(QStringLiteral("Verdana"), 9.75);
  okButton_ = look::MakeButton(area, QStringLiteral("Command1"), QStringLiteral("OK"),
                               TwipsRect(240, 1560, 1215, 495), buttonFont);
  cancelButton_ = look::MakeButton(area, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                   TwipsRect(1920, 1560, 1215, 495), buttonFont);

  setEnterButton(okButton_);

  focusTimer_ = new QTimer(this);
  focusTimer_->setObjectName(QStringLiteral("Timer1"));
  focusTimer_->setInterval(intervals.focusMs);

  connect(okButton_, &QPushButton::clicked, this, &PrintOptions::OkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &PrintOptions::CancelClicked);
  connect(focusTimer_, &QTimer::timeout, this, &PrintOptions::FocusTimerFired);
}

void PrintOptions::Prepare() {
  puzzleBox_->setChecked(true);
  puzzleBox_->setEnabled(true);
  solutionBox_->setChecked(false);
  solutionBox_->setEnabled(true);
  focusTimer_->start();
}

PrintChoice PrintOptions::Run() {
  Prepare();
  exec();
  return printChoice_;
}

void PrintOptions::FocusTimerFired() {
  focusTimer_->stop();
  printChoice_ = 0;
  okButton_->setFocus();
}

void PrintOptions::OkClicked() {
  // The timer may not have fired yet when OK comes very quickly; the choice
  // is always made from the ticks alone.
  focusTimer_->stop();
  printChoice_ = static_cast<PrintChoice>((puzzleBox_->isChecked() ? 1 : 0) +
                                          (solutionBox_->isChecked() ? 2 : 0));
  done(QDialog::Accepted);
}

void PrintOptions::CancelClicked() {
  focusTimer_->stop();
  printChoice_ = 0;
  done(QDialog::Rejected);
}

void PrintOptions::reject() { CancelClicked(); }

}  // namespace gridwright
