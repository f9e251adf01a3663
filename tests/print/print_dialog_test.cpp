// The print dialogs and the current printer: what a confirmed dialog keeps
// for later prints, what a cancelled one and the empty-grid dialog leave
// alone, the busy pointer, the PDF file and folder choices, and failures
// after confirmation. Most dialogs are answered through the seam; the last
// tests answer Qt's real print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

#include "tests/print/print_test_support.h"

namespace gridwright::test {
namespace {

class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  PrintOutcome PrintBoth() {
    return session_.PrintBoard(&owner_, 3, CaptionTexts(kPuzzle),
                               SolutionCellTexts(GridOf(kSolution)));
  }

  QTemporaryDir folder_;
  DialogScript script_;
  PrinterSession session_{std::make_unique<ScriptedPrintDialog>(&script_)};
  QWidget owner_;
};

TEST_F(PrintDialogTest, ConfirmedSettingsStayForLaterPrints) {
  script_.answer = ChoosePdf(Path(QStringLiteral("board.pdf")), [](QPrinter& p) {
    p.setCopyCount(2);
    p.setPageOrientation(QPageLayout::Landscape);
    p.setPageSize(QPageSize(QPageSize::A5));
    p.setColorMode(QPrinter::GrayScale);
    p.setResolution(600);
  });
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));
  const QPrinter& current = session_.printer();
  EXPECT_EQ(current.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(current.copyCount(), 2);
  EXPECT_EQ(current.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(current.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(current.colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(current.resolution(), 600);

  // The next request's dialog opens on the same choice and, confirmed
  // without change, prints with it: a landscape A5 page in the named file.
  script_.answer = ConfirmAsShown();
  const PrintOutcome outcome =
      session_.PrintBoard(&owner_, 1, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  ASSERT_EQ(script_.calls.size(), 2u);
  const DialogCall& shown = script_.calls.back();
  EXPECT_EQ(shown.flags, 0u);
  EXPECT_EQ(shown.owner, &owner_);
  EXPECT_EQ(shown.format, QPrinter::PdfFormat);
  EXPECT_EQ(shown.outputFileName, Path(QStringLiteral("board.pdf")));
  EXPECT_EQ(shown.orientation, QPageLayout::Landscape);
  EXPECT_EQ(shown.pageSize, QPageSize::A5);
  if (HaveTool(QStringLiteral("pdfinfo"))) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {Path(QStringLiteral("board.pdf"))});
    // "Page size: 595 x 420 pts (A5)", width first.
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const auto m = size.match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 595.3, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 419.5, 0.5);
  }
}

TEST_F(PrintDialogTest, CancelChangesNothingAndPrintsNothing) {
  script_.answer = ChoosePdf(folder_.path(), [](QPrinter& p) { p.setCopyCount(3); });
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));

  script_.answer = [](QPrinter& p) {
    p.setOutputFileName(QStringLiteral("/elsewhere/other.pdf"));
    p.setCopyCount(7);
    p.setPageOrientation(QPageLayout::Landscape);
    return std::optional<QString>();  // and then "Cancel"
  };
  EXPECT_FALSE(session_.ShowPrinter(&owner_, 0));
  const PrintOutcome outcome = PrintBoth();
  EXPECT_FALSE(outcome.confirmed);
  EXPECT_EQ(outcome.jobsEnded, 0);
  EXPECT_TRUE(outcome.failure.isEmpty());

  EXPECT_TRUE(FilesIn(folder_.path()).isEmpty());
  EXPECT_EQ(session_.printer().copyCount(), 3);
  EXPECT_EQ(session_.printer().pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(session_.PdfFileFor(PageKind::kPuzzle, false),
            Path(QStringLiteral("gridwright-puzzle.pdf")));
  EXPECT_EQ(owner_.cursor().shape(), Qt::ArrowCursor) << "pointer not restored";
}

