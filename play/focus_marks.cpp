/*
 * Follows focus changes across the whole application and keeps one ring widget over the focused
 * control of the watched window, unless that control is listed as unmarked. Mark moves the event
 * filter onto the new control, so the ring follows that control's moves and resizes. The ring is
 * created on first use and reused after that; Unmark only hides it.
 */
#include "play/focus_marks.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "play/look.h"

namespace gridwright {

namespace {

// The ring itself, on the rectangle of the control it marks.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FocusMark"));
    // Clicks pass through the ring to the control beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int w = look::kFocusMarkWidth;
    const QColor mark(look::kFocusMark);
    const QRect r = rect();
    // Four bars of width w run along the edges, all inside rect(), so the ring covers the outer w
    // pixels of the control.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), mark);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), mark);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), mark);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), mark);
  }
};

// The control's rectangle in its window's coordinates.
QRect PlaceInWindow(const QWidget* control) {
  // Maps the control's origin up through its parents to the window, which is also the ring's
  // parent.
  return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

}  // namespace

FocusMarks::FocusMarks(QWidget* window, QList<QWidget*> unmarked)
    : QObject(window), window_(window) {
  for (QWidget* control : unmarked) unmarked_ << control;
  connect(qApp, &QApplication::focusChanged, this, &FocusMarks::FocusChanged);
}

QWidget* FocusMarks::markedControl() const {
  return ring_ && ring_->isVisible() ? control_.data() : nullptr;
}

void FocusMarks::FocusChanged(QWidget*, QWidget* now) {
  // The ring is hidden when focus moves to another window, to nothing, or to an unmarked control.
  if (now && now->window() == window_ && !unmarked_.contains(now)) {
    Mark(now);
  } else {
    Unmark();
  }
}

void FocusMarks::Mark(QWidget* control) {
  if (control_ != control) {
    if (control_) control_->removeEventFilter(this);
    control_ = control;
    control_->installEventFilter(this);
  }
  if (!ring_) ring_ = new FocusRing(window_);
  ring_->setGeometry(PlaceInWindow(control));
  // raise() keeps the ring above sibling widgets that were created after it.
  ring_->raise();
  ring_->show();
}

void FocusMarks::Unmark() {
  if (ring_) ring_->hide();
}

bool FocusMarks::eventFilter(QObject* watched, QEvent* event) {
  const bool placeChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (watched == control_ && placeChanged && ring_) ring_->setGeometry(PlaceInWindow(control_));
  // Events are never consumed, so the control still handles every move and resize itself.
  return false;
}

}  // namespace gridwright
