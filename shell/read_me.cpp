#include "shell/read_me.h"

#include <QLabel>
#include <QPushButton>

#include "play/focus_marks.h"
#include "play/look.h"
#include "play/twips.h"
#include "play/window_names.h"

namespace gridwright {

ReadMe::ReadMe(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ReadMe"));
  setModal(true);
  setFixedSize(Twips(7500), Twips(5655));
  look::SetSystemWindowBackground(this);

  struct Paragraph {
    int index, left, top, width, height;
    const char* text;
  };
  const Paragraph paragraphs[] = {
      {1, 120, 120, 7215, 495, "This software creates an original puzzle every time."},
      {0, 120, 600, 7335, 1095,
       "Difficult puzzles tend to take a little longer to make up than easy ones, but unless "
       "you want a symmetrical puzzle, even a difficult one will not normally take more than "
       "a few seconds."},
      {2, 120, 1800, 7335, 1095,
       "Symmetrical puzzles take a little longer, but this will depend on the speed of your "
       "computer."},
      {3, 120, 2640, 7335, 735,
       "Puzzles can be solved on screen or printed out.  Solutions can also be printed."},
      {4, 120, 3480, 7335, 1335,
       "To solve a puzzle on the computer from a printed source, select \"Blank grid\" and "
       "type in the given numbers.  The computer will instantly find the solution, so it can "
       "check your entries, give hints and print a solution as normal."},
  };
  const QFont comic = look::Font(QStringLiteral("Comic Sans MS"), 12);
  for (const Paragraph& p : paragraphs) {
    QLabel* label = look::MakeLabel(
        this, QStringLiteral("Label2(%1)").arg(p.index), QString::fromUtf8(p.text),
        TwipsRect(p.left, p.top, p.width, p.height), comic, Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    look::SetBackground(label, QColor(look::kWhite));
    label->setForegroundRole(QPalette::WindowText);
  }
  closeButton_ = look::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("Close"),
                                  TwipsRect(3000, 5040, 1335, 495),
                                  look::Font(QStringLiteral("Verdana"), 9.75));
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
  KeepCaptionEmpty(this);
  new FocusMarks(this);
}

}  // namespace gridwright