TEST_F(PrintDialogTest, BusyPointerOnTheOwnerWhilePrintingThenItsOwnAgain) {
  script_.answer = ChoosePdf(folder_.path());
  PrintBoth();
  ASSERT_EQ(script_.calls.size(), 1u);
  EXPECT_EQ(script_.calls[0].ownerPointer, Qt::WaitCursor);
  EXPECT_EQ(owner_.cursor().shape(), Qt::ArrowCursor);

  owner_.setCursor(Qt::PointingHandCursor);
  session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(script_.calls.back().ownerPointer, Qt::WaitCursor);
  EXPECT_EQ(owner_.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PrintDialogTest, EmptyGridBesideANamedFileLeavesThatFileAlone) {
  const QString named = Path(QStringLiteral("mypuzzle.pdf"));
  script_.answer = ChoosePdf(named);
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));
  PrintBoth();
  const QByteArray puzzleBytes = Contents(named);
  ASSERT_FALSE(puzzleBytes.isEmpty());

  const PrintOutcome outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(outcome.jobsEnded, 1);
  EXPECT_EQ(FilesIn(folder_.path()),
            (QStringList{"mypuzzle-grid.pdf", "mypuzzle-solution.pdf", "mypuzzle.pdf"}));
  EXPECT_EQ(Contents(named), puzzleBytes);
}

TEST_F(PrintDialogTest, EmptyGridDialogOnlyConfirmsAndPrintsOnTheCurrentPrinter) {
  script_.answer = ChoosePdf(folder_.path());
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));

  QTemporaryDir elsewhere;
  script_.answer = ChoosePdf(elsewhere.path(), [](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    p.setCopyCount(4);
  });
  PrintOutcome outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_EQ(outcome.jobsEnded, 1);
  EXPECT_EQ(script_.calls.back().flags, kBlankGridPrintFlags);
  EXPECT_EQ(kBlankGridPrintFlags, 1048588u);
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("gridwright-grid.pdf")});
  EXPECT_TRUE(FilesIn(elsewhere.path()).isEmpty());
  EXPECT_EQ(session_.printer().pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(session_.printer().copyCount(), 1);

  // Later dialogs still open on the current printer.
  script_.answer = Cancel();
  EXPECT_FALSE(session_.ShowPrinter(&owner_, 0));
  EXPECT_EQ(script_.calls.back().outputFileName, Path(QStringLiteral("gridwright-puzzle.pdf")));
  EXPECT_EQ(script_.calls.back().orientation, QPageLayout::Portrait);

  // Cancelled: nothing printed.
  QFile::remove(Path(QStringLiteral("gridwright-grid.pdf")));
  outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_FALSE(outcome.confirmed);
  EXPECT_EQ(outcome.jobsEnded, 0);
  EXPECT_TRUE(FilesIn(folder_.path()).isEmpty());
  EXPECT_EQ(owner_.cursor().shape(), Qt::ArrowCursor);
}

// Qt's dialog falls back to a bare folder ("/home/user/") as file name when
// it has no print queue to offer. Such a name is never written as a file.
TEST_F(PrintDialogTest, AFolderAsFileNameGetsPageFilesInsideIt) {
  const QString bareFolder = folder_.path() + QLatin1Char('/');
  script_.answer = ChoosePdf(bareFolder);
  const PrintOutcome outcome = PrintBoth();
  ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(FilesIn(folder_.path()), QStringList({QStringLiteral("gridwright-puzzle.pdf"),
                                                  QStringLiteral("gridwright-solution.pdf")}));
  EXPECT_TRUE(QFileInfo(folder_.path()).isDir());
  // The dialog is next offered a file, which Qt's dialog accepts, not the
  // folder: the first free name of the puzzle page.
  script_.answer = Cancel();
  session_.ShowPrinter(&owner_, 0);
  EXPECT_EQ(script_.calls.back().outputFileName, Path(QStringLiteral("gridwright-puzzle-2.pdf")));
}

