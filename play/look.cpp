/*
 * Helpers that set fonts, palette colours and geometry on widgets, build buttons and labels in the
 * program's style, draw the dialog border, centre windows and load the icon. Each one acts only on
 * what is passed in and keeps no state of its own.
 */
#include "play/look.h"

#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace gridwright::look {

QFont Font(const QString& family, qreal points, bool bold, bool underline) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

void SetBackground(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(widget->backgroundRole(), colour);  // Button for check and option buttons
  widget->setPalette(palette);
  // Without auto-fill, the palette colour set above would not be painted behind the widget.
  widget->setAutoFillBackground(true);
}

void SetSystemWindowBackground(QWidget* widget) {
  // Base is the text-area colour of the user's scheme, not the Window colour.
  widget->setBackgroundRole(QPalette::Base);
  widget->setAutoFillBackground(true);
}

void KeepBaseWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  // The Active Base is copied once, at this call; a later change to Active Base does not carry
  // over to Disabled.
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Base));
  widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  // The Disabled group is left alone, so disabled widgets keep the style's greyed text.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  widget->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        QRect geometry, const QFont& font) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setGeometry(geometry);
  button->setFont(font);
  QPalette palette = button->palette();
  // Only the button face colour (Button role) is set; the caption keeps the palette's text colour.
  palette.setColor(QPalette::Button, QColor(kSilver));
  button->setPalette(palette);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, QRect geometry,
                  const QFont& font, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setTextFormat(Qt::PlainText);  // captions are never markup
  return label;
}

void SetSunkenBorder(QFrame* frame) {
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(1);
}

QRect InPanel(const QFrame* panel, QRect twipsRect) {
  // The frame width of a one-pixel sunken panel is 1, so a child designed at (10, 20) lands at
  // (11, 21).
  const int border = panel->frameWidth();
  return twipsRect.translated(border, border);
}

void DrawDialogBorder(QPainter& painter, QRect outer) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QRect ring = outer;
  // A one-pixel ring: `upperLeft` along the top and left edges, `lowerRight`
  // along the bottom and right edges.
  const auto drawRing = [&](QRgb upperLeft, QRgb lowerRight) {
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), QColor(upperLeft));
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), QColor(upperLeft));
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), QColor(lowerRight));
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), QColor(lowerRight));
    // Each ring shrinks the rectangle by one pixel on every side, so the three calls below draw
    // three nested rings, one for each pixel of kDialogBorder.
    ring.adjust(1, 1, -1, -1);
  };
  drawRing(kBorderOutline, kBorderOutline);
  // The outer bevel pair is drawn first, then the inner pair inside it.
  for (int k = 0; k < 2; ++k) drawRing(kBevelLight[k], kBevelShade[k]);
  painter.restore();
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  // A window that is not yet on any screen stays where it is.
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Subtracting half the window's size from the area's centre puts the window's centre on the
  // centre of the available area.
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is added as its own file at its own size, so Qt can choose the closest picture for
  // each use.
  for (int size : {48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.example.Gridwright.png").arg(size),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace gridwright::look
