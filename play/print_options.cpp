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
  check1_ =
      look::MakeChoice<QCheckBox>(area, QStringLiteral("Check1"), QStringLiteral(" Print Puzzle"),
                                  TwipsRect(360, 360, 1815, 375));
  check1_->setChecked(true);
  check2_ =
      look::MakeChoice<QCheckBox>(area, QStringLiteral("Check2"), QStringLiteral(" Print Solution"),
                                  TwipsRect(360, 960, 2055, 375));
  const QFont buttonFont = look::Font(QStringLiteral("Verdana"), 9.75);
  command1_ = look::MakeButton(area, QStringLiteral("Command1"), QStringLiteral("OK"),
                               TwipsRect(240, 1560, 1215, 495), buttonFont);
  command2_ = look::MakeButton(area, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                               TwipsRect(1920, 1560, 1215, 495), buttonFont);

  setEnterButton(command1_);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(intervals.focusMs);

  connect(command1_, &QPushButton::clicked, this, &PrintOptions::OkClicked);
  connect(command2_, &QPushButton::clicked, this, &PrintOptions::CancelClicked);
  connect(timer1_, &QTimer::timeout, this, &PrintOptions::Timer1Fired);
}

void PrintOptions::Prepare() {
  check1_->setChecked(true);
  check1_->setEnabled(true);
  check2_->setChecked(false);
  check2_->setEnabled(true);
  timer1_->start();
}

PrintChoice PrintOptions::Run() {
  Prepare();
  exec();
  return printChoice_;
}

void PrintOptions::Timer1Fired() {
  timer1_->stop();
  printChoice_ = 0;
  command1_->setFocus();
}

void PrintOptions::OkClicked() {
  // The timer may not have fired yet when OK comes very quickly; the choice
  // is always made from the ticks alone.
  timer1_->stop();
  printChoice_ =
      static_cast<PrintChoice>((check1_->isChecked() ? 1 : 0) + (check2_->isChecked() ? 2 : 0));
  done(QDialog::Accepted);
}

void PrintOptions::CancelClicked() {
  timer1_->stop();
  printChoice_ = 0;
  done(QDialog::Rejected);
}

void PrintOptions::reject() { CancelClicked(); }

}  // namespace gridwright
