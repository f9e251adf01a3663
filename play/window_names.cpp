#include "play/window_names.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef GRIDWRIGHT_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#endif

namespace gridwright {

namespace {

#ifdef GRIDWRIGHT_HAVE_XCB
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Empties the window's _NET_WM_NAME (UTF-8) and WM_NAME (Latin-1).
void ClearTitle(QWidget* window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  xcb_flush(connection);
}
#else
void ClearTitle(QWidget*) {}
#endif

// Clears the title when the window is shown: Qt names the window when it
// creates it, which happens before the first show, and the window manager
// reads the name when the window is mapped, which happens after.
class CaptionKeeper : public QObject {
 public:
  explicit CaptionKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->testAttribute(Qt::WA_WState_Created) &&
          QGuiApplication::platformName() == QLatin1String("xcb"))
        ClearTitle(window);
    }
    return false;
  }
};

}  // namespace

void KeepCaptionEmpty(QWidget* window) {
  window->setWindowTitle(QString());
  new CaptionKeeper(window);
}

}  // namespace gridwright