// Files that the program names itself, beside a chosen file or in a chosen
// folder, take the next free name; only the file the user named is replaced.
TEST_F(PrintDialogTest, PagesNamedByTheProgramNeverReplaceAFile) {
  struct Case {
    const char* what;
    QString chosen;        // in the print dialog
    QStringList existing;  // files there before, each holding "mine"
    QStringList written;   // the puzzle page, the solution page, the empty grid
  };
  const Case cases[] = {
      {"a named file",
       QStringLiteral("board.pdf"),
       {"board.pdf", "board-solution.pdf", "board-grid.pdf", "board-grid-2.pdf"},
       {"board.pdf", "board-solution-2.pdf", "board-grid-3.pdf"}},
      {"a named file without suffix",
       QStringLiteral("board"),
       {"board-solution"},
       {"board", "board-solution-2", "board-grid"}},
      {"a folder",
       QStringLiteral("/"),
       {"gridwright-puzzle.pdf", "gridwright-solution-2.pdf", "gridwright-grid.pdf"},
       {"gridwright-puzzle-2.pdf", "gridwright-solution.pdf", "gridwright-grid-2.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const auto at = [&folder](const QString& name) { return QDir(folder.path()).filePath(name); };
    for (const QString& name : c.existing) {
      QFile file(at(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("mine");
    }
    script_.answer =
        ChoosePdf(c.chosen == QStringLiteral("/") ? folder.path() + c.chosen : at(c.chosen));
    ASSERT_TRUE(PrintBoth().failure.isEmpty());
    script_.answer = ConfirmAsShown();
    ASSERT_TRUE(session_.PrintBlankGrid(&owner_).failure.isEmpty());

    QStringList expected = c.existing + c.written;
    expected.removeDuplicates();
    expected.sort();
    EXPECT_EQ(FilesIn(folder.path()), expected) << "hidden part files count too";
    for (const QString& name : c.written) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_TRUE(Contents(at(name)).startsWith("%PDF"));
    }
    for (const QString& name : c.existing) {
      if (c.written.contains(name)) continue;
      EXPECT_EQ(Contents(at(name)), "mine") << name.toStdString();
    }
  }
}

// A write that fails halfway (here: the process may write no more than
// 800 bytes to a file) leaves nothing under the final name: the file the
// user named keeps its old bytes and no page file appears.
TEST_F(PrintDialogTest, AWriteFailingHalfwayLeavesNoPartialFile) {
  const QString named = Path(QStringLiteral("board.pdf"));
  {
    QFile file(named);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old page");
  }
  script_.answer = ChoosePdf(named);
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  small.rlim_cur = 800;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the test
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const PrintOutcome both = PrintBoth();
  const PrintOutcome grid = session_.PrintBlankGrid(&owner_);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(both.failure, QStringLiteral("File not saved !"));
  EXPECT_EQ(both.jobsEnded, 0);
  EXPECT_EQ(grid.failure, QStringLiteral("File not saved !"));
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("board.pdf")});
  EXPECT_EQ(Contents(named), "old page");

  // With room again the same request writes whole files.
  EXPECT_TRUE(PrintBoth().failure.isEmpty());
  EXPECT_TRUE(Contents(named).startsWith("%PDF"));
  EXPECT_EQ(FilesIn(folder_.path()), (QStringList{"board-solution.pdf", "board.pdf"}));
}

// With no print queue the empty-grid dialog offers a PDF file, pre-set to a
// free name beside the current PDF file; the grid goes only to the file
// confirmed there, and the current printer stays as it was.
TEST_F(PrintDialogTest, WithoutAPrintQueueTheEmptyGridGoesToTheFileChosenInItsDialog) {
  script_.hasPrintQueue = false;
  const PrintFlags offered = kPrintNoSelection | kPrintNoPageNums;

  // Nothing chosen yet: the dialog offers a file of its own choice.
  script_.answer = ChoosePdf(Path(QStringLiteral("empty.pdf")));
  PrintOutcome outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(outcome.jobsEnded, 1);
  EXPECT_EQ(script_.calls.back().flags, offered);
  EXPECT_EQ(script_.calls.back().format, QPrinter::PdfFormat);
  EXPECT_TRUE(script_.calls.back().outputFileName.isEmpty());
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("empty.pdf")});
  EXPECT_TRUE(session_.PdfFileFor(PageKind::kPuzzle, false).isEmpty()) << "current printer kept";

  // After a PDF file was chosen for the board: offered beside it, free.
  script_.answer = ChoosePdf(Path(QStringLiteral("board.pdf")));
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));
  QFile taken(Path(QStringLiteral("board-grid.pdf")));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.close();
  script_.answer = ConfirmAsShown();
  outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(script_.calls.back().outputFileName, Path(QStringLiteral("board-grid-2.pdf")));
  EXPECT_EQ(outcome.jobsEnded, 1);
  EXPECT_TRUE(Contents(Path(QStringLiteral("board-grid-2.pdf"))).startsWith("%PDF"));

  // Another file typed into the dialog: the grid goes there and nowhere else.
  script_.answer = ChoosePdf(Path(QStringLiteral("mine.pdf")));
  outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(outcome.jobsEnded, 1);
  EXPECT_EQ(FilesIn(folder_.path()),
            (QStringList{"board-grid-2.pdf", "board-grid.pdf", "empty.pdf", "mine.pdf"}));
  EXPECT_EQ(session_.PdfFileFor(PageKind::kPuzzle, false), Path(QStringLiteral("board.pdf")));

  // Cancelled: nothing.
  script_.answer = Cancel();
  outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_FALSE(outcome.confirmed);
  EXPECT_EQ(FilesIn(folder_.path()).size(), 4);
}

