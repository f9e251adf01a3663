#include "play/look.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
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
  widget->setAutoFillBackground(true);
}

void SetSystemWindowBackground(QWidget* widget) {
  widget->setBackgroundRole(QPalette::Base);
  widget->setAutoFillBackground(true);
}

void KeepBaseWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Base));
  widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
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
    ring.adjust(1, 1, -1, -1);
  };
  drawRing(kBorderOutline, kBorderOutline);
  for (int k = 0; k < 2; ++k) drawRing(kBevelLight[k], kBevelShade[k]);
  painter.restore();
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

namespace {

QPixmap BoardPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal cell = size / 9.0;
  painter.fillRect(QRectF(0, 0, size, size), QColor(kWhite));
  // Shade the four off-centre boxes so the 3 x 3 pattern reads at 16 px.
  for (int box = 1; box < 9; box += 2) {
    const int bx = box % 3, by = box / 3;
    painter.fillRect(QRectF(bx * 3 * cell, by * 3 * cell, 3 * cell, 3 * cell),
                     QColor(200, 215, 240));
  }
  painter.setPen(QPen(QColor(kBlack), qMax(1.0, size / 32.0)));
  for (int k = 0; k <= 3; ++k) {
    const qreal at = qMin<qreal>(k * 3 * cell, size - 1);
    painter.drawLine(QPointF(at, 0), QPointF(at, size));
    painter.drawLine(QPointF(0, at), QPointF(size, at));
  }
  if (size >= 32) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(int(cell * 0.9));
    painter.setFont(font);
    const char* digits = "5....3..9";  // a few givens along a diagonal band
    painter.setPen(QColor(kBlue));
    for (int i = 0; i < 9; ++i) {
      if (digits[i] == '.') continue;
      const int row = (i * 4) % 9, column = i;
      painter.drawText(QRectF(column * cell, row * cell, cell, cell), Qt::AlignCenter,
                       QString(QChar::fromLatin1(digits[i])));
    }
  }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(BoardPicture(size));
  return icon;
}

}  // namespace gridwright::look
