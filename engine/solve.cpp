// The solving rules, the trials and the solve driver.
//
// Every rule works on the caller's SolveState in place and with immediate
// effect: a placement or a strike is seen by the rest of the same scan. For
// speed the engine keeps caches beside the state (engine_caches.h): one
// digit mask per unit, the position masks of each unit's candidate entries,
// and which units the strike rules have settled. They are derived when an
// Engine is made and kept in step with every placement, strike and undo.
//
// The engine comes in two builds of one template: the plain one that every
// caller gets by default, and an observed one that also tells a
// SolveObserver each step it takes. The reports sit behind `if constexpr`,
// so the plain build is the same code as if they were not there.
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine_caches.h"
#include "rules.h"
#include "solve_observer.h"
#include "solve_state.h"

namespace gridwright {
namespace {

#ifdef GRIDWRIGHT_CHECK_CACHES
constexpr bool kCheckCaches = true;
#else
constexpr bool kCheckCaches = false;
#endif

template <bool kObserved>
class Engine {
 public:
  explicit Engine(SolveState& s, SolveObserver* observer = nullptr)
      : s_(s), c_(s), observer_(observer) {}

  bool Solved() const { return s_.filledCount > 80; }

  void Place(CellIndex c, int d, unsigned units) {
    s_.grid[c] = static_cast<Digit>(d);
    Mark(c, d);
    ++s_.filledCount;
    SetCandidates(c, 0);
    if (units & kStrikeRow) Strike(d, CellsOfUnit(kUnits.rowUnit[c]));
    if (units & kStrikeColumn) Strike(d, CellsOfUnit(kUnits.columnUnit[c]));
    if (units & kStrikeBox) Strike(d, CellsOfUnit(kUnits.boxUnit[c]));
  }

  // After a rule pass or an engine step named `after`: in a build that
  // checks its caches, stops the program if one of them is stale.
  void Checked(std::string_view after) const {
    if constexpr (kCheckCaches) CheckCaches(s_, c_, after);
  }

