// A window's controls as one table: per control its object name, kind,
// place in twips, caption and font. Each window's constructor builds its
// controls from its table (BuildControls) and then gives them what the
// table does not say (alignment, word wrap, colours, handlers). The layout
// test reads the same tables.
//
// Places are in twips inside the client area of the parent: the window (or
// a light grey dialog's client area), or a panel named earlier in the same
// table, whose border comes first (look::InPanel). Controls are made in
// table order, so a later control lies above an earlier one where they
// overlap.
#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace gridwright {

enum class ControlKind {
  kPanel,         // QFrame with a one-pixel sunken border
  kButton,        // QPushButton in graphical style (silver)
  kLabel,         // QLabel, plain text, centred at the top
  kOptionButton,  // QRadioButton on light grey
  kCheckBox,      // QCheckBox on light grey
  kFocusSink,     // a bare QWidget
};

struct FontChoice {
  const char* family = nullptr;  // nullptr: the parent's font
  qreal points = 0;
  bool bold = false;
};

// The fonts most controls use.
inline constexpr FontChoice kComicFont{"Comic Sans MS", 12};  // captions of the game windows
inline constexpr FontChoice kVerdanaFont{"Verdana", 9.75};    // dialog buttons, notices

struct ControlRow {
  const char* name;
  ControlKind kind;
  const char* parent;            // nullptr: the window's client area; else a panel's name
  int left, top, width, height;  // twips
  QString caption;
  FontChoice font;

  QRect twips() const { return QRect(left, top, width, height); }
};

struct WindowLayout {
  const char* name;  // the window's object name
  QSize twips;       // the client area
  std::vector<ControlRow> controls;
  // Pairs of sibling controls that overlap by design (one of them hidden
  // while the other shows, or a label's empty lower part under the next).
  std::vector<std::pair<const char*, const char*>> overlaps;
};

// The font of `choice`.
QFont FontOf(const FontChoice& choice);

// The controls of `layout` by object name.
class BuiltControls {
 public:
  template <typename T>
  T* get(const char* name) const {
    return static_cast<T*>(widgets_.value(QString::fromLatin1(name)));
  }
  void add(const char* name, QWidget* widget) {
    widgets_.insert(QString::fromLatin1(name), widget);
  }

 private:
  QHash<QString, QWidget*> widgets_;
};

// Makes every control of `layout` inside `client` (the window, or a light
// grey dialog's client area), in table order.
BuiltControls BuildControls(QWidget* client, const WindowLayout& layout);

}  // namespace gridwright
