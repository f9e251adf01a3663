/*
 * Installs one event filter on the window and, recursively, on each widget inside it, watches
 * widgets added later through ChildAdded, and hands events of widgets in the window to the
 * handler.
 */
#include "play/window_event_tap.h"

#include <QChildEvent>
#include <QWidget>

namespace gridwright {

WindowEventTap::WindowEventTap(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  Watch(window);
}

void WindowEventTap::Watch(QWidget* widget) {
  if (widget->window() != window_) return;
  widget->removeEventFilter(this);  // never twice
  widget->installEventFilter(this);
  for (QObject* child : widget->children())
    if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
}

bool WindowEventTap::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    // New children are watched before the handler runs, so they are covered even when the handler
    // stops this ChildAdded event.
    if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // A watched widget whose top-level window is no longer window_ gets no handler call, and its
  // event goes on unfiltered.
  if (!widget || widget->window() != window_) return false;
  return handler_(watched, event);
}

}  // namespace gridwright
