// explain: grades each puzzle as grade does while a SolveObserver records
// the steps, then writes the steps and the grade line, as text or as JSON
// lines.
//
// A trial guess opens a scope that its undoing closes; every step from the
// guess to its undoing is at depth 1 and does not stand. A guess that is
// never undone is the one after which the rules filled the grid: it and its
// steps stand.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/solve_observer.h"

namespace gridwright::cli {
namespace {

// Keeps a copy of each reported step, in order; Scoped later points into this vector, so the
// recorder must outlive the ScopedStep list.
class StepRecorder : public SolveObserver {
 public:
  void OnStep(const SolveStep& step) override { steps.push_back(step); }
  std::vector<SolveStep> steps;
};

// A recorded step with its nesting: depth is 1 from a guess to its undoing (both included), and
// stands is false for steps an undoing cancelled or for a search that did not find exactly one
// solution.
struct ScopedStep {
  const SolveStep* step;
  int depth;
  bool stands;
};

// Walks the steps once, tracking where the open guess began. For single, guess, single, guess
// undone, guess, single (0-5): step 0 is at depth 0 and stands; 1-3 are at depth 1 and are all
// marked not standing at the undoing; 4-5 are at depth 1 and stand, since no undoing follows.
std::vector<ScopedStep> Scoped(const std::vector<SolveStep>& steps) {
  std::vector<ScopedStep> scoped;
  scoped.reserve(steps.size());
  std::size_t guessAt = steps.size();  // none open
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const SolveStep& step = steps[i];
    // A new guess moves the scope start even when one is already open, so an undoing clears only
    // back to the latest guess.
    if (step.rule == StepRule::kGuess) guessAt = i;
    const bool inGuess = guessAt < steps.size();
    scoped.push_back(
        {&step, inGuess ? 1 : 0, step.rule != StepRule::kSearch || step.solutions == 1});
    // The undoing step itself is at depth 1, since inGuess was taken before the scope closes; an
    // undoing with no guess open changes nothing.
    if (step.rule == StepRule::kGuessUndone && inGuess) {
      for (std::size_t j = guessAt; j <= i; ++j) scoped[j].stands = false;
      guessAt = steps.size();
    }
  }
  return scoped;
}

// Rows, columns and boxes as a player counts them, from 1.
std::string CellName(CellIndex c) {
  // RowOf 0 and ColumnOf 4 give "r1c5".
  return {'r', static_cast<char>('1' + RowOf(c)), 'c', static_cast<char>('1' + ColumnOf(c))};
}

std::string UnitName(int unit) {
  static constexpr const char* kKinds[] = {"row ", "column ", "box "};
  // Units 0-8 are rows, 9-17 columns and 18-26 boxes: unit 11 gives "column 3".
  std::string name = kKinds[unit / 9];
  name += static_cast<char>('1' + unit % 9);
  return name;
}

// The digits of a bit set (bit d for digit d), ascending, separated by blanks.
std::string DigitList(unsigned digits) {
  std::string text;
  // Bit 0 is never read; digits with bits 3 and 5 set give "3 5".
  for (int d = 1; d <= 9; ++d) {
    if (!(digits >> d & 1u)) continue;
    if (!text.empty()) text += ' ';
    text += static_cast<char>('0' + d);
  }
  return text;
}

std::string CellList(const std::vector<CellIndex>& cells) {
  std::string text;
  for (const CellIndex c : cells) {
    if (!text.empty()) text += ' ';
    text += CellName(c);
  }
  return text;
}

// "3 5 from r2c2, 4 from r2c8": the struck digits cell by cell.
std::string StruckByCell(const std::vector<StruckEntry>& struck) {
  std::string text;
  for (std::size_t i = 0; i < struck.size();) {
    unsigned digits = 0;
    const CellIndex cell = struck[i].cell;
    // Gathers the digits of a run of adjacent entries for one cell; entries for one cell that are
    // not adjacent give that cell a second group.
    for (; i < struck.size() && struck[i].cell == cell; ++i) digits |= 1u << struck[i].digit;
    text += (text.empty() ? "" : ", ") + DigitList(digits) + " from " + CellName(cell);
  }
  return text;
}

std::string StepText(const SolveStep& step, bool stands) {
  const std::string rule(StepRuleName(step.rule));
  const std::string digit(1, static_cast<char>('0' + step.digit));
  const std::string placed = CellName(step.cell) + " = " + digit;
  switch (step.rule) {
    case StepRule::kNakedSingle:
      return placed + "   " + rule + ": " + digit + " is the only candidate left in " +
             CellName(step.cell);
    case StepRule::kBoxSingle:
    case StepRule::kRowSingle:
    case StepRule::kColumnSingle:
      return placed + "   " + rule + ": " + digit + " has one place left in " + UnitName(step.unit);
    case StepRule::kLockedCandidates: {
      std::vector<CellIndex> cells;
      for (const StruckEntry& e : step.struck) cells.push_back(e.cell);
      // The cells come from the struck entries, one per entry, in their order.
      return rule + ": " + digit + " in " + UnitName(step.unit) + " lies in " +
             UnitName(step.crossUnit) + "; " + digit + " struck from " + CellList(cells);
    }
    case StepRule::kHiddenPair:
    case StepRule::kHiddenTriple:
      return rule + ": " + DigitList(step.digits) + " in " + UnitName(step.unit) + " fit only " +
             CellList(step.cells) + "; struck " + StruckByCell(step.struck);
    case StepRule::kGuess:
      return "guess " + placed + " (one of " + DigitList(step.digits) +
             "): " + (stands ? "stands" : "undone");
    case StepRule::kGuessUndone:
      return "guess " + placed + " undone: the rules got stuck without filling the grid";
    case StepRule::kSearch:
      break;
  }
  // kSearch breaks out of the switch to reach here; solutions 1, 0 and anything else choose the
  // three messages.
  if (step.solutions == 1) {
    return "search: the givens have one solution; it fills the " +
           std::to_string(step.cells.size()) + " cells left";
  }
  return step.solutions == 0 ? "search: the givens have no solution"
                             : "search: the givens have more than one solution";
}

void AppendJsonStep(std::string& line, std::int64_t lineNumber, std::size_t index,
                    const ScopedStep& scoped) {
  const SolveStep& step = *scoped.step;
  // Steps are numbered from 1 in the output, while index counts from 0.
  line += "{\"line\": " + std::to_string(lineNumber) + ", \"step\": " + std::to_string(index + 1) +
          ", \"rule\": \"" + std::string(StepRuleName(step.rule)) + "\", \"place\": ";
  // A negative cell means the step placed nothing and is written as null; unit follows the same
  // rule.
  if (step.cell >= 0) {
    line += '[';
    line += std::to_string(step.cell);
    line += ", ";
    line += static_cast<char>('0' + step.digit);
    line += ']';
  } else {
    line += "null";
  }
  line += ", \"strikes\": [";
  for (std::size_t i = 0; i < step.struck.size(); ++i) {
    line += (i == 0 ? "[" : ", [") + std::to_string(step.struck[i].cell) + ", " +
            std::to_string(step.struck[i].digit) + "]";
  }
  line += "], \"unit\": ";
  if (step.unit >= 0) {
    line += '"';
    line += UnitName(step.unit);
    line += '"';
  } else {
    line += "null";
  }
  line += ", \"depth\": " + std::to_string(scoped.depth) +
          ", \"stands\": " + (scoped.stands ? "true" : "false") + "}\n";
}

void AppendJsonOutcome(std::string& line, std::int64_t lineNumber, const GradeOutcome& outcome,
                       const SolveState& state) {
  line += "{\"line\": " + std::to_string(lineNumber) +
          ", \"solved\": " + (outcome.solved() ? "true" : "false") +
          ", \"filled\": " + std::to_string(state.filledCount) +
          ", \"effort\": " + std::to_string(state.effortCount) +
          ", \"trialMark\": " + std::to_string(state.trialMark) + ", \"grade\": \"" +
          std::string(GradeMessage(outcome.grade)) + "\", \"grid\": \"";
  // Any grid value outside 0-9 is written as '?', as in the text result line.
  for (const Digit d : state.grid) line += (d >= 0 && d <= 9) ? static_cast<char>('0' + d) : '?';
  line += "\"}\n";
}

}  // namespace

