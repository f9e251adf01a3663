// The start window, the information window and the web link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "play/twips.h"
#include "shell/main_window.h"
#include "shell/read_me.h"
#include "shell/start_up.h"
#include "shell/web_link.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright {
namespace {

// The factory only runs when Start is clicked. It builds a Sudoku3 on Replay(1) whose end does
// nothing, while the start window's end request is only counted.
struct StartUpFixture {
  StartUp startUp{[this]() -> std::unique_ptr<QWidget> {
    auto window = std::make_unique<Sudoku3>(RandomSource::Replay(1),
                                            std::make_unique<test::AnsweringDialogHost>());
    window->setEndProgram([] {});
    return window;
  }};
  int endRequests = 0;

  StartUpFixture() {
    startUp.setEndProgram([this] { ++endRequests; });
    // Main shows the start window, and the test waits until it is active so that focus and keys
    // reach it.
    startUp.Main();
    startUp.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&startUp));
  }
  QPushButton* Button(const char* name) const {
    return startUp.findChild<QPushButton*>(QString::fromLatin1(name));
  }
};

// Before and after the 20 ms focus timer fires, the focus sink must keep the focus, so Return
// presses no button: no main window is made and no end request is counted.
TEST(StartUpTest, NoButtonHoldsTheFocusAfterStartAndEnterPressesNothing) {
  StartUpFixture f;
  EXPECT_TRUE(f.startUp.focusTimer()->isActive());
  EXPECT_EQ(f.startUp.focusTimer()->interval(), 20);
  EXPECT_EQ(QApplication::focusWidget(), f.startUp.focusSink());
  f.startUp.FocusTimerFired();
  EXPECT_FALSE(f.startUp.focusTimer()->isActive());
  EXPECT_EQ(QApplication::focusWidget(), f.startUp.focusSink());
  for (const char* name : {"Command1", "Command2", "Command3"})
    EXPECT_FALSE(f.Button(name)->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.startUp.mainWindow(), nullptr);
  EXPECT_EQ(f.endRequests, 0);
}

TEST(StartUpTest, NoticesReadAsDesigned) {
  StartUpFixture f;
  // The notice must keep its two spaces after "only." and wrap its words.
  const auto* notice = f.startUp.findChild<QLabel*>(QStringLiteral("Label2(1)"));
  EXPECT_TRUE(notice->text().contains(QStringLiteral("only.  ")));
  EXPECT_TRUE(notice->wordWrap());
  EXPECT_FALSE(f.startUp.findChild<QLabel*>(QStringLiteral("Label3"))->text().isEmpty());
}

TEST(StartUpTest, ReadMeBlocksTheStartWindowUntilClosedAndIsReused) {
  StartUpFixture f;
  ReadMe* firstShown = nullptr;
  bool startWindowBlocked = false;
  // Runs inside the modal loop that Command1 opens. It must find the same ReadMe each time and a
  // modal widget other than the start window.
  const auto closeReadMe = [&] {
    auto* readMe = qobject_cast<ReadMe*>(QApplication::activeModalWidget());
    if (!readMe) return;
    if (!firstShown) firstShown = readMe;
    EXPECT_EQ(readMe, firstShown);
    startWindowBlocked = QApplication::activeModalWidget() != &f.startUp;
    readMe->closeButton()->click();
  };
  QTimer::singleShot(30, closeReadMe);
  QTest::mouseClick(f.Button("Command1"), Qt::LeftButton);
  ASSERT_NE(firstShown, nullptr);
  EXPECT_TRUE(startWindowBlocked);
  EXPECT_FALSE(firstShown->isVisible());
  EXPECT_TRUE(f.startUp.isVisible());

  // Its close box closes it too; the same window comes back.
  QTimer::singleShot(30, [&] {
    if (auto* readMe = qobject_cast<ReadMe*>(QApplication::activeModalWidget())) readMe->close();
  });
  QTest::mouseClick(f.Button("Command1"), Qt::LeftButton);
  EXPECT_FALSE(firstShown->isVisible());
  EXPECT_EQ(f.startUp.readMe(), firstShown);
}

