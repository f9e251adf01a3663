#include "shell/web_link.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "play/handler_timer.h"
#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

QCursor PointingHandCursor() {
  // A hand with the index finger raised, drawn black on white with a black
  // outline; the fingertip (12, 1) is the hot spot.
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath hand;
  hand.moveTo(10, 3);
  hand.quadTo(12, 0, 14, 3);  // fingertip
  hand.lineTo(14, 12);
  hand.quadTo(16, 10, 18, 12);  // middle finger knuckle
  hand.quadTo(20, 10, 22, 13);  // ring finger knuckle
  hand.quadTo(24, 11, 26, 14);  // little finger knuckle
  hand.lineTo(26, 22);
  hand.quadTo(25, 28, 21, 29);
  hand.lineTo(13, 29);
  hand.quadTo(9, 27, 4, 18);  // heel of the hand and thumb
  hand.quadTo(4, 15, 7, 16);
  hand.lineTo(10, 19);
  hand.closeSubpath();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(hand);
  painter.drawLine(18, 13, 18, 18);
  painter.drawLine(22, 14, 22, 18);
  painter.end();
  return QCursor(picture, 12, 1);
}

WebLink::WebLink(const QString& address, QWidget* mainWindow, TimerIntervals intervals)
    : QLabel(address, mainWindow) {
  setObjectName(QStringLiteral("Label2"));
  setFont(look::Font(QStringLiteral("Comic Sans MS"), 12, false, true));
  setAlignment(Qt::AlignCenter);
  look::SetTextColour(this, QColor(look::kBlue));
  setCursor(PointingHandCursor());
  // Sized to its text, centred where the design box is.
  const QRect design = TwipsRect(780, 5400, 4455, 345);
  adjustSize();
  move(design.center().x() - width() / 2, design.top());

  openTimer_ = MakeHandlerTimer(this, "Timer1", intervals.linkMs, &WebLink::OpenTimerFired);
}

QUrl WebLink::target() const { return QUrl(QStringLiteral("https://") + text()); }

void WebLink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Clicked();
  QLabel::mouseReleaseEvent(event);
}

void WebLink::Clicked() {
  look::SetTextColour(this, QColor(look::kOlive));
  openTimer_->start();
}

void WebLink::OpenTimerFired() {
  openTimer_->stop();
  QDesktopServices::openUrl(target());  // returns at once; no browser: false
  setCursor(PointingHandCursor());
  window()->setCursor(Qt::ArrowCursor);
}

}  // namespace gridwright