  void NakedSingleRule() {
    if (!c_.anyCandidate) {
      ++s_.effortCount;  // a pass that can place nothing
      Checked("NakedSingleRule");
      return;
    }
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (CellIndex c = 0; c < 81; ++c) {
        if (s_.grid[c] != 0) continue;
        unsigned bits = s_.candidates[c] & kAllCandidates;
        if (bits != 0 && (bits & (bits - 1)) == 0) {
          Place(c, std::countr_zero(bits), kStrikeAll);
          if constexpr (kObserved) ReportPlacement(StepRule::kNakedSingle, c, -1);
        }
      }
      Checked("NakedSingleRule");
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  void BoxSingleRule() {
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (int b = kFirstBoxUnit; b < kFirstBoxUnit + 9; ++b) {
        const UnitCells& cells = CellsOfUnit(b);
        for (int d = 1; d <= 9; ++d) {
          const DigitMask bit = DigitBit(d);
          if (c_.unitHas[b] & bit) continue;
          int spots = 0;
          CellIndex spot = -1;
          for (int i = 0; i < 9 && spots < 2; ++i) {
            CellIndex x = cells[i];
            if (s_.grid[x] == 0 &&
                ((c_.unitHas[kUnits.rowUnit[x]] | c_.unitHas[kUnits.columnUnit[x]]) & bit) == 0) {
              if (spots++ == 0) spot = x;
            }
          }
          if (spots == 1) {
            Place(spot, d, kStrikeRow | kStrikeColumn);
            if constexpr (kObserved) ReportPlacement(StepRule::kBoxSingle, spot, b);
          }
        }
      }
      Checked("BoxSingleRule");
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  void RowSingleRule() {
    LineSingleRule("RowSingleRule", kFirstRowUnit, kUnits.columnUnit, kStrikeColumn | kStrikeBox);
  }

  void ColumnSingleRule() {
    LineSingleRule("ColumnSingleRule", kFirstColumnUnit, kUnits.rowUnit, kStrikeRow | kStrikeBox);
  }

  void LockedCandidateRule() {
    ++s_.effortCount;
    if (!c_.anyCandidate) return;
    for (int sweep = 0; sweep < 2; ++sweep) {
      LockedInLines(kFirstRowUnit);
      LockedInLines(kFirstColumnUnit);
      for (int b = kFirstBoxUnit; b < kFirstBoxUnit + 9; ++b) {
        if (c_.lockedSettled & (1u << b)) continue;
        c_.lockedSettled |= 1u << b;
        const UnitCells& cells = CellsOfUnit(b);
        PositionMasks pos = Positions(b);
        for (int d = 1; d <= 9; ++d) {
          if (c_.unitHas[b] & DigitBit(d)) continue;
          unsigned taken = pos.of[d];
          int n = CountBits(taken);
          if (n != 2 && n != 3) continue;
          CellIndex first = cells[std::countr_zero(taken)];
          if (SegmentOf(taken) >= 0) {
            if constexpr (kObserved) ReportLocked(d, b, kUnits.rowUnit[first], taken);
            StrikeExcept(d, CellsOfUnit(kUnits.rowUnit[first]), cells, taken);
          } else if (BoxColumnOf(taken) >= 0) {
            if constexpr (kObserved) ReportLocked(d, b, kUnits.columnUnit[first], taken);
            StrikeExcept(d, CellsOfUnit(kUnits.columnUnit[first]), cells, taken);
          }
        }
      }
      Checked("LockedCandidateRule");
    }
  }

  void HiddenSubsetRule() {
    ++s_.effortCount;
    if (c_.anyCandidate) {
      for (int sweep = 0; sweep < 2; ++sweep) {
        for (int u = 0; u < kUnitCount; ++u) HiddenInUnit(u, u < kFirstBoxUnit);
        Checked("HiddenSubsetRule");
      }
    }
    NakedSingleRule();
  }

  // The rules of one trial cycle; reports whether it placed a digit.
  bool FullLadderCycle() {
    int start = s_.filledCount;
    LockedCandidateRule();
    HiddenSubsetRule();
    RunSinglesLadder();
    return s_.filledCount > start;
  }

  void CandidateTrial(int k) {
    const Grid savedGrid = s_.grid;
    const CandidateTable savedCandidates = s_.candidates;
    const int savedFilled = s_.filledCount;
    const UnitDigits savedDigits = unitDigits();
    // The agree flag is undone with the table: a failed guess's row passes
    // set it, but the saved table may still hold entries that a full line
    // walk would strike (when the trial is called on its own).
    const bool savedAgree = c_.agree;

    for (CellIndex c = 0; c < 81; ++c) {
      if (savedGrid[c] != 0) continue;
      unsigned guesses = savedCandidates[c] & kAllCandidates;
      if (CountBits(guesses) != k) continue;
      for (; guesses != 0; guesses &= guesses - 1) {
        Place(c, std::countr_zero(guesses), kStrikeAll);
        if constexpr (kObserved) ReportGuess(StepRule::kGuess, c, savedCandidates[c]);
        Checked("CandidateTrial guess");
        for (;;) {
          bool placed = FullLadderCycle();
          if (Solved()) return;
          if (!placed) break;
        }
        for (CellIndex x = 0; x < 81; ++x) {
          s_.grid[x] = savedGrid[x];
          if (savedGrid[x] == 0 && s_.blankCellLabel) s_.blankCellLabel(x);
          s_.candidates[x] = savedCandidates[x];
        }
        c_.stale = EngineCaches::kAllUnits;
        c_.lockedSettled = 0;
        c_.hiddenSettled = 0;
        s_.filledCount = savedFilled;
        setUnitDigits(savedDigits);
        c_.agree = savedAgree;
        if constexpr (kObserved) {
          ReportGuess(StepRule::kGuessUndone, c, savedCandidates[c], std::countr_zero(guesses));
        }
        Checked("CandidateTrial undo");
      }
    }
  }

  void Solve() {
    s_.effortCount = 0;
    // Set once the locked-candidate and hidden-subset rules have run for a
    // stuck cycle; if the next cycle places nothing either, rerunning them
    // could only loop, so the solve moves on to the trials (or gives up).
    bool strikeRulesTried = false;
    for (;;) {
      int start = s_.filledCount;
      RunSinglesLadder();
      if (Solved()) return;
      if (s_.filledCount > start) {
        strikeRulesTried = false;
        continue;
      }
      if (s_.effortCount > 100 && !strikeRulesTried) {
        LockedCandidateRule();
        HiddenSubsetRule();
        strikeRulesTried = true;
        continue;
      }
      if (s_.logicOnly) return;
      s_.trialMark = kTrialMarkUsed;
      CandidateTrial(2);
      if (!Solved()) CandidateTrial(3);
      return;
    }
  }

 private:
  struct UnitDigits {
    DigitMask of[kUnitCount];
  };

  UnitDigits unitDigits() const {
    UnitDigits m;
    for (int u = 0; u < kUnitCount; ++u) m.of[u] = c_.unitHas[u];
    return m;
  }

  void setUnitDigits(const UnitDigits& m) {
    for (int u = 0; u < kUnitCount; ++u) c_.unitHas[u] = m.of[u];
  }

  // Every change of a candidate entry goes through here, so that the cached
  // position masks of the cell's three units are known to be stale.
  void SetCandidates(CellIndex x, unsigned bits) {
    auto v = static_cast<CandidateBits>(bits);
    if (s_.candidates[x] != v) {
      s_.candidates[x] = v;
      Touch(x);
    }
  }

  // The position masks of unit 0..26, recomputed only after a change.
  const PositionMasks& Positions(int unit) {
    if (c_.stale & (1u << unit)) {
      c_.positions[unit] = PositionsIn(s_.candidates, CellsOfUnit(unit));
      c_.stale &= ~(1u << unit);
    }
    return c_.positions[unit];
  }

  // Marks the three units of cell x as changed.
  void Touch(CellIndex x) {
    c_.stale |= kUnits.unitBits[x];
    c_.lockedSettled &= ~kUnits.unitBits[x];
    c_.hiddenSettled &= ~kUnits.unitBits[x];
  }

  void Mark(CellIndex c, int d) {
    Touch(c);
    c_.unitHas[kUnits.rowUnit[c]] |= DigitBit(d);
    c_.unitHas[kUnits.columnUnit[c]] |= DigitBit(d);
    c_.unitHas[kUnits.boxUnit[c]] |= DigitBit(d);
  }

  void Strike(int d, const UnitCells& cells) {
    const auto keep = static_cast<CandidateBits>(~DigitBit(d));
    for (int i = 0; i < 9; ++i) SetCandidates(cells[i], s_.candidates[cells[i]] & keep);
  }

  // Strikes d from the cells of `unit` that are not among the `taken`
  // positions of `takenCells`.
  void StrikeExcept(int d, const UnitCells& unit, const UnitCells& takenCells, unsigned taken) {
    const auto keep = static_cast<CandidateBits>(~DigitBit(d));
    for (int i = 0; i < 9; ++i) {
      CellIndex x = unit[i];
      bool isTaken = false;
      for (unsigned t = taken; t != 0; t &= t - 1) {
        if (takenCells[std::countr_zero(t)] == x) isTaken = true;
      }
      if (!isTaken) SetCandidates(x, s_.candidates[x] & keep);
    }
  }

  // Row and column single rules: the walked lines are units firstUnit + 0..8;
  // `crossUnit` names, per cell, the unit of its crossing line.
  void LineSingleRule(std::string_view name, int firstUnit,
                      const std::array<std::uint8_t, kCellCount>& crossUnit, unsigned placeUnits) {
    if (!c_.anyCandidate) {
      ++s_.effortCount;  // nothing can be set, so nothing is struck or placed
      Checked(name);
      return;
    }
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (int u = firstUnit; u < firstUnit + 9; ++u) {
        const UnitCells& cells = CellsOfUnit(u);
        if (c_.agree) {
          AgreedLineSingles(u, placeUnits);
          continue;
        }
        // Where each digit is set in the line when its walk begins. Entries
        // are only cleared during the walk, so these positions are the only
        // cells that can still hold a set entry for the digit: a digit with
        // none has nothing to strike or place here.
        const PositionMasks setAt = Positions(u);
        for (int d = 1; d <= 9; ++d) {
          const DigitMask bit = DigitBit(d);
          if (setAt.of[d] == 0) continue;
          if (c_.unitHas[u] & bit) {
            Strike(d, cells);
            continue;
          }
          int spots = 0;
          CellIndex spot = -1;
          for (unsigned p = setAt.of[d]; p != 0; p &= p - 1) {
            CellIndex x = cells[std::countr_zero(p)];
            if (s_.grid[x] != 0 || (s_.candidates[x] & bit) == 0) continue;
            if (c_.unitHas[kUnits.boxUnit[x]] & bit) {
              Strike(d, CellsOfUnit(kUnits.boxUnit[x]));
            } else if (c_.unitHas[crossUnit[x]] & bit) {
              Strike(d, CellsOfUnit(crossUnit[x]));
            } else {
              ++spots;
              spot = x;
            }
          }
          if (spots == 1) {
            Place(spot, d, placeUnits);
            if constexpr (kObserved) ReportPlacement(LineSingleStep(firstUnit), spot, u);
          }
        }
      }
      c_.agree = true;
      Checked(name);
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  // The walk of one line once the table agrees with the grid: no set entry
  // of an empty cell is blocked by its box or crossing line, so a digit's
  // spots are simply the empty cells where it is set. Digits are taken in
  // ascending order as in the full walk; a placement empties the spot's
  // entries, which can leave a later digit with a single spot, so the
  // counts are taken again after each one.
  void AgreedLineSingles(int unit, unsigned placeUnits) {
    const UnitCells& cells = CellsOfUnit(unit);
    const DigitMask lineHas = c_.unitHas[unit];
    unsigned once = 0, twice = 0, anywhere = 0;
    auto count = [&] {
      once = twice = anywhere = 0;
      for (int i = 0; i < 9; ++i) {
        const unsigned m = s_.candidates[cells[i]];
        anywhere |= m;
        if (s_.grid[cells[i]] != 0) continue;
        twice |= once & m;
        once |= m;
      }
    };
    count();
    // Digits standing in the line are struck from it wherever still set
    // (only a filled cell can hold such an entry now).
    for (unsigned strike = anywhere & lineHas & kAllCandidates; strike != 0; strike &= strike - 1) {
      Strike(std::countr_zero(strike), cells);
    }
    unsigned done = lineHas;
    for (;;) {
      const unsigned singles = once & ~twice & ~done & kAllCandidates;
      if (singles == 0) return;
      const int d = std::countr_zero(singles);
      done |= (2u << d) - 1;  // this digit and every smaller one are passed
      for (int i = 0; i < 9; ++i) {
        const CellIndex x = cells[i];
        if (s_.grid[x] == 0 && (s_.candidates[x] & DigitBit(d))) {
          Place(x, d, placeUnits);
          if constexpr (kObserved) ReportPlacement(LineSingleStep(unit), x, unit);
          break;
        }
      }
      count();
    }
  }

  // One locked-candidate sweep over rows or columns: a digit whose 2 or 3
  // cells in the line lie in one box is struck from the rest of that box.
  void LockedInLines(int firstUnit) {
    for (int u = firstUnit; u < firstUnit + 9; ++u) {
      if (c_.lockedSettled & (1u << u)) continue;
      c_.lockedSettled |= 1u << u;
      const UnitCells& cells = CellsOfUnit(u);
      PositionMasks pos = Positions(u);
      for (int d = 1; d <= 9; ++d) {
        unsigned taken = pos.of[d];
        int n = CountBits(taken);
        if ((n != 2 && n != 3) || SegmentOf(taken) < 0) continue;
        int box = kUnits.boxUnit[cells[std::countr_zero(taken)]];
        if constexpr (kObserved) ReportLocked(d, u, box, taken);
        StrikeExcept(d, CellsOfUnit(box), cells, taken);
      }
    }
  }

  // Hidden pairs in every unit, hidden triples in rows and columns.
  void HiddenInUnit(int unit, bool triples) {
    const std::uint32_t unitBit = 1u << unit;
    if (c_.hiddenSettled & unitBit) return;
    c_.hiddenSettled |= unitBit;  // cleared again by any strike below
    const UnitCells& cells = CellsOfUnit(unit);
    PositionMasks pos = Positions(unit);
    auto keepOnly = [&](unsigned positions, unsigned digits, StepRule rule) {
      if constexpr (kObserved) ReportHidden(rule, unit, positions, digits);
      for (unsigned p = positions; p != 0; p &= p - 1) {
        CellIndex x = cells[std::countr_zero(p)];
        SetCandidates(x, s_.candidates[x] & digits);
      }
      pos = Positions(unit);
    };
    auto twoOrThree = [](unsigned m) {
      int n = CountBits(m);
      return n == 2 || n == 3;
    };
    for (int d1 = 1; d1 <= 9; ++d1) {
      if (CountBits(pos.of[d1]) == 2) {
        for (int d2 = d1 + 1; d2 <= 9; ++d2) {
          if (pos.of[d2] == pos.of[d1]) {
            keepOnly(pos.of[d1], DigitBit(d1) | DigitBit(d2), StepRule::kHiddenPair);
          }
        }
      }
      if (!triples || !twoOrThree(pos.of[d1])) continue;
      for (int d2 = d1 + 1; d2 <= 9; ++d2) {
        if (!twoOrThree(pos.of[d2])) continue;
        for (int d3 = d2 + 1; d3 <= 9; ++d3) {
          if (!twoOrThree(pos.of[d3])) continue;
          unsigned together = pos.of[d1] | pos.of[d2] | pos.of[d3];
          if (CountBits(together) == 3) {
            keepOnly(together, DigitBit(d1) | DigitBit(d2) | DigitBit(d3), StepRule::kHiddenTriple);
          }
        }
      }
    }
  }

  // RowSingleRule, then each further rule only while the grid is not full.
  void RunSinglesLadder() {
    RowSingleRule();
    if (!Solved()) ColumnSingleRule();
    if (!Solved()) BoxSingleRule();
    if (!Solved()) NakedSingleRule();
  }

  // The reports of the observed build. Each strike step is reported before
  // its strikes are made, listing the entries still set that it clears; a
  // deduction that clears nothing is no step.

  static constexpr StepRule LineSingleStep(int unit) {
    return unit < kFirstColumnUnit ? StepRule::kRowSingle : StepRule::kColumnSingle;
  }

  void ReportPlacement(StepRule rule, CellIndex c, int unit) {
    SolveStep step;
    step.rule = rule;
    step.cell = c;
    step.digit = s_.grid[c];
    step.unit = unit;
    observer_->OnStep(step);
  }

  // The digit's places `taken` (positions in `unit`) all lie in `crossUnit`;
  // it goes from the other cells of crossUnit.
  void ReportLocked(int d, int unit, int crossUnit, unsigned taken) {
    SolveStep step;
    step.rule = StepRule::kLockedCandidates;
    step.digit = d;
    step.digits = DigitBit(d);
    step.unit = unit;
    step.crossUnit = crossUnit;
    for (unsigned t = taken; t != 0; t &= t - 1) {
      step.cells.push_back(CellsOfUnit(unit)[std::countr_zero(t)]);
    }
    for (CellIndex x : CellsOfUnit(crossUnit)) {
      bool isTaken = false;
      for (CellIndex t : step.cells) isTaken = isTaken || t == x;
      if (!isTaken && (s_.candidates[x] & DigitBit(d))) step.struck.push_back({x, d});
    }
    if (!step.struck.empty()) observer_->OnStep(step);
  }

  // Every digit other than `digits` goes from the cells at `positions`.
  void ReportHidden(StepRule rule, int unit, unsigned positions, unsigned digits) {
    SolveStep step;
    step.rule = rule;
    step.unit = unit;
    step.digits = static_cast<std::uint16_t>(digits);
    for (unsigned p = positions; p != 0; p &= p - 1) {
      const CellIndex x = CellsOfUnit(unit)[std::countr_zero(p)];
      step.cells.push_back(x);
      for (unsigned others = s_.candidates[x] & kAllCandidates & ~digits; others != 0;
           others &= others - 1) {
        step.struck.push_back({x, std::countr_zero(others)});
      }
    }
    if (!step.struck.empty()) observer_->OnStep(step);
  }

  // A guess placed (digit from the grid) or undone (digit given).
  void ReportGuess(StepRule rule, CellIndex c, CandidateBits guesses, int digit = 0) {
    SolveStep step;
    step.rule = rule;
    step.cell = c;
    step.digit = rule == StepRule::kGuess ? s_.grid[c] : digit;
    step.digits = guesses & kAllCandidates;
    observer_->OnStep(step);
  }

  SolveState& s_;
  EngineCaches c_;
  SolveObserver* observer_;
};

}  // namespace

int CountFilled(const Grid& grid) {
  int n = 0;
  for (Digit v : grid) n += (v != 0);
  return n;
}

std::string_view StepRuleName(StepRule rule) {
  switch (rule) {
    case StepRule::kNakedSingle:
      return "naked single";
    case StepRule::kBoxSingle:
      return "box single";
    case StepRule::kRowSingle:
      return "row single";
    case StepRule::kColumnSingle:
      return "column single";
    case StepRule::kLockedCandidates:
      return "locked candidates";
    case StepRule::kHiddenPair:
      return "hidden pair";
    case StepRule::kHiddenTriple:
      return "hidden triple";
    case StepRule::kGuess:
      return "guess";
    case StepRule::kGuessUndone:
      return "guess undone";
    case StepRule::kSearch:
      break;
  }
  return "search";
}

void Solve(SolveState& s, SolveObserver* observer) {
  if (observer != nullptr) {
    Engine<true>(s, observer).Solve();
  } else {
    Engine<false>(s).Solve();
  }
}

void PlaceDigit(SolveState& s, CellIndex c, int d, unsigned units) {
  Engine<false> engine(s);
  engine.Place(c, d, units);
  engine.Checked("PlaceDigit");
}
void NakedSingleRule(SolveState& s) { Engine<false>(s).NakedSingleRule(); }
void BoxSingleRule(SolveState& s) { Engine<false>(s).BoxSingleRule(); }
void RowSingleRule(SolveState& s) { Engine<false>(s).RowSingleRule(); }
void ColumnSingleRule(SolveState& s) { Engine<false>(s).ColumnSingleRule(); }
void LockedCandidateRule(SolveState& s) { Engine<false>(s).LockedCandidateRule(); }
void HiddenSubsetRule(SolveState& s) { Engine<false>(s).HiddenSubsetRule(); }
void CandidateTrial(SolveState& s, int k) { Engine<false>(s).CandidateTrial(k); }

}  // namespace gridwright
