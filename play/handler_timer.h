// The windows' timers. Each has an object name (by which tests find it), an
// interval from TimerIntervals, and a handler of its owner that runs on
// timeout. The window starts it; the handler stops it first, so it fires
// once for every start.
#pragma once

#include <QString>
#include <QTimer>

namespace gridwright {

template <typename Owner>
QTimer* MakeHandlerTimer(Owner* owner, const char* name, int intervalMs, void (Owner::*handler)()) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, owner, handler);
  return timer;
}

}  // namespace gridwright
