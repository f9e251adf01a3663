// The solving rules, the trials and the solve driver.
//
// Every rule works on the caller's SolveState in place and with immediate
// effect: a placement or a strike is seen by the rest of the same scan. For
// speed the engine keeps caches beside the state (engine_caches.h): one
// digit mask per unit, the position masks of each unit's candidate entries,
// and which units the strike rules have settled. They are derived when an
// Engine is made and kept in step with every placement, strike and undo.
//
// The rules decide from the position masks instead of walking a unit's nine
// cells: a digit's cells in a unit, the cells a strike clears and a box's
// open spots are bit operations on them. Where a rule's outcome depends on
// order (a strike or placement is seen by the rest of the scan), the masks
// are read live at the moment the cell walk would have looked, so units,
// digits and cells are still taken in scan order.
//
// The engine comes in two builds of one template: the plain one that every
// caller gets by default, and an observed one that also tells a
// SolveObserver each step it takes. The reports sit behind `if constexpr`,
// so the plain build is the same code as if they were not there.
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/engine_caches.h"
#include "engine/rules.h"
#include "engine/solve_observer.h"
#include "engine/solve_state.h"

namespace gridwright {
namespace {

#ifdef GRIDWRIGHT_CHECK_CACHES
constexpr bool kCheckCaches = true;
#else
constexpr bool kCheckCaches = false;
#endif

// Per 9-bit position mask of a digit: bit 0 set for exactly two positions,
// bit 16 for two or three (the digits a hidden pair or triple can be made
// of). Shifted by the digit and or-ed over the digits, the low half gives
// the digits in two cells, the high half those in two or three.
struct SubsetClassTable {
  std::uint32_t of[512];
  constexpr SubsetClassTable() : of() {
    for (unsigned m = 0; m < 512; ++m) {
      const int n = CountBits(m);
      of[m] = (n == 2 ? 1u : 0u) | (n == 2 || n == 3 ? 0x10000u : 0u);
    }
  }
};
inline constexpr SubsetClassTable kSubsetClass;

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
    if (units & kStrikeRow) StrikeUnit(d, kUnits.rowUnit[c]);
    if (units & kStrikeColumn) StrikeUnit(d, kUnits.columnUnit[c]);
    if (units & kStrikeBox) StrikeUnit(d, kUnits.boxUnit[c]);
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
      // The scan in cell order, over the cells that changed since a scan
      // last looked at them (the others were no single then and are none
      // now). A placement marks cells on both sides of the scan: those ahead
      // are looked at in this pass, those behind in the next.
      for (CellIndex c = NextPending(0); c < kCellCount; c = NextPending(c + 1)) {
        c_.nakedPending[c >> 6] &= ~(std::uint64_t{1} << (c & 63));
        // The entries of an empty cell; none for a filled one.
        const unsigned bits = s_.candidates[c] & kAllCandidates & -unsigned{s_.grid[c] == 0};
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
        const unsigned boxBit = 1u << (b - kFirstBoxUnit);
        if (c_.boxesSettled & boxBit) continue;
        const UnitCells& cells = CellsOfUnit(b);
        const int firstRow = kUnits.rowUnit[cells[0]];
        const int firstColumn = kUnits.columnUnit[cells[0]];
        // Digits are taken in ascending order; a placement changes what the
        // digits after it see, so the spots are counted again after each.
        unsigned done = c_.unitHas[b];  // standing in the box, or passed
        // Settled when the scan places nothing (a placement clears it).
        c_.boxesSettled |= boxBit;
        for (;;) {
          // Per position, the digits it is a spot for (empty, and neither
          // its row nor its column holds them); then the digits with one.
          unsigned once = 0, twice = 0;
          for (int i = 0; i < 9; ++i) {
            const unsigned spotFor =
                ~(c_.unitHas[firstRow + i / 3] | c_.unitHas[firstColumn + i % 3]) &
                -unsigned{s_.grid[cells[i]] == 0};
            twice |= once & spotFor;
            once |= spotFor;
          }
          const unsigned singles = once & ~twice & ~done & kAllCandidates;
          if (singles == 0) break;
          const int d = std::countr_zero(singles);
          done |= (2u << d) - 1;
          const DigitMask bit = DigitBit(d);
          int i = 0;
          while (s_.grid[cells[i]] != 0 ||
                 ((c_.unitHas[firstRow + i / 3] | c_.unitHas[firstColumn + i % 3]) & bit)) {
            ++i;
          }
          const CellIndex spot = cells[i];
          Place(spot, d, kStrikeRow | kStrikeColumn);
          if constexpr (kObserved) ReportPlacement(StepRule::kBoxSingle, spot, b);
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
        LockedInBox(b);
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
    // The caches are undone with the grid and the table. That includes the
    // agree flag (a failed guess's row passes set it, but the saved table may
    // still hold entries that a full line walk would strike, when the trial
    // is called on its own) and the settled units: a unit settled for the
    // saved table would strike nothing there, so passing it over again
    // changes nothing.
    const EngineCaches savedCaches = c_;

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
        if (s_.blankCellLabel) {
          for (CellIndex x = 0; x < 81; ++x) {
            s_.grid[x] = savedGrid[x];
            if (savedGrid[x] == 0) s_.blankCellLabel(x);
            s_.candidates[x] = savedCandidates[x];
          }
        } else {
          s_.grid = savedGrid;
          s_.candidates = savedCandidates;
        }
        s_.filledCount = savedFilled;
        c_ = savedCaches;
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
  // Every change of a candidate entry goes through here (or StrikeSet), so
  // that the position masks of the cell's three units follow it and the
  // units and the cell are marked as changed.
  void SetCandidates(CellIndex x, unsigned bits) {
    auto v = static_cast<CandidateBits>(bits);
    if (s_.candidates[x] != v) {
      FlipPositions(x, s_.candidates[x] ^ v);
      s_.candidates[x] = v;
      Touch(x);
    }
  }

  // The position masks of unit 0..26 (always in step with the table).
  const PositionMasks& Positions(int unit) const { return c_.positions[unit]; }

  // The first cell from `from` on that changed since the naked-single scan
  // last looked at it, or kCellCount.
  CellIndex NextPending(CellIndex from) const {
    if (from < 64) {
      if (const std::uint64_t low = c_.nakedPending[0] >> from; low != 0) {
        return from + std::countr_zero(low);
      }
      from = 64;
    }
    if (from >= kCellCount) return kCellCount;
    const std::uint64_t high = c_.nakedPending[1] >> (from - 64);
    return high != 0 ? from + std::countr_zero(high) : kCellCount;
  }

  // Marks the three units of cell x, and the cell, as changed.
  void Touch(CellIndex x) {
    c_.lockedSettled &= ~kUnits.unitBits[x];
    c_.hiddenSettled &= ~kUnits.unitBits[x];
    c_.singlesSettled &= ~kUnits.unitBits[x];
    c_.nakedPending[x >> 6] |= std::uint64_t{1} << (x & 63);
  }

  // Flips the entries `flipped` of cell x in its three units' position masks.
  void FlipPositions(CellIndex x, unsigned flipped) {
    PositionMasks& row = c_.positions[kUnits.rowUnit[x]];
    PositionMasks& column = c_.positions[kUnits.columnUnit[x]];
    PositionMasks& box = c_.positions[kUnits.boxUnit[x]];
    const std::uint16_t inRow = kCellPositions.inRow[x];
    const std::uint16_t inColumn = kCellPositions.inColumn[x];
    const std::uint16_t inBox = kCellPositions.inBox[x];
    for (flipped &= kAllCandidates; flipped != 0; flipped &= flipped - 1) {
      const int d = std::countr_zero(flipped);
      row.of[d] ^= inRow;
      column.of[d] ^= inColumn;
      box.of[d] ^= inBox;
    }
  }

  // Clears the entry for d of cell x, which must be set.
  void StrikeSet(CellIndex x, int d) {
    s_.candidates[x] = static_cast<CandidateBits>(s_.candidates[x] & ~DigitBit(d));
    Touch(x);
    c_.positions[kUnits.rowUnit[x]].of[d] ^= kCellPositions.inRow[x];
    c_.positions[kUnits.columnUnit[x]].of[d] ^= kCellPositions.inColumn[x];
    c_.positions[kUnits.boxUnit[x]].of[d] ^= kCellPositions.inBox[x];
  }

  // Strikes d from the cells of `unit` at `positions`, where it is set.
  void StrikeAt(int d, int unit, unsigned positions) {
    const UnitCells& cells = CellsOfUnit(unit);
    for (; positions != 0; positions &= positions - 1) {
      StrikeSet(cells[std::countr_zero(positions)], d);
    }
  }

  // Strikes d from every cell of `unit`.
  void StrikeUnit(int d, int unit) { StrikeAt(d, unit, c_.positions[unit].of[d]); }

  void Mark(CellIndex c, int d) {
    Touch(c);
    // The boxes of the cell's band and stack: their box scans see the digit.
    c_.boxesSettled &= ~((7u << (3 * (RowOf(c) / 3))) | (0x49u << (ColumnOf(c) / 3)));
    c_.unitHas[kUnits.rowUnit[c]] |= DigitBit(d);
    c_.unitHas[kUnits.columnUnit[c]] |= DigitBit(d);
    c_.unitHas[kUnits.boxUnit[c]] |= DigitBit(d);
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
        const PositionMasks setAt = Positions(u);  // a copy
        for (int d = 1; d <= 9; ++d) {
          const DigitMask bit = DigitBit(d);
          if (setAt.of[d] == 0) continue;
          if (c_.unitHas[u] & bit) {
            StrikeUnit(d, u);
            continue;
          }
          int spots = 0;
          CellIndex spot = -1;
          for (unsigned p = setAt.of[d]; p != 0; p &= p - 1) {
            CellIndex x = cells[std::countr_zero(p)];
            if (s_.grid[x] != 0 || (s_.candidates[x] & bit) == 0) continue;
            if (c_.unitHas[kUnits.boxUnit[x]] & bit) {
              StrikeUnit(d, kUnits.boxUnit[x]);
            } else if (c_.unitHas[crossUnit[x]] & bit) {
              StrikeUnit(d, crossUnit[x]);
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
    if (c_.singlesSettled & (1u << unit)) return;
    const UnitCells& cells = CellsOfUnit(unit);
    const DigitMask lineHas = c_.unitHas[unit];
    unsigned once = 0, twice = 0, anywhere = 0;
    auto count = [&] {
      once = twice = anywhere = 0;
      for (int i = 0; i < 9; ++i) {
        const unsigned m = s_.candidates[cells[i]];
        anywhere |= m;
        const unsigned open = m & -unsigned{s_.grid[cells[i]] == 0};  // only an empty cell's
        twice |= once & open;
        once |= open;
      }
    };
    count();
    // Digits standing in the line are struck from it wherever still set
    // (only a filled cell can hold such an entry now).
    for (unsigned strike = anywhere & lineHas & kAllCandidates; strike != 0; strike &= strike - 1) {
      StrikeUnit(std::countr_zero(strike), unit);
    }
    unsigned done = lineHas;
    for (;;) {
      const unsigned singles = once & ~twice & ~done & kAllCandidates;
      if (singles == 0) {
        // With nothing placed the walk leaves the line as it found it (but
        // for the strikes, which are done): settled until it changes.
        if (done == lineHas) c_.singlesSettled |= 1u << unit;
        return;
      }
      const int d = std::countr_zero(singles);
      done |= (2u << d) - 1;  // this digit and every smaller one are passed
      // The first empty cell where d is set.
      for (unsigned p = c_.positions[unit].of[d]; p != 0; p &= p - 1) {
        const CellIndex x = cells[std::countr_zero(p)];
        if (s_.grid[x] == 0) {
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
  // The strikes fall outside the line, so its masks stay as they were and
  // its locked digits can be picked out before the first strike.
  void LockedInLines(int firstUnit) {
    const bool rows = firstUnit == kFirstRowUnit;
    for (int u = firstUnit; u < firstUnit + 9; ++u) {
      if (c_.lockedSettled & (1u << u)) continue;
      c_.lockedSettled |= 1u << u;
      const PositionMasks& pos = Positions(u);
      unsigned locked = 0;
      for (int d = 1; d <= 9; ++d) locked |= unsigned{kLocks.lineLocked[pos.of[d]]} << d;
      if (locked == 0) continue;
      const int line = u - firstUnit;
      // The line's cells in each of its boxes: a box row for a row, a box
      // column for a column. Its boxes are those of segments 0, 1, 2.
      const unsigned inBox = rows ? SegmentPositions(line % 3) : BoxColumnPositions(line % 3);
      const int firstBox = rows ? kFirstBoxUnit + 3 * (line / 3) : kFirstBoxUnit + line / 3;
      const int boxStep = rows ? 1 : 3;
      for (; locked != 0; locked &= locked - 1) {
        const int d = std::countr_zero(locked);
        const unsigned taken = pos.of[d];
        const int box = firstBox + boxStep * (kLocks.line[taken] - 1);
        // Where d is set in the box outside the line: the line's own cells
        // there that hold d are exactly `taken`.
        const unsigned struck = c_.positions[box].of[d] & ~inBox;
        if (struck == 0) continue;
        if constexpr (kObserved) ReportLocked(d, u, box, taken, struck);
        StrikeAt(d, box, struck);
      }
    }
  }

  // The locked-candidate step on one box: a digit not standing in the box
  // whose 2 or 3 cells there lie in one row (else one column) is struck from
  // the rest of that line. The strikes fall outside the box.
  void LockedInBox(int b) {
    const PositionMasks& pos = Positions(b);
    unsigned locked = 0;
    for (int d = 1; d <= 9; ++d) locked |= unsigned{kLocks.boxLocked[pos.of[d]]} << d;
    locked &= ~unsigned{c_.unitHas[b]};
    if (locked == 0) return;
    const int box = b - kFirstBoxUnit;
    const int firstRow = kFirstRowUnit + 3 * (box / 3);
    // Box column k is column unit firstColumn + 4 + k, the code of its lock.
    const int firstColumn = kFirstColumnUnit + 3 * (box % 3) - 4;
    // The box's cells in a row, and in a column.
    const unsigned inRow = SegmentPositions(box % 3);
    const unsigned inColumn = SegmentPositions(box / 3);
    for (; locked != 0; locked &= locked - 1) {
      const int d = std::countr_zero(locked);
      const unsigned taken = pos.of[d];
      const int code = kLocks.box[taken];
      const int cross = code <= 3 ? firstRow + code - 1 : firstColumn + code;
      const unsigned struck = c_.positions[cross].of[d] & ~(code <= 3 ? inRow : inColumn);
      if (struck == 0) continue;
      if constexpr (kObserved) ReportLocked(d, b, cross, taken, struck);
      StrikeAt(d, cross, struck);
    }
  }

  // Hidden pairs in every unit, hidden triples in rows and columns. The
  // search reads the unit's masks live: a subset's strikes change the masks
  // of other digits, and the rest of the search sees that at once.
  void HiddenInUnit(int unit, bool triples) {
    const std::uint32_t unitBit = 1u << unit;
    if (c_.hiddenSettled & unitBit) return;
    c_.hiddenSettled |= unitBit;  // cleared again by any strike below
    const UnitCells& cells = CellsOfUnit(unit);
    const PositionMasks& pos = Positions(unit);
    // The digits set in exactly two cells of the unit, and in two or three.
    unsigned inTwo = 0, inTwoOrThree = 0;
    auto sortDigits = [&] {
      std::uint32_t both = 0;
      for (int d = 1; d <= 9; ++d) both |= kSubsetClass.of[pos.of[d]] << d;
      inTwo = both & 0xFFFFu;
      inTwoOrThree = both >> 16;
    };
    sortDigits();
    // A pair needs two digits in two cells, a triple three in two or three;
    // with neither, the search finds nothing.
    if (CountBits(inTwo) < 2 && (!triples || CountBits(inTwoOrThree) < 3)) return;
    auto keepOnly = [&](unsigned positions, unsigned digits, StepRule rule) {
      if constexpr (kObserved) ReportHidden(rule, unit, positions, digits);
      for (unsigned p = positions; p != 0; p &= p - 1) {
        CellIndex x = cells[std::countr_zero(p)];
        SetCandidates(x, s_.candidates[x] & digits);
      }
      sortDigits();
    };
    // The digits of `set` above d. Each loop below takes the next digit from
    // the sets as they are now, as a walk over every digit checking each
    // one's count when it comes to it would.
    auto above = [](unsigned set, int d) { return set & ~((2u << d) - 1); };
    // The digit after d in `set`, or 16 when there is none.
    auto next = [](unsigned set, int d) {
      return std::countr_zero((set & ~((2u << d) - 1)) | 0x10000u);
    };
    // The first digits: those of a pair, and with triples those of a triple
    // (a superset), taken from the sets as they are now.
    auto firsts = [&] { return triples ? inTwoOrThree : inTwo; };
    for (int d1 = next(firsts(), 0); d1 <= 9; d1 = next(firsts(), d1)) {
      if (inTwo & DigitBit(d1)) {
        for (unsigned rest = above(inTwo, d1); rest != 0;) {
          const int d2 = std::countr_zero(rest);
          if (pos.of[d2] == pos.of[d1]) {
            keepOnly(pos.of[d1], DigitBit(d1) | DigitBit(d2), StepRule::kHiddenPair);
          }
          rest = above(inTwo, d2);
        }
      }
      if (!triples || !(inTwoOrThree & DigitBit(d1))) continue;
      // The digits after d1 that lie in at most three cells together with
      // it: only they can make a triple with d1, so the walk over d2 and d3
      // passes over the others (where it would find nothing). Taken again
      // after a triple's strikes.
      auto partners = [&] {
        // A digit fits when its cells outside d1's are none (d1 in three
        // cells) or at most one (d1 in two).
        const unsigned first = pos.of[d1];
        const unsigned inThree = -unsigned{(inTwo & DigitBit(d1)) == 0};
        unsigned fit = 0;
        for (unsigned e = above(inTwoOrThree, d1); e != 0; e &= e - 1) {
          const int d = std::countr_zero(e);
          const unsigned outside = pos.of[d] & ~first;
          fit |= unsigned{(outside & ((outside - 1) | inThree)) == 0} << d;
        }
        return fit;
      };
      unsigned fit = partners();
      for (unsigned rest2 = fit; rest2 != 0;) {
        const int d2 = std::countr_zero(rest2);
        for (unsigned rest3 = above(fit, d2); rest3 != 0;) {
          const int d3 = std::countr_zero(rest3);
          const unsigned together = pos.of[d1] | pos.of[d2] | pos.of[d3];
          if (CountBits(together) == 3) {
            keepOnly(together, DigitBit(d1) | DigitBit(d2) | DigitBit(d3), StepRule::kHiddenTriple);
            fit = partners();
          }
          rest3 = above(fit, d3);
        }
        rest2 = above(fit, d2);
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
  // it goes from the other cells of crossUnit, at positions `struck` there.
  void ReportLocked(int d, int unit, int crossUnit, unsigned taken, unsigned struck) {
    SolveStep step;
    step.rule = StepRule::kLockedCandidates;
    step.digit = d;
    step.digits = DigitBit(d);
    step.unit = unit;
    step.crossUnit = crossUnit;
    for (unsigned t = taken; t != 0; t &= t - 1) {
      step.cells.push_back(CellsOfUnit(unit)[std::countr_zero(t)]);
    }
    for (unsigned p = struck; p != 0; p &= p - 1) {
      step.struck.push_back({CellsOfUnit(crossUnit)[std::countr_zero(p)], d});
    }
    observer_->OnStep(step);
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
