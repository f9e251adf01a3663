// A window's own look at the events of its widgets: the handler sees every
// event of the window and of each widget inside it, before the widget does,
// including widgets added later; events of other windows (the window's own
// dialogs among them) pass by. It takes the place of an event filter on the
// whole application. A key that a widget ignores travels on to its parent,
// and the handler sees it again there, as it would at application level.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace gridwright {

class WindowEventTap : public QObject {
  Q_OBJECT

 public:
  // Returns true to stop the event, as an event filter does.
  using Handler = std::function<bool(QObject* watched, QEvent* event)>;

  // Owned by `window`.
  WindowEventTap(QWidget* window, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Watches `widget` and its descendants that lie in the window.
  void Watch(QWidget* widget);

  QWidget* window_;
  Handler handler_;
};

}  // namespace gridwright