TEST_F(PrintDialogTest, FailureAfterConfirmIsReportedInOneSentence) {
  struct FailureCase {
    const char* what;
    QString target;
    QString message;
  };
  const QString missing = Path(QStringLiteral("missing/board.pdf"));
  const FailureCase cases[] = {
      {"file in a missing folder", missing, QStringLiteral("File not saved !")},
      {"PDF output with no file", QString(), QStringLiteral("No printer chosen !")},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    script_.answer = [target = c.target](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(target);
      return std::optional<QString>(QString());
    };
    PrintOutcome outcome = PrintBoth();
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_EQ(outcome.jobsEnded, 0) << "the solution page is not tried after a failed puzzle page";
    EXPECT_EQ(outcome.failure, c.message);
    EXPECT_EQ(owner_.cursor().shape(), Qt::ArrowCursor);

    outcome = session_.PrintBlankGrid(&owner_);
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_EQ(outcome.failure, c.message);
  }
  EXPECT_TRUE(FilesIn(folder_.path()).isEmpty());
}

TEST_F(PrintDialogTest, AnUnknownPrinterNameKeepsTheCurrentPrinter) {
  script_.answer = ChoosePdf(folder_.path());
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));
  script_.answer = ChoosePrinter(QStringLiteral("No Such Printer 7"));
  EXPECT_TRUE(session_.ShowPrinter(&owner_, 0));
  EXPECT_EQ(session_.printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(session_.PdfFileFor(PageKind::kEmptyGrid, false),
            Path(QStringLiteral("gridwright-grid.pdf")));
}

// Qt's real print dialog, answered by the test.

// Answers the next modal dialog once it is shown: its confirm button's
// action (accept) or cancel (reject), after `look` has seen it. Armed
// before the dialog's exec().
void AnswerNextModalDialog(bool confirm, std::function<void(QDialog*)> look = {}) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  int tries = 0;
  QObject::connect(poll, &QTimer::timeout, [poll, confirm, tries, look]() mutable {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog && ++tries < 1000) return;
    poll->stop();
    poll->deleteLater();
    if (!dialog) return;
    if (look) look(dialog);
    if (confirm) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
  poll->start();
}

// Runs either the test's script or Qt's dialog.
class EitherDialog : public PrintDialogRunner {
 public:
  explicit EitherDialog(DialogScript* script) : scripted_(script) {}
  std::optional<QString> Run(QPrinter& printer, QWidget* owner, PrintFlags flags) override {
    if (useQt) return qt_.Run(printer, owner, flags);
    return scripted_.Run(printer, owner, flags);
  }
  bool useQt = false;