int RunExplain(const ExplainRequest& request, LineOutput& out, std::FILE* err,
               const StopSignals& stop) {
  const bool json = request.format == ExplainFormat::kJsonLines;
  // Runs once per puzzle line from ForEachPuzzle, appending the whole puzzle's output to `lines`
  // so it is handed on as one block.
  auto explain = [json](const TypedGrid& typed, std::int64_t lineNumber, std::string& lines) {
    SolveState state;
    StepRecorder recorder;
    const GradeOutcome outcome = GradeTypedGrid(typed, state, &recorder);
    const std::vector<ScopedStep> steps = Scoped(recorder.steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (json) {
        AppendJsonStep(lines, lineNumber, i, steps[i]);
      } else {
        const bool opensScope = steps[i].step->rule == StepRule::kGuess;
        // Steps inside a scope are indented two spaces, but the guess that opens it is not, so it
        // heads its indented steps.
        if (steps[i].depth > 0 && !opensScope) lines += "  ";
        lines += StepText(*steps[i].step, steps[i].stands) + "\n";
      }
    }
    if (json) {
      AppendJsonOutcome(lines, lineNumber, outcome, state);
    } else {
      AppendResultLine(lines, typed, outcome, state);
    }
  };
  return ForEachPuzzle(request.input, out, err, stop, explain);
}

}  // namespace gridwright::cli
