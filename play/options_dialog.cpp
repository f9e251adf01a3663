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
  blankGridOption_ =
      MakeChoice<QRadioButton>(area, QStringLiteral("Option4"), QStringLiteral(" Blank grid"),
                               TwipsRect(240, 180, 1575, 375));
  easyOption_ = MakeChoice<QRadioButton>(area, QStringLiteral("Option1"), QStringLiteral(" Easy"),
                                         TwipsRect(240, 600, 975, 375));
  moderateOption_ =
      MakeChoice<QRadioButton>(area, QStringLiteral("Option2"), QStringLiteral(" Moderate"),
                               TwipsRect(240, 1020, 1575, 375));
  difficultOption_ =
      MakeChoice<QRadioButton>(area, QStringLiteral("Option3"), QStringLiteral(" Difficult"),
                               TwipsRect(240, 1440, 1455, 375));
  symmetricalBox_ =
      MakeChoice<QCheckBox>(area, QStringLiteral("Check1"), QStringLiteral(" Symmetrical"),
                            TwipsRect(240, 2040, 1815, 375));
  const QFont buttonFont = look::Font(QStringLiteral("Verdana"), 9.75);
  okButton_ = look::MakeButton(area, QStringLiteral("Command1"), QStringLiteral("OK"),
                               TwipsRect(2160, 1320, 1215, 475), buttonFont);
  cancelButton_ = look::MakeButton(area, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                   TwipsRect(2160, 480, 1215, 475), buttonFont);
  setEnterButton(okButton_);
  // None of the four is selected until the first opening picks " Easy".
  for (QRadioButton* option : {easyOption_, moderateOption_, difficultOption_, blankGridOption_})
    option->setChecked(false);

  setTabOrder(easyOption_, moderateOption_);
  setTabOrder(moderateOption_, difficultOption_);
  setTabOrder(difficultOption_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  setTabOrder(cancelButton_, blankGridOption_);
  setTabOrder(blankGridOption_, symmetricalBox_);

  focusTimer_ = new QTimer(this);
  focusTimer_->setObjectName(QStringLiteral("Timer1"));
  focusTimer_->setInterval(intervals.focusMs);

  for (QRadioButton* level : {easyOption_, moderateOption_, difficultOption_})
    connect(level, &QRadioButton::clicked, this, &Options::LevelClicked);
  connect(blankGridOption_, &QRadioButton::clicked, this, &Options::BlankGridClicked);
  connect(okButton_, &QPushButton::clicked, this, &Options::OkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &Options::CancelClicked);
  connect(focusTimer_, &QTimer::timeout, this, &Options::FocusTimerFired);

  // The dialog sees every typed character before its controls.
  qApp->installEventFilter(this);
}

void Options::Prepare(PuzzleOptions& options) {
  options_ = &options;
  if (!opened_) {
    // First opening: " Easy", first in the tab order, takes the focus and
    // with it the selection, and its click handling runs.
    opened_ = true;
    easyOption_->setChecked(true);
    easyOption_->setFocus();
    LevelClicked();
  }
  focusTimer_->start();
}

void Options::Run(PuzzleOptions& options) {
  Prepare(options);
  exec();
}

void Options::LevelClicked() {
  symmetricalBox_->setEnabled(true);
  okButton_->setFocus();
}

void Options::setPrintEmptyGrid(std::function<void()> printEmptyGrid) {
  printEmptyGrid_ = std::move(printEmptyGrid);
}

void Options::PrintEmptyGrid() {
  if (printEmptyGrid_) printEmptyGrid_();
}

void Options::BlankGridClicked() { symmetricalBox_->setEnabled(false); }

void Options::FocusTimerFired() {
  focusTimer_->stop();
  okButton_->setFocus();
}

void Options::OkClicked() {
  if (options_) {
    if (easyOption_->isChecked()) {
      options_->level = kEasy;
      options_->blankGrid = false;
    } else if (moderateOption_->isChecked()) {
      options_->level = kModerate;
      options_->blankGrid = false;
    } else if (difficultOption_->isChecked()) {
      options_->level = kDifficult;
      options_->blankGrid = false;
    } else {
      options_->blankGrid = true;  // " Blank grid" (or nothing): level kept
    }
    options_->symmetrical = symmetricalBox_->isChecked();  // read even when disabled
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
  if (TypedCharCode(key) == kCodeCtrlP && blankGridOption_->isChecked()) {
    PrintEmptyGrid();
    return true;
  }
  return false;
}

}  // namespace gridwright
