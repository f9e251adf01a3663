/*
 * Builds a fixed-size modal dialog with no caption and a client area inset by the border. It
 * paints its bevelled border over the normal drawing, sends Enter to one chosen button, and
 * swallows Escape.
 */
#include "play/framed_dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "play/focus_marks.h"
#include "play/look.h"
#include "play/window_names.h"

namespace gridwright {

FramedDialog::FramedDialog(QWidget* owner, const QString& name, QSize clientSize)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint) {
  setObjectName(name);
  setModal(true);
  const int border = look::kDialogBorder;
  // A 200 x 100 client area with a 3-pixel border gives a 206 x 106 window.
  setFixedSize(clientSize + QSize(2 * border, 2 * border));
  look::SetBackground(this, QColor(look::kLightGrey));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setGeometry(QRect(QPoint(border, border), clientSize));
  KeepCaptionEmpty(this);
  // The FocusMarks is a QObject child of the dialog, so the dialog owns it and no pointer is kept.
  new FocusMarks(this);
}

void FramedDialog::setEnterButton(QPushButton* ok) {
  enterButton_ = ok;
  // Only the Enter button stays auto-default, so focus on another button never makes Return press
  // that button.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(button == ok);
  ok->setDefault(true);
}

void FramedDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  look::DrawDialogBorder(painter, rect());
}

void FramedDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier; removing it lets that key count as plain Enter.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier && enterButton_) {
    // Enter is consumed even when the Enter button is disabled.
    if (enterButton_->isEnabled()) enterButton_->click();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace gridwright
