// Printing through a real print server: cupsd with the cups-pdf queue that
// scripts/test-services.sh starts and names in GRIDWRIGHT_TEST_PRINTER.
// Skipped with a message when no print server runs.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include "tests/print/print_test_support.h"

namespace gridwright::test {
namespace {

class CupsPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queue_ = qEnvironmentVariable("GRIDWRIGHT_TEST_PRINTER");
    if (queue_.isEmpty()) {
      GTEST_SKIP() << "no print server: GRIDWRIGHT_TEST_PRINTER is unset (source "
                      "scripts/test-services.sh to start cupsd with the cups-pdf queue)";
    }
    if (!QPrinterInfo::availablePrinterNames().contains(queue_)) {
      GTEST_SKIP() << "print queue " << queue_.toStdString() << " is not installed";
    }
  }

  QString queue_;
  DialogScript script_;
  PrinterSession session_{std::make_unique<ScriptedPrintDialog>(&script_)};
  QWidget owner_;
};

TEST_F(CupsPrintTest, ANameDifferingOnlyInLetterCaseSelectsTheInstalledPrinter) {
  QTemporaryDir folder;
  script_.answer = ChoosePdf(folder.path());
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));

  script_.answer = ChoosePrinter(queue_.toLower());
  ASSERT_TRUE(session_.ShowPrinter(&owner_, 0));
  EXPECT_EQ(session_.printer().outputFormat(), QPrinter::NativeFormat);
  EXPECT_EQ(session_.printer().printerName(), queue_);
  EXPECT_TRUE(session_.printer().outputFileName().isEmpty());

  // The empty-grid dialog choosing a PDF file leaves the queue current.
  script_.answer = Cancel();
  session_.PrintBlankGrid(&owner_);
  EXPECT_EQ(script_.calls.back().printerName, queue_) << "dialog opened on the current printer";
  EXPECT_EQ(session_.printer().printerName(), queue_);
}

// The newest puzzle page cups-pdf has written since `since` (it names its
// files after the job's title), in the folders it uses for this user and
// for anonymous jobs; empty if none.
QString PuzzlePdfWrittenSince(const QDateTime& since) {
  QString newest;
  QDateTime newestTime = since;
  for (const QString& folder : {QDir::home().filePath(QStringLiteral("PDF")),
                                QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")}) {
    QDirIterator it(folder, {QStringLiteral("Sudoku_puzzle*.pdf")}, QDir::Files);
    while (it.hasNext()) {
      const QString file = it.next();
      const QDateTime modified = QFileInfo(file).lastModified();
      if (modified >= newestTime) newest = file, newestTime = modified;
    }
  }
  return newest;
}

bool QueueEmpty(const QString& queue) {
  bool ok = false;
  const QString jobs = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}, &ok);
  return ok && jobs.trimmed().isEmpty();
}

TEST_F(CupsPrintTest, APuzzlePageLeavesTheQueueAndShowsTheGrid) {
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  script_.answer = ChoosePrinter(queue_);
  const PrintOutcome outcome =
      session_.PrintBoard(&owner_, 1, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(outcome.confirmed);
  ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  ASSERT_EQ(outcome.jobsEnded, 1);

  // cups-pdf works in the background: wait (at most a minute) until the
  // queue is empty and the file is there.
  QElapsedTimer waited;
  waited.start();
  QString written;
  while (waited.elapsed() < 60000) {
    if (QueueEmpty(queue_)) {
      written = PuzzlePdfWrittenSince(start);
      if (!written.isEmpty()) break;
    }
    QThread::msleep(100);
  }
  ASSERT_TRUE(QueueEmpty(queue_)) << "the job did not leave the queue";
  ASSERT_FALSE(written.isEmpty()) << "cups-pdf wrote no file";

  // The grid is a square of 5400 twips, 270 points: at 72 dpi the dark
  // pixels of the page span 270 pixels each way (give or take a line).
  const QImage page = RenderGray(written, 72);
  ASSERT_FALSE(page.isNull());
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 200) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "blank page";
  EXPECT_NEAR(right - left, 270, 3);
  EXPECT_NEAR(bottom - top, 270, 3);
  // Inside it, the rules of the grid: every 30 pixels a line crosses row 4.
  const int y = top + 4 * 30 + 25;
  for (int k = 0; k <= 9; ++k) {
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
      darkest = std::min(darkest, qGray(page.pixel(left + 30 * k + dx, y)));
    EXPECT_LT(darkest, 200) << "no rule " << k;
  }
  QFile::remove(written);
}

}  // namespace
}  // namespace gridwright::test
