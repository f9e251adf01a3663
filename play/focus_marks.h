// The program's focus mark. While a control of a window holds the keyboard
// focus in the active window, a ring in look::kFocusMark lies over the
// inside edge of that control. The ring is a widget of its own that takes
// neither the focus nor the mouse, placed on the control's rectangle as the
// topmost child of the window: so it lies above the control's own children
// (the cells cover the nine panels of the board entirely) and above the
// neighbours that overlap the control's edges (neighbouring cells by one
// pixel, panels by one pixel across and three down, which also hides the
// lowest two pixels of a panel's bottom cells). The control's colours stay
// as they are.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gridwright {

class FocusMarks : public QObject {
  Q_OBJECT

 public:
  // Marks the focus in `window`, which owns this object. Controls in
  // `unmarked` never show the mark (a control that exists to hold the
  // focus unseen).
  explicit FocusMarks(QWidget* window, QList<QWidget*> unmarked = {});

  // The control that shows the mark now, or null.
  QWidget* markedControl() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusChanged(QWidget* old, QWidget* now);
  void Mark(QWidget* control);
  void Unmark();

  QWidget* window_;
  QList<QPointer<QWidget>> unmarked_;
  QPointer<QWidget> control_;  // the marked control
  QPointer<QWidget> ring_;     // a child of window_
};

}  // namespace gridwright
