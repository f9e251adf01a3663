// Names of the program's windows on the window system. A window without a
// caption (the start window, the information window, the light grey
// dialogs) carries an empty title for window managers and task switchers.
// Qt itself never hands an empty title to an X11 window manager: it puts
// the application's display name (or its program name) in its place. So
// after Qt has named the window, its _NET_WM_NAME is set empty again each
// time the window is shown.
#pragma once

class QWidget;

namespace gridwright {

// The application's display name: the name the windowing system shows for
// the program.
inline constexpr const char* kDisplayName = "Gridwright";

// Keeps the title of the top-level `window` empty on the window system.
// Does nothing on platforms other than X11.
void KeepCaptionEmpty(QWidget* window);

}  // namespace gridwright
