#include "play/message_dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

namespace {

constexpr Qt::WindowFlags kMessageFlags = Qt::Dialog | Qt::CustomizeWindowHint;

void SetUpMessageWindow(QDialog* dialog, const QString& name, int heightTwips) {
  dialog->setObjectName(name);
  dialog->setModal(true);
  dialog->setFixedSize(Twips(2955), Twips(heightTwips));
  look::SetBackground(dialog, QColor(look::kLightGrey));
}

QLabel* MessageLabel(QWidget* parent, const QString& name, const QString& text, int top) {
  QLabel* label = look::MakeLabel(parent, name, text, TwipsRect(0, top, 3015, 375),
                                  look::Font(QStringLiteral("Comic Sans MS"), 12));
  look::SetBackground(label, QColor(look::kLightGrey));
  return label;
}

QPushButton* OkButton(QDialog* dialog, int top) {
  QPushButton* ok =
      look::MakeButton(dialog, QStringLiteral("Command1"), QStringLiteral("OK"),
                       TwipsRect(900, top, 1215, 435), look::Font(QStringLiteral("Verdana"), 9.75));
  QObject::connect(ok, &QPushButton::clicked, dialog,
                   [dialog] { dialog->done(QDialog::Accepted); });
  ok->setFocus();
  return ok;
}

}  // namespace

NotCorrect::NotCorrect(QWidget* owner) : QDialog(owner, kMessageFlags) {
  SetUpMessageWindow(this, QStringLiteral("NotCorrect"), 1485);
  label1_ = MessageLabel(this, QStringLiteral("Label1"), QStringLiteral("Not correct !"), 360);
  command1_ = OkButton(this, 960);
}

void NotCorrect::setMessage(const QString& message) { label1_->setText(message); }
QString NotCorrect::message() const { return label1_->text(); }

void NotCorrect::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

Finished::Finished(QWidget* owner) : QDialog(owner, kMessageFlags) {
  SetUpMessageWindow(this, QStringLiteral("Finished"), 2025);
  MessageLabel(this, QStringLiteral("Label2"), QStringLiteral("Correct"), 360);
  MessageLabel(this, QStringLiteral("Label1"), QStringLiteral("Well done !"), 840);
  command1_ = OkButton(this, 1440);
}

void Finished::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace gridwright
