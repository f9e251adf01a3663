// book: gathers every puzzle first (made, or read and solved), then paints
// the whole booklet into a hidden part file beside the output and renames
// it, so the output is whole or absent. Messages go to the error stream.
#include "cli/book_command.h"

#include <langinfo.h>

#include <gridwright_version.h>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "cli/booklet.h"
#include "cli/commands.h"
#include "cli/graded_making.h"
#include "cli/progress_line.h"
#include "cli/puzzle_lines.h"
#include "print/pdf_file.h"

namespace gridwright::cli {
namespace {

// PDF pages at a printer's resolution: the grid's lines are 6 dots of it.
constexpr int kDotsPerInch = 600;

// What gathering hands to RunBook: the puzzles in order and the status to end with. When complete
// is false RunBook prints nothing; after a stop by signal the status stays kExitOk.
struct Gathered {
  std::vector<BookPuzzle> puzzles;
  int status = kExitOk;
  bool complete = true;  // false: nothing to print (status says why)
};

// Keeps every made puzzle in the order MakeInOrder delivers them; returning true from the callback
// lets making go on. An unreached grade is the only failure given a message and status 1.
Gathered MakePuzzles(const MakeRequest& request, std::FILE* err, const StopSignals& stop) {
  Gathered gathered;
  ProgressLine progress("made", false);
  const auto outcome = MakeInOrder(request, true, stop, progress, [&](const MadePuzzle& made) {
    gathered.puzzles.push_back({made.solution, made.givens, made.grade});
    return true;
  });
  progress.Clear();
  if (outcome == GradedMaking::Outcome::kStopped || stop.stopRequested()) {
    gathered.complete = false;
  } else if (outcome == GradedMaking::Outcome::kNotReached) {
    std::fprintf(err, "gridwright-cli: %s\n", NotReachedMessage(request).c_str());
    gathered.complete = false;
    gathered.status = kExitBadInput;
  }
  return gathered;
}

// Solves each well-formed line and keeps the solved grid, with the cells typed as 1 to 9 marked as
// givens. Unsolvable lines are left out with a message and do not change the status. Malformed
// lines still let the booklet print, but make the status 1.
Gathered ReadPuzzles(const std::string& file, std::FILE* err, const StopSignals& stop) {
  Gathered gathered;
  const std::string shownName = ShownInputName(file);
  Input input(file);
  // An input that cannot be opened gives status 2, as it does for grade.
  if (input.fd() < 0) {
    std::fprintf(err, "gridwright-cli: cannot open %s: %s\n", shownName.c_str(),
                 std::strerror(input.openErrno()));
    gathered.complete = false;
    gathered.status = kExitUsage;
    return gathered;
  }
  PuzzleLines lines(input.fd(), stop, shownName, err, nullptr);
  while (lines.Next()) {
    SolveState state;
    const GradeOutcome outcome = GradeTypedGrid(lines.puzzle(), state);
    if (!outcome.solved()) {
      std::fprintf(err, "gridwright-cli: %s:%lld: not solvable (%s); left out\n", shownName.c_str(),
                   static_cast<long long>(lines.lineNumber()),
                   std::string(GradeMessage(outcome.grade)).c_str());
      continue;
    }
    // The limit is checked before adding, so exactly 10,000 puzzles are accepted and a 10,001st
    // solvable one fails the whole booklet instead of being dropped.
    if (static_cast<std::int64_t>(gathered.puzzles.size()) == kMaxBookPuzzles) {
      std::fprintf(err,
                   "gridwright-cli: %s: more than %lld puzzles; a booklet holds at most %lld\n",
                   shownName.c_str(), static_cast<long long>(kMaxBookPuzzles),
                   static_cast<long long>(kMaxBookPuzzles));
      gathered.complete = false;
      gathered.status = kExitBadInput;
      return gathered;
    }
    BookPuzzle puzzle{state.grid, GivenMask{}, outcome.grade};
    for (CellIndex c = 0; c < kCellCount; ++c) {
      const char cell = lines.puzzle().cells[c];
      puzzle.givens[c] = cell >= '1' && cell <= '9';
    }
    gathered.puzzles.push_back(puzzle);
  }
  // A read failure gives status 2 and no booklet, even when puzzles were gathered before it.
  if (!lines.Finish()) {
    gathered.complete = false;
    gathered.status = kExitUsage;
    return gathered;
  }
  if (lines.malformed() > 0) gathered.status = kExitBadInput;
  // A stop before the first puzzle is not reported as empty input.
  if (gathered.puzzles.empty() && !stop.stopRequested()) {
    std::fprintf(err, "gridwright-cli: %s: no puzzle to print\n", shownName.c_str());
    gathered.complete = false;
    gathered.status = kExitBadInput;
  }
  return gathered;
}

void ReportExists(const std::string& output, std::FILE* err) {
  std::fprintf(err, "gridwright-cli: %s exists; --force replaces it\n",
               ShownInputName(output).c_str());
}

}  // namespace

// With no usable LC_PAPER locale it falls back to A4. The union reads the value nl_langinfo
// returns as a number. A 279 by 216 mm page is letter, and any other size is A4.
Paper LocalePaper() {
  // glibc keeps the paper of LC_PAPER as its height and width in mm.
  if (std::setlocale(LC_PAPER, "") == nullptr) return Paper::kA4;
  union {
    const char* string;
    unsigned int word;
  } height{nl_langinfo(_NL_PAPER_HEIGHT)}, width{nl_langinfo(_NL_PAPER_WIDTH)};
  return height.word == 279 && width.word == 216 ? Paper::kLetter : Paper::kA4;
}

// The existing-output check runs before gathering, so a refused output costs no puzzle making. A
// symlink counts as existing even when its target is missing.
int RunBook(const BookRequest& request, std::FILE* err, const StopSignals& stop) {
  const QString output = QFile::decodeName(request.output.c_str());
  const QFileInfo outputInfo(output);
  if (!request.force && (outputInfo.exists() || outputInfo.isSymLink())) {
    ReportExists(request.output, err);
    return kExitBadInput;
  }

  const Gathered gathered = request.fromFile ? ReadPuzzles(*request.fromFile, err, stop)
                                             : MakePuzzles(request.making, err, stop);
  // A stop after gathering returns before any part file is made.
  if (!gathered.complete || stop.stopRequested()) return gathered.status;

  PdfTarget target;
  target.userNamed = output;
  // Without force, the existing-output case is reported again if the move fails.
  target.keepExisting = !request.force;
  PdfPartFile part(target);
  if (part.path().isEmpty()) {
    std::fprintf(err, "gridwright-cli: cannot write a file in the folder of %s\n",
                 ShownInputName(request.output).c_str());
    return kExitBadInput;
  }

  // value_or evaluates LocalePaper even when a paper was given, so LC_PAPER is set either way.
  const Paper paper = request.paper.value_or(LocalePaper());
  const SheetSize sheet = SheetOf(paper);
  QPdfWriter writer(part.path());
  writer.setResolution(kDotsPerInch);
  // A margin-free page of the same paper as `sheet`, which DrawBooklet requires.
  writer.setPageLayout(
      QPageLayout(QPageSize(paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  const QString title = QString::fromUtf8(request.title.c_str());
  // An empty title gives pages with no heading, but the PDF still gets a document title.
  writer.setTitle(title.isEmpty() ? QStringLiteral("Gridwright puzzles") : title);
  writer.setCreator(QStringLiteral("gridwright-cli ") + QString::fromLatin1(kVersion));
  const bool drawn = DrawBooklet(writer, sheet, gathered.puzzles, request.perPage, title,
                                 [&] { return !stop.stopRequested(); });
  // A stop during drawing returns before the rename.
  if (stop.stopRequested()) return gathered.status;
  if (!drawn || !part.HoldsCompletePdf()) {
    std::fprintf(err, "gridwright-cli: cannot write %s\n", ShownInputName(request.output).c_str());
    return kExitBadInput;
  }
  // The exists check tells an output that appeared since the first check apart from other write
  // failures.
  if (part.MoveToTarget().isEmpty()) {
    if (!request.force && QFileInfo::exists(output)) {
      ReportExists(request.output, err);
    } else {
      std::fprintf(err, "gridwright-cli: cannot write %s\n",
                   ShownInputName(request.output).c_str());
    }
    return kExitBadInput;
  }
  // A written booklet still returns status 1 when malformed lines were skipped.
  return gathered.status;
}

}  // namespace gridwright::cli
