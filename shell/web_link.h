// The link to the maker's web site at the foot of the main window. A click
// turns it olive for the rest of the run and, once the label has repainted
// (Timer1, 20 ms), asks the desktop to open the address in the browser.
// With no browser nothing happens; the result is not looked at.
#pragma once

#include <QLabel>
#include <QUrl>

#include "play/timer_intervals.h"

class QTimer;

namespace gridwright {

class WebLink : public QLabel {
  Q_OBJECT

 public:
  // `address` has no scheme prefix ("www.example.org/gridwright"); it is
  // shown as it is and opened as https://<address>.
  WebLink(const QString& address, QWidget* mainWindow, TimerIntervals intervals = {});

  // The URL the link opens.
  QUrl target() const;
  QTimer* openTimer() const { return openTimer_; }

  void Clicked();
  void OpenTimerFired();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QTimer* openTimer_;
};

// The pointing-hand cursor of the link: 32 x 32, hot spot at the fingertip
// (column 12, row 1).
QCursor PointingHandCursor();

}  // namespace gridwright