 private:
  ScriptedPrintDialog scripted_;
  QtPrintDialogRunner qt_;
};

TEST(QtPrintDialogTest, ConfirmedAndCancelledFromTheTest) {
  QTemporaryDir folder;
  const QString named = QDir(folder.path()).filePath(QStringLiteral("board.pdf"));
  DialogScript script;
  script.answer =
      ChoosePdf(named, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
  auto dialogs = std::make_unique<EitherDialog>(&script);
  EitherDialog* either = dialogs.get();
  PrinterSession session(std::move(dialogs));
  QWidget owner;
  ASSERT_TRUE(session.ShowPrinter(&owner, 0));
  either->useQt = true;

  // Cancelled: nothing changes.
  AnswerNextModalDialog(false);
  EXPECT_FALSE(session.ShowPrinter(&owner, 0));
  EXPECT_EQ(session.PdfFileFor(PageKind::kPuzzle, false), named);
  AnswerNextModalDialog(false);
  EXPECT_FALSE(session.PrintBlankGrid(&owner).confirmed);
  EXPECT_TRUE(FilesIn(folder.path()).isEmpty());

  // Confirmed as shown: Qt's dialog opened on the current choice, which stays.
  AnswerNextModalDialog(true);
  const PrintOutcome outcome =
      session.PrintBoard(&owner, 1, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(session.printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(session.PdfFileFor(PageKind::kPuzzle, false), named);
  EXPECT_EQ(session.printer().pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("board.pdf")});
}

// Qt's dialog with no print queue at all. Where there is one, ctest runs
// these tests again as print.dialog_without_print_queue, with CUPS_SERVER
// pointing nowhere. Qt's dialog then falls back to a bare folder as file
// name: the home folder, or the current folder when that lies inside it;
// both are a fresh folder for the test's life.
class QtDialogWithoutQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      GTEST_SKIP() << "a print queue is installed; print.dialog_without_print_queue runs this "
                      "test with CUPS_SERVER pointing nowhere";
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    QDir::setCurrent(home_.path());
  }
  void TearDown() override {
    QDir::setCurrent(currentBefore_);
    qputenv("HOME", homeBefore_);
  }

  QTemporaryDir home_;
  const QByteArray homeBefore_ = qgetenv("HOME");
  const QString currentBefore_ = QDir::currentPath();
  PrinterSession session_;
  QWidget owner_;
};

// "Print" still opens the dialog, offering output to a PDF file; confirmed
// as offered, the page goes into the fallback folder under a name of its own.
TEST_F(QtDialogWithoutQueueTest, ShownEvenWithoutAPrintQueue) {
  AnswerNextModalDialog(true);
  const PrintOutcome outcome =
      session_.PrintBoard(&owner_, 1, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(session_.printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(FilesIn(home_.path()), QStringList{QStringLiteral("gridwright-puzzle.pdf")});
  EXPECT_TRUE(QFileInfo(home_.path()).isDir());
}

// Ctrl+P's dialog offers output to a PDF file in its printer list (it would
// otherwise list nothing); confirmed as offered, the grid goes into the
// fallback folder under a name of its own, and the current printer stays.
TEST_F(QtDialogWithoutQueueTest, EmptyGridDialogOffersAFileWithoutAPrintQueue) {
  QStringList offered;
  AnswerNextModalDialog(true, [&offered](QDialog* dialog) {
    if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
      for (int k = 0; k < printers->count(); ++k) offered << printers->itemText(k);
  });
  const PrintOutcome outcome = session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(offered.size(), 1) << offered.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(FilesIn(home_.path()), QStringList{QStringLiteral("gridwright-grid.pdf")});
  EXPECT_TRUE(session_.PdfFileFor(PageKind::kPuzzle, false).isEmpty());
}

}  // namespace
}  // namespace gridwright::test
