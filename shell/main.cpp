// Gridwright: makes Sudoku puzzles, lets the user solve them on screen and
// prints them. The program starts on its start window.
#include <QApplication>
#include <QStyleFactory>

#include "play/look.h"
#include "play/window_names.h"
#include "shell/start_up.h"

int main(int argc, char* argv[]) {
  // The windows' class under X11 and their application id under Wayland
  // tie them to the desktop entry org.example.Gridwright.desktop, whose
  // StartupWMClass is "gridwright", so that docks group them with it.
  QApplication::setApplicationName(QStringLiteral("gridwright"));
  QApplication::setDesktopFileName(QStringLiteral("org.example.Gridwright"));
  QApplication app(argc, argv);
  app.setApplicationDisplayName(QString::fromLatin1(gridwright::kDisplayName));
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
  app.setWindowIcon(gridwright::look::ProgramIcon());
  gridwright::StartUp startUp;
  startUp.Main();
  return app.exec();
}
