#include "play/message_dialogs.h"

#include <QLabel>
#include <QPushButton>

#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

namespace {

constexpr int kMessageWidth = 2955;  // client area, twips

QLabel* MessageLabel(QWidget* parent, const QString& name, const QString& text, int top) {
  QLabel* label = look::MakeLabel(parent, name, text, TwipsRect(0, top, 3015, 375),
                                  look::Font(QStringLiteral("Comic Sans MS"), 12));
  look::SetBackground(label, QColor(look::kLightGrey));
  return label;
}

QPushButton* OkButton(FramedDialog* dialog, int top) {
  QPushButton* ok =
      look::MakeButton(dialog->client(), QStringLiteral("Command1"), QStringLiteral("OK"),
                       TwipsRect(900, top, 1215, 435), look::Font(QStringLiteral("Verdana"), 9.75));
  QObject::connect(ok, &QPushButton::clicked, dialog,
                   [dialog] { dialog->done(QDialog::Accepted); });
  dialog->setEnterButton(ok);
  ok->setFocus();
  return ok;
}

}  // namespace

NotCorrect::NotCorrect(QWidget* owner)
    : FramedDialog(owner, QStringLiteral("NotCorrect"), QSize(Twips(kMessageWidth), Twips(1485))) {
  messageLabel_ =
      MessageLabel(client(), QStringLiteral("Label1"), QStringLiteral("Not correct !"), 360);
  okButton_ = OkButton(this, 960);
}

void NotCorrect::setMessage(const QString& message) { messageLabel_->setText(message); }
QString NotCorrect::message() const { return messageLabel_->text(); }

Finished::Finished(QWidget* owner)
    : FramedDialog(owner, QStringLiteral("Finished"), QSize(Twips(kMessageWidth), Twips(2025))) {
  MessageLabel(client(), QStringLiteral("Label2"), QStringLiteral("Correct"), 360);
  MessageLabel(client(), QStringLiteral("Label1"), QStringLiteral("Well done !"), 840);
  okButton_ = OkButton(this, 1440);
}

}  // namespace gridwright
