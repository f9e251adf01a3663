/*
 * Turns a layout table into widgets row by row. Each row's parent is looked up by name among the
 * controls already built. Its twips place is mapped to pixels, and inside a panel it is offset
 * past the panel's border. The finished widget is recorded under its name for later rows and for
 * the caller.
 */
#include "play/window_layout.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

QFont FontOf(const FontChoice& choice) {
  return look::Font(QString::fromLatin1(choice.family), choice.points, choice.bold);
}

BuiltControls BuildControls(QWidget* client, const WindowLayout& layout) {
  BuiltControls built;
  for (const ControlRow& c : layout.controls) {
    // A parent name that was not built earlier yields null, so the control goes into client with
    // its place left unshifted.
    auto* panel = c.parent ? built.get<QFrame>(c.parent) : nullptr;
    QWidget* parent = panel ? panel : client;
    // E.g. left 240 and top 475 twips become 16 and 32 pixels.
    const QRect place = TwipsRect(c.left, c.top, c.width, c.height);
    const QRect geometry = panel ? look::InPanel(panel, place) : place;
    const QString name = QString::fromLatin1(c.name);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::kPanel: {
        auto* frame = new QFrame(parent);
        frame->setObjectName(name);
        frame->setGeometry(geometry);
        look::SetSunkenBorder(frame);
        widget = frame;
        break;
      }
      case ControlKind::kButton:
        widget = look::MakeButton(parent, name, c.caption, geometry, FontOf(c.font));
        break;
      case ControlKind::kLabel:
        widget = look::MakeLabel(parent, name, c.caption, geometry, FontOf(c.font));
        break;
      case ControlKind::kOptionButton:
        widget = look::MakeChoice<QRadioButton>(parent, name, c.caption, geometry);
        // MakeChoice takes no font, so the row's font is set afterwards.
        widget->setFont(FontOf(c.font));
        break;
      case ControlKind::kCheckBox:
        widget = look::MakeChoice<QCheckBox>(parent, name, c.caption, geometry);
        widget->setFont(FontOf(c.font));
        break;
      case ControlKind::kFocusSink:
        widget = new QWidget(parent);
        widget->setObjectName(name);
        widget->setGeometry(geometry);
        break;
    }
    // A repeated name replaces the earlier entry, so get finds the later control.
    built.add(c.name, widget);
  }
  return built;
}

}  // namespace gridwright