// Command2 makes the titled main window, shows it and hides the start window, with no end request.
TEST(StartUpTest, StartShowsTheMainWindowAndHidesTheStartWindow) {
  StartUpFixture f;
  QTest::mouseClick(f.Button("Command2"), Qt::LeftButton);
  ASSERT_NE(f.startUp.mainWindow(), nullptr);
  EXPECT_TRUE(f.startUp.mainWindow()->isVisible());
  EXPECT_EQ(f.startUp.mainWindow()->windowTitle(), QStringLiteral("Gridwright"));
  EXPECT_FALSE(f.startUp.isVisible());
  EXPECT_EQ(f.endRequests, 0);
}

// Command3 ends the program once without ever making the main window.
TEST(StartUpTest, ExitEndsTheProgramWithoutTheMainWindow) {
  StartUpFixture f;
  QTest::mouseClick(f.Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(f.endRequests, 1);
  EXPECT_EQ(f.startUp.mainWindow(), nullptr);
}

// A close request to a shown start window counts as an end request; once Start has hidden it,
// closing it ends nothing.
TEST(StartUpTest, ACloseRequestEndsTheProgramAsExitDoes) {
  StartUpFixture shown;
  shown.startUp.close();
  EXPECT_EQ(shown.endRequests, 1);

  // Once "Start" has hidden it, the main window decides when the program ends.
  StartUpFixture started;
  QTest::mouseClick(started.Button("Command2"), Qt::LeftButton);
  started.startUp.close();
  EXPECT_EQ(started.endRequests, 0);
  EXPECT_TRUE(started.startUp.mainWindow()->isVisible());
}

// Records what the desktop was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls the handler by this slot's name, so it has to be a slot, which is why
  // the class has Q_OBJECT and the file includes its moc output.
  void open(const QUrl& url) { opened << url; }
};

TEST(WebLinkTest, ClickTurnsOliveAndOpensTheSiteTwentyMillisecondsLater) {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
  auto window = MakeMainWindow(RandomSource::Replay(1));
  window->setEndProgram([] {});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* link = window->findChild<WebLink*>(QStringLiteral("Label2"));
  ASSERT_NE(link, nullptr);

  EXPECT_FALSE(MakerWebAddress().contains(QStringLiteral("://")));
  EXPECT_EQ(link->text(), MakerWebAddress());
  EXPECT_EQ(link->target(), QUrl(QStringLiteral("https://") + MakerWebAddress()));
  EXPECT_EQ(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(link->font().family(), QStringLiteral("Comic Sans MS"));
  // Sized to its text, centred on the designed place.
  const QRect design = TwipsRect(780, 5400, 4455, 345);
  EXPECT_EQ(link->y(), design.y());
  EXPECT_LE(qAbs(link->geometry().center().x() - design.center().x()), 1);
  EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(link->cursor().hotSpot(), QPoint(12, 1));

  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(click);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 128, 0));
    EXPECT_TRUE(link->openTimer()->isActive());
    EXPECT_EQ(link->openTimer()->interval(), 20);
    EXPECT_EQ(recorder.opened.size(), click - 1);  // not yet: after the repaint
    QTRY_COMPARE(recorder.opened.size(), click);
    EXPECT_EQ(recorder.opened.last(), link->target());
    EXPECT_FALSE(link->openTimer()->isActive());
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
  }
  EXPECT_EQ(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 128, 0));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// Clicked and OpenTimerFired are called directly with no URL handler set; the window must stay
// shown and keep its arrow cursor.
TEST(WebLinkTest, WithoutABrowserNothingHappens) {
  // No handler and no browser offscreen: the request returns and the window
  // goes on.
  auto window = MakeMainWindow(RandomSource::Replay(1));
  window->setEndProgram([] {});
  window->show();
  auto* link = window->findChild<WebLink*>(QStringLiteral("Label2"));
  link->Clicked();
  link->OpenTimerFired();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace gridwright

#include "shell_test.moc"
