// The look shared by the program's windows: fonts by name and size, the
// fixed colours, graphical-style buttons, panels with a sunken border, and
// the program icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

class QPainter;

namespace gridwright::look {

// Colours as red, green, blue values.
constexpr QRgb kLightGrey = qRgb(224, 224, 224);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The fixed dialog border of the light grey dialogs, drawn by the dialogs
// themselves inside their window: a dark outline, then a raised bevel of
// two pixels (light above and to the left, shaded below and to the right).
constexpr int kDialogBorder = 3;  // pixels on every side
constexpr QRgb kBorderOutline = qRgb(64, 64, 64);
constexpr QRgb kBevelLight[2] = {qRgb(255, 255, 255), qRgb(240, 240, 240)};  // outer, inner
constexpr QRgb kBevelShade[2] = {qRgb(128, 128, 128), qRgb(176, 176, 176)};  // outer, inner

// The focus mark: a ring of this colour and width drawn over the inside
// edge of the control that holds the keyboard focus (FocusMarks).
constexpr QRgb kFocusMark = qRgb(255, 128, 0);
constexpr int kFocusMarkWidth = 2;

// A font asked for by family name; the system's substitute serves when the
// family is not installed. `points` may be fractional (9.75, 14.25).
QFont Font(const QString& family, qreal points, bool bold = false, bool underline = false);

// Fills the widget's background with `colour`.
void SetBackground(QWidget* widget, QColor colour);
// Fills the widget's background with the system window colour (the colour
// of text areas in the user's scheme).
void SetSystemWindowBackground(QWidget* widget);
// Keeps the widget's background in the system window colour while it is
// disabled too, so that a disabled entry box is as white as an enabled one.
void KeepBaseWhenDisabled(QWidget* widget);
// Text colour of a label, line edit or button.
void SetTextColour(QWidget* widget, QColor colour);

// A push button in graphical style: flat silver face, caption, font, place.
QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        QRect geometry, const QFont& font);

// An option button or check box of the light grey dialogs: caption in
// "Comic Sans MS" 12 pt, at `place`.
template <typename Button>
Button* MakeChoice(QWidget* parent, const QString& objectName, const QString& caption,
                   QRect place) {
  auto* button = new Button(caption, parent);
  button->setObjectName(objectName);
  button->setGeometry(place);
  button->setFont(Font(QStringLiteral("Comic Sans MS"), 12));
  SetBackground(button, QColor(kLightGrey));
  return button;
}

// A label at `geometry` with `text`, `font` and `alignment`.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, QRect geometry,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);

// Gives a frame the one-pixel sunken border of panels and cells.
void SetSunkenBorder(QFrame* frame);

// Where a child placed at `twipsRect` inside the client area of `panel`
// lies in the panel's own coordinates (the border comes first).
QRect InPanel(const QFrame* panel, QRect twipsRect);

// Draws the dialog border just inside `outer`.
void DrawDialogBorder(QPainter& painter, QRect outer);

// Moves a top-level window so that it is centred on its screen.
void CentreOnScreen(QWidget* window);

// The program icon: a Sudoku board on a blue tile, the pictures the desktop
// entry shows too, at 48, 64, 128 and 256 pixels.
QIcon ProgramIcon();

}  // namespace gridwright::look
