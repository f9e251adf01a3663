#include "play/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "play/entry_keys.h"
#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

using look::MakeChoice;

Options::Options(QWidget* owner, TimerIntervals intervals)
    : FramedDialog(owner, QStringLiteral("Options"), QSize(Twips(3480), Twips(2565))) {
  QWidget* area = client();
  option4_ =
      MakeChoice<QRadioButton>(area, QStringLiteral("Option4"), QStringLiteral(" Blank grid"),
                               TwipsRect(240, 180, 1575, 375));
  option1_ = MakeChoice<QRadioButton>(area, QStringLiteral("Option1"), QStringLiteral(" Easy"),
                                      TwipsRect(240, 600, 975, 375));
  option2_ = MakeChoice<QRadioButton>(area, QStringLiteral("Option2"), QStringLiteral(" Moderate"),
                                      TwipsRect(240, 1020, 1575, 375));
  option3_ = MakeChoice<QRadioButton>(area, QStringLiteral("Option3"), QStringLiteral(" Difficult"),
                                      TwipsRect(240, 1440, 1455, 375));
  check1_ = MakeChoice<QCheckBox>(area, QStringLiteral("Check1"), QStringLiteral(" Symmetrical"),
                                  TwipsRect(240, 2040, 1815, 375));
  const QFont buttonFont = look::Font(QStringLiteral("Verdana"), 9.75);
  command1_ = look::MakeButton(area, QStringLiteral("Command1"), QStringLiteral("OK"),
                               TwipsRect(2160, 1320, 1215, 475), buttonFont);
  command2_ = look::MakeButton(area, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                               TwipsRect(2160, 480, 1215, 475), buttonFont);
  setEnterButton(command1_);
  // None of the four is selected until the first opening picks " Easy".
  for (QRadioButton* option : {option1_, option2_, option3_, option4_}) option->setChecked(false);

  setTabOrder(option1_, option2_);
  setTabOrder(option2_, option3_);
  setTabOrder(option3_, command1_);
  setTabOrder(command1_, command2_);
  setTabOrder(command2_, option4_);
  setTabOrder(option4_, check1_);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(intervals.focusMs);

  for (QRadioButton* level : {option1_, option2_, option3_})
    connect(level, &QRadioButton::clicked, this, &Options::LevelClicked);
  connect(option4_, &QRadioButton::clicked, this, &Options::BlankGridClicked);
  connect(command1_, &QPushButton::clicked, this, &Options::OkClicked);
  connect(command2_, &QPushButton::clicked, this, &Options::CancelClicked);
  connect(timer1_, &QTimer::timeout, this, &Options::Timer1Fired);

  // The dialog sees every typed character before its controls.
  qApp->installEventFilter(this);
}

void Options::Prepare(PuzzleOptions& options) {
  options_ = &options;
  if (!opened_) {
    // First opening: " Easy", first in the tab order, takes the focus and
    // with it the selection, and its click handling runs.
    opened_ = true;
    option1_->setChecked(true);
    option1_->setFocus();
    LevelClicked();
  }
  timer1_->start();
}

void Options::Run(PuzzleOptions& options) {
  Prepare(options);
  exec();
}

void Options::LevelClicked() {
  check1_->setEnabled(true);
  command1_->setFocus();
}

void Options::setPrintEmptyGrid(std::function<void()> printEmptyGrid) {
  printEmptyGrid_ = std::move(printEmptyGrid);
}

void Options::PrintEmptyGrid() {
  if (printEmptyGrid_) printEmptyGrid_();
}

void Options::BlankGridClicked() { check1_->setEnabled(false); }

void Options::Timer1Fired() {
  timer1_->stop();
  command1_->setFocus();
}

void Options::OkClicked() {
  if (options_) {
    if (option1_->isChecked()) {
      options_->level = Level::kEasy;
      options_->blankGrid = false;
    } else if (option2_->isChecked()) {
      options_->level = Level::kModerate;
      options_->blankGrid = false;
    } else if (option3_->isChecked()) {
      options_->level = Level::kDifficult;
      options_->blankGrid = false;
    } else {
      options_->blankGrid = true;  // " Blank grid" (or nothing): level kept
    }
    options_->symmetrical = check1_->isChecked();  // read even when disabled
  }
  done(QDialog::Accepted);
}

void Options::CancelClicked() {
  if (options_) options_->cancelled = true;
  done(QDialog::Rejected);
}

void Options::reject() {
  // Only a close request of the window system gets here (Escape does
  // nothing): treat it as Cancel.
  CancelClicked();
}

bool Options::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (TypedCharCode(key) == kCodeCtrlP && option4_->isChecked()) {
    PrintEmptyGrid();
    return true;
  }
  return false;
}

}  // namespace gridwright
