/*
 * Builds the modal information window from a twips layout table. BuildControls creates the five
 * paragraph labels and the Close button. The constructor then looks them up by name, turns every
 * label into top-left, word-wrapped text on white over the system window background, and wires
 * Close to accept.
 */
#include "shell/read_me.h"

#include <QLabel>
#include <QPushButton>

#include "play/focus_marks.h"
#include "play/look.h"
#include "play/twips.h"
#include "play/window_names.h"

namespace gridwright {

WindowLayout ReadMeLayout() {
  using K = ControlKind;
  // Rows read as name, kind, then left, top, width and height in twips, then text and font; Close
  // at left 3000 with width 1335 centres near 3667, close to the middle of the 7500-wide window.
  return {
      "ReadMe",
      {7500, 5655},
      {
          {"Label2(1)", K::kLabel, nullptr, 120, 120, 7215, 495,
           "This software creates an original puzzle every time.", kComicFont},
          {"Label2(0)", K::kLabel, nullptr, 120, 600, 7335, 1095,
           "Difficult puzzles tend to take a little longer to make up than easy ones, but unless "
           "you want a symmetrical puzzle, even a difficult one will not normally take more than "
           "a few seconds.",
           kComicFont},
          {"Label2(2)", K::kLabel, nullptr, 120, 1800, 7335, 1095,
           "Symmetrical puzzles take a little longer, but this will depend on the speed of your "
           "computer.",
           kComicFont},
          {"Label2(3)", K::kLabel, nullptr, 120, 2640, 7335, 735,
           "Puzzles can be solved on screen or printed out.  Solutions can also be printed.",
           kComicFont},
          {"Label2(4)", K::kLabel, nullptr, 120, 3480, 7335, 1335,
           "To solve a puzzle on the computer from a printed source, select \"Blank grid\" and "
           "type in the given numbers.  The computer will instantly find the solution, so it can "
           "check your entries, give hints and print a solution as normal.",
           kComicFont},
          {"Command3", K::kButton, nullptr, 3000, 5040, 1335, 495, "Close", kVerdanaFont},
      },
      // A paragraph's empty lower part under the next one.
      {{"Label2(1)", "Label2(0)"}, {"Label2(2)", "Label2(3)"}}};
}

ReadMe::ReadMe(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ReadMe"));
  setModal(true);
  const WindowLayout layout = ReadMeLayout();
  // A fixed size keeps the window at the layout's 7500 by 5655 twips, so the paragraphs stay where
  // the table places them.
  setFixedSize(TwipsSize(layout.twips));
  look::SetSystemWindowBackground(this);

  const BuiltControls built = BuildControls(this, layout);
  for (const ControlRow& c : layout.controls) {
    if (c.kind != ControlKind::kLabel) continue;
    auto* paragraph = built.get<QLabel>(c.name);
    paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paragraph->setWordWrap(true);
    look::SetBackground(paragraph, QColor(look::kWhite));
    paragraph->setForegroundRole(QPalette::WindowText);
  }
  closeButton_ = built.get<QPushButton>("Command3");
  // accept hides the dialog and returns from exec, so a caller can keep this object and show it
  // again.
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
  KeepCaptionEmpty(this);
  new FocusMarks(this);
}

}  // namespace gridwright
