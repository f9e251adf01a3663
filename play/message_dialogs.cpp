/*
 * Describes the NotCorrect and Finished dialogs as layouts in twips, builds their controls into
 * the FramedDialog client area, and wires the shared OK button. Each constructor calls its layout
 * function twice, once for the window size and once for the controls, so both calls must give the
 * same layout.
 */
#include "play/message_dialogs.h"

#include <QLabel>
#include <QPushButton>

#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

namespace {

// The message lines on light grey, and "OK", which holds the focus and
// which Enter presses.
void Finish(FramedDialog* dialog, const BuiltControls& built, const WindowLayout& layout,
            QPushButton*& ok) {
  // Every label in the layout gets the light grey background, whatever its name.
  for (const ControlRow& c : layout.controls)
    if (c.kind == ControlKind::kLabel)
      look::SetBackground(built.get<QLabel>(c.name), QColor(look::kLightGrey));
  // Both layouts name their button Command1, which is the name looked up here.
  ok = built.get<QPushButton>("Command1");
  // Clicking OK ends the modal dialog with Accepted.
  QObject::connect(ok, &QPushButton::clicked, dialog,
                   [dialog] { dialog->done(QDialog::Accepted); });
  dialog->setEnterButton(ok);
  // Focus is given to OK after it becomes the Enter button, so it both holds the focus and answers
  // Enter.
  ok->setFocus();
}

}  // namespace

// The message lines are 60 twips wider than the client area, as designed;
// their captions are centred and short.
WindowLayout NotCorrectLayout() {
  using K = ControlKind;
  return {"NotCorrect",
          {2955, 1485},
          {
              {"Label1", K::kLabel, nullptr, 0, 360, 3015, 375, "Not correct !", kComicFont},
              {"Command1", K::kButton, nullptr, 900, 960, 1215, 435, "OK", kVerdanaFont},
          },
          {}};
}

WindowLayout FinishedLayout() {
  using K = ControlKind;
  return {"Finished",
          {2955, 2025},
          {
              {"Label2", K::kLabel, nullptr, 0, 360, 3015, 375, "Correct", kComicFont},
              {"Label1", K::kLabel, nullptr, 0, 840, 3015, 375, "Well done !", kComicFont},
              {"Command1", K::kButton, nullptr, 900, 1440, 1215, 435, "OK", kVerdanaFont},
          },
          {}};
}

NotCorrect::NotCorrect(QWidget* owner)
    : FramedDialog(owner, QStringLiteral("NotCorrect"), TwipsSize(NotCorrectLayout().twips)) {
  const WindowLayout layout = NotCorrectLayout();
  const BuiltControls built = BuildControls(client(), layout);
  // Only NotCorrect keeps a pointer to its label, because setMessage and message read and replace
  // that label's text.
  messageLabel_ = built.get<QLabel>("Label1");
  Finish(this, built, layout, okButton_);
}

void NotCorrect::setMessage(const QString& message) { messageLabel_->setText(message); }
QString NotCorrect::message() const { return messageLabel_->text(); }

Finished::Finished(QWidget* owner)
    : FramedDialog(owner, QStringLiteral("Finished"), TwipsSize(FinishedLayout().twips)) {
  const WindowLayout layout = FinishedLayout();
  const BuiltControls built = BuildControls(client(), layout);
  // Finished keeps no label pointer; its captions stay as the layout gives them.
  Finish(this, built, layout, okButton_);
}

}  // namespace gridwright
