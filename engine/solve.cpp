// The solving rules, the trials and the solve driver.
//
// Every rule works on the caller's SolveState in place and with immediate
// effect: a placement or a strike is seen by the rest of the same scan. For
// speed the engine keeps, beside the state, one digit mask per row, column
// and box (bit d set when d stands in that unit of the grid); the masks are
// derived from the grid when an Engine is made and kept in step with every
// placement and every undo.
#include <bit>
#include <cstdint>

#include "rules.h"
#include "solve_state.h"

namespace gridwright {
namespace {

using DigitMask = std::uint16_t;  // bit d (1..9) set: d stands in the unit

constexpr DigitMask Bit(int d) { return static_cast<DigitMask>(1u << d); }

// Cells of every row, column and box in scan order, and the units of every
// cell. Boxes are numbered 0..8 in the order of their top-left cells.
struct UnitTables {
  CellIndex row[9][9];
  CellIndex column[9][9];
  CellIndex box[9][9];
  std::uint8_t rowOf[81];
  std::uint8_t columnOf[81];
  std::uint8_t boxOf[81];
  // Units numbered 0..26: rows, then columns, then boxes; per cell the bit
  // set of the three units it lies in.
  CellIndex unit[27][9];
  std::uint32_t unitsOf[81];

  constexpr UnitTables() : row(), column(), box(), rowOf(), columnOf(), boxOf(), unit(), unitsOf() {
    for (int u = 0; u < 9; ++u) {
      for (int i = 0; i < 9; ++i) {
        row[u][i] = 9 * u + i;
        column[u][i] = u + 9 * i;
        box[u][i] = kBoxStarts[u] + kBoxOffsets[i];
      }
    }
    for (int c = 0; c < 81; ++c) {
      rowOf[c] = static_cast<std::uint8_t>(c / 9);
      columnOf[c] = static_cast<std::uint8_t>(c % 9);
      boxOf[c] = static_cast<std::uint8_t>(3 * (c / 27) + (c % 9) / 3);
      unitsOf[c] = (1u << rowOf[c]) | (1u << (9 + columnOf[c])) | (1u << (18 + boxOf[c]));
    }
    for (int u = 0; u < 9; ++u) {
      for (int i = 0; i < 9; ++i) {
        unit[u][i] = row[u][i];
        unit[9 + u][i] = column[u][i];
        unit[18 + u][i] = box[u][i];
      }
    }
  }
};

constexpr UnitTables kUnits;
constexpr int kFirstRow = 0, kFirstColumn = 9, kFirstBox = 18;

// For one unit: per digit, the positions 0..8 within the unit (bit i for the
// unit's i-th cell in scan order) whose candidate entry for that digit is set.
struct PositionMasks {
  std::uint16_t of[10];
};

PositionMasks PositionsIn(const CandidateTable& cand, const CellIndex* cells) {
  PositionMasks m{};
  for (int i = 0; i < 9; ++i) {
    unsigned bits = cand[cells[i]] & kAllCandidates;
    for (; bits != 0; bits &= bits - 1) {
      m.of[std::countr_zero(bits)] |= static_cast<std::uint16_t>(1u << i);
    }
  }
  return m;
}

// The segment (0, 1, 2) that holds every position of `positions`, or -1.
// Segments are positions {0,1,2}, {3,4,5}, {6,7,8} of a line, or the rows of
// a box in row-major position order.
int SegmentOf(unsigned positions) {
  for (int seg = 0; seg < 3; ++seg) {
    if ((positions & ~(7u << (3 * seg))) == 0) return seg;
  }
  return -1;
}

// The box column (0, 1, 2) that holds every box position, or -1.
int BoxColumnOf(unsigned positions) {
  for (int col = 0; col < 3; ++col) {
    if ((positions & ~(0x49u << col)) == 0) return col;
  }
  return -1;
}

class Engine {
 public:
  explicit Engine(SolveState& s) : s_(s) {
    for (int c = 0; c < 81; ++c) {
      int d = s_.grid[c];
      if (d >= 1 && d <= 9) Mark(c, d);
      if ((s_.candidates[c] & kAllCandidates) != 0) anyCandidate_ = true;
    }
  }

  bool Solved() const { return s_.filledCount > 80; }

  void Place(CellIndex c, int d, unsigned units) {
    s_.grid[c] = static_cast<Digit>(d);
    Mark(c, d);
    ++s_.filledCount;
    SetCandidates(c, 0);
    if (units & kStrikeRow) Strike(d, kUnits.row[kUnits.rowOf[c]]);
    if (units & kStrikeColumn) Strike(d, kUnits.column[kUnits.columnOf[c]]);
    if (units & kStrikeBox) Strike(d, kUnits.box[kUnits.boxOf[c]]);
  }

  void NakedSingleRule() {
    if (!anyCandidate_) {
      ++s_.effortCount;  // a pass that can place nothing
      return;
    }
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (CellIndex c = 0; c < 81; ++c) {
        if (s_.grid[c] != 0) continue;
        unsigned bits = s_.candidates[c] & kAllCandidates;
        if (bits != 0 && (bits & (bits - 1)) == 0) Place(c, std::countr_zero(bits), kStrikeAll);
      }
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  void BoxSingleRule() {
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (int b = 0; b < 9; ++b) {
        const CellIndex* cells = kUnits.box[b];
        for (int d = 1; d <= 9; ++d) {
          const DigitMask bit = Bit(d);
          if (boxHas_[b] & bit) continue;
          int spots = 0;
          CellIndex spot = -1;
          for (int i = 0; i < 9 && spots < 2; ++i) {
            CellIndex x = cells[i];
            if (s_.grid[x] == 0 &&
                ((rowHas_[kUnits.rowOf[x]] | columnHas_[kUnits.columnOf[x]]) & bit) == 0) {
              if (spots++ == 0) spot = x;
            }
          }
          if (spots == 1) Place(spot, d, kStrikeRow | kStrikeColumn);
        }
      }
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  void RowSingleRule() {
    LineSingleRule(kFirstRow, rowHas_, columnHas_, kUnits.columnOf, kUnits.column,
                   kStrikeColumn | kStrikeBox);
  }

  void ColumnSingleRule() {
    LineSingleRule(kFirstColumn, columnHas_, rowHas_, kUnits.rowOf, kUnits.row,
                   kStrikeRow | kStrikeBox);
  }

  void LockedCandidateRule() {
    ++s_.effortCount;
    if (!anyCandidate_) return;
    for (int sweep = 0; sweep < 2; ++sweep) {
      LockedInLines(kFirstRow);
      LockedInLines(kFirstColumn);
      for (int b = 0; b < 9; ++b) {
        if (lockedSettled_ & (1u << (kFirstBox + b))) continue;
        lockedSettled_ |= 1u << (kFirstBox + b);
        const CellIndex* cells = kUnits.box[b];
        PositionMasks pos = Positions(kFirstBox + b);
        for (int d = 1; d <= 9; ++d) {
          if (boxHas_[b] & Bit(d)) continue;
          unsigned taken = pos.of[d];
          int n = CountBits(taken);
          if (n != 2 && n != 3) continue;
          CellIndex first = cells[std::countr_zero(taken)];
          if (SegmentOf(taken) >= 0) {
            StrikeExcept(d, kUnits.row[kUnits.rowOf[first]], cells, taken);
          } else if (BoxColumnOf(taken) >= 0) {
            StrikeExcept(d, kUnits.column[kUnits.columnOf[first]], cells, taken);
          }
        }
      }
    }
  }

  void HiddenSubsetRule() {
    ++s_.effortCount;
    if (anyCandidate_) {
      for (int sweep = 0; sweep < 2; ++sweep) {
        for (int u = 0; u < 27; ++u) HiddenInUnit(u, u < kFirstBox);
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
    const UnitMasks savedMasks = masks();

    for (CellIndex c = 0; c < 81; ++c) {
      if (savedGrid[c] != 0) continue;
      unsigned guesses = savedCandidates[c] & kAllCandidates;
      if (CountBits(guesses) != k) continue;
      for (; guesses != 0; guesses &= guesses - 1) {
        Place(c, std::countr_zero(guesses), kStrikeAll);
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
        stale_ = kAllUnits;
        lockedSettled_ = 0;
        hiddenSettled_ = 0;
        s_.filledCount = savedFilled;
        setMasks(savedMasks);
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
  struct UnitMasks {
    DigitMask row[9], column[9], box[9];
  };

  UnitMasks masks() const {
    UnitMasks m;
    for (int u = 0; u < 9; ++u) {
      m.row[u] = rowHas_[u];
      m.column[u] = columnHas_[u];
      m.box[u] = boxHas_[u];
    }
    return m;
  }

  void setMasks(const UnitMasks& m) {
    for (int u = 0; u < 9; ++u) {
      rowHas_[u] = m.row[u];
      columnHas_[u] = m.column[u];
      boxHas_[u] = m.box[u];
    }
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
    if (stale_ & (1u << unit)) {
      positions_[unit] = PositionsIn(s_.candidates, kUnits.unit[unit]);
      stale_ &= ~(1u << unit);
    }
    return positions_[unit];
  }

  // Marks the three units of cell x as changed.
  void Touch(CellIndex x) {
    stale_ |= kUnits.unitsOf[x];
    lockedSettled_ &= ~kUnits.unitsOf[x];
    hiddenSettled_ &= ~kUnits.unitsOf[x];
  }

  void Mark(CellIndex c, int d) {
    Touch(c);
    rowHas_[kUnits.rowOf[c]] |= Bit(d);
    columnHas_[kUnits.columnOf[c]] |= Bit(d);
    boxHas_[kUnits.boxOf[c]] |= Bit(d);
  }

  void Strike(int d, const CellIndex* cells) {
    const auto keep = static_cast<CandidateBits>(~Bit(d));
    for (int i = 0; i < 9; ++i) SetCandidates(cells[i], s_.candidates[cells[i]] & keep);
  }

  // Strikes d from the cells of `unit` that are not among the `taken`
  // positions of `takenCells`.
  void StrikeExcept(int d, const CellIndex* unit, const CellIndex* takenCells, unsigned taken) {
    const auto keep = static_cast<CandidateBits>(~Bit(d));
    for (int i = 0; i < 9; ++i) {
      CellIndex x = unit[i];
      bool isTaken = false;
      for (unsigned t = taken; t != 0; t &= t - 1) {
        if (takenCells[std::countr_zero(t)] == x) isTaken = true;
      }
      if (!isTaken) SetCandidates(x, s_.candidates[x] & keep);
    }
  }

  // Row and column single rules: `lines` are the walked units, `lineHas`
  // their digit masks, `crossHas` the masks of the crossing lines with
  // `crossOf` naming a cell's crossing line and `crossCells` its cells.
  void LineSingleRule(int firstUnit, const DigitMask* lineHas, const DigitMask* crossHas,
                      const std::uint8_t* crossOf, const CellIndex (&crossCells)[9][9],
                      unsigned placeUnits) {
    if (!anyCandidate_) {
      ++s_.effortCount;  // nothing can be set, so nothing is struck or placed
      return;
    }
    int start;
    do {
      ++s_.effortCount;
      start = s_.filledCount;
      for (int u = 0; u < 9; ++u) {
        if (agree_) {
          AgreedLineSingles(kUnits.unit[firstUnit + u], lineHas[u], placeUnits);
          continue;
        }
        const CellIndex* cells = kUnits.unit[firstUnit + u];
        // Where each digit is set in the line when its walk begins. Entries
        // are only cleared during the walk, so these positions are the only
        // cells that can still hold a set entry for the digit: a digit with
        // none has nothing to strike or place here.
        const PositionMasks setAt = Positions(firstUnit + u);
        for (int d = 1; d <= 9; ++d) {
          const DigitMask bit = Bit(d);
          if (setAt.of[d] == 0) continue;
          if (lineHas[u] & bit) {
            Strike(d, cells);
            continue;
          }
          int spots = 0;
          CellIndex spot = -1;
          for (unsigned p = setAt.of[d]; p != 0; p &= p - 1) {
            CellIndex x = cells[std::countr_zero(p)];
            if (s_.grid[x] != 0 || (s_.candidates[x] & bit) == 0) continue;
            if (boxHas_[kUnits.boxOf[x]] & bit) {
              Strike(d, kUnits.box[kUnits.boxOf[x]]);
            } else if (crossHas[crossOf[x]] & bit) {
              Strike(d, crossCells[crossOf[x]]);
            } else {
              ++spots;
              spot = x;
            }
          }
          if (spots == 1) Place(spot, d, placeUnits);
        }
      }
      agree_ = true;
    } while (s_.filledCount > start && s_.filledCount <= 80);
  }

  // The walk of one line once the table agrees with the grid: no set entry
  // of an empty cell is blocked by its box or crossing line, so a digit's
  // spots are simply the empty cells where it is set. Digits are taken in
  // ascending order as in the full walk; a placement empties the spot's
  // entries, which can leave a later digit with a single spot, so the
  // counts are taken again after each one.
  void AgreedLineSingles(const CellIndex* cells, DigitMask lineHas, unsigned placeUnits) {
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
        if (s_.grid[x] == 0 && (s_.candidates[x] & Bit(d))) {
          Place(x, d, placeUnits);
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
      if (lockedSettled_ & (1u << u)) continue;
      lockedSettled_ |= 1u << u;
      const CellIndex* cells = kUnits.unit[u];
      PositionMasks pos = Positions(u);
      for (int d = 1; d <= 9; ++d) {
        unsigned taken = pos.of[d];
        int n = CountBits(taken);
        if ((n != 2 && n != 3) || SegmentOf(taken) < 0) continue;
        int box = kUnits.boxOf[cells[std::countr_zero(taken)]];
        StrikeExcept(d, kUnits.box[box], cells, taken);
      }
    }
  }

  // Hidden pairs in every unit, hidden triples in rows and columns.
  void HiddenInUnit(int unit, bool triples) {
    const std::uint32_t unitBit = 1u << unit;
    if (hiddenSettled_ & unitBit) return;
    hiddenSettled_ |= unitBit;  // cleared again by any strike below
    const CellIndex* cells = kUnits.unit[unit];
    PositionMasks pos = Positions(unit);
    auto keepOnly = [&](unsigned positions, unsigned digits) {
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
          if (pos.of[d2] == pos.of[d1]) keepOnly(pos.of[d1], Bit(d1) | Bit(d2));
        }
      }
      if (!triples || !twoOrThree(pos.of[d1])) continue;
      for (int d2 = d1 + 1; d2 <= 9; ++d2) {
        if (!twoOrThree(pos.of[d2])) continue;
        for (int d3 = d2 + 1; d3 <= 9; ++d3) {
          if (!twoOrThree(pos.of[d3])) continue;
          unsigned together = pos.of[d1] | pos.of[d2] | pos.of[d3];
          if (CountBits(together) == 3) keepOnly(together, Bit(d1) | Bit(d2) | Bit(d3));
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

  SolveState& s_;
  DigitMask rowHas_[9] = {};
  DigitMask columnHas_[9] = {};
  DigitMask boxHas_[9] = {};
  // Entries are only ever cleared while an Engine works, except by a trial's
  // undo, which writes back entries that were set when it began; so a table
  // with no set entry stays so, and the candidate rules can be skipped.
  bool anyCandidate_ = false;
  // Set after a complete row or column single pass: from then on no set
  // entry of an empty cell names a digit that stands in the cell's row,
  // column or box. The pass strikes every such entry it meets, each of its
  // placements strikes the placed digit from all three units, and every
  // later placement, strike and undo keeps it so. The line walks then need
  // no box or crossing-line test.
  bool agree_ = false;
  static constexpr std::uint32_t kAllUnits = (1u << 27) - 1;
  PositionMasks positions_[27];
  std::uint32_t stale_ = kAllUnits;
  // Units on which the locked-candidate or hidden-subset step has run and
  // that have not changed since (neither a candidate entry nor a digit). Both
  // steps decide from the unit alone, and running one again on an unchanged
  // unit would strike nothing new, so such units are passed over.
  std::uint32_t lockedSettled_ = 0;
  std::uint32_t hiddenSettled_ = 0;
};

}  // namespace

int CountFilled(const Grid& grid) {
  int n = 0;
  for (Digit v : grid) n += (v != 0);
  return n;
}

void Solve(SolveState& s) { Engine(s).Solve(); }

void PlaceDigit(SolveState& s, CellIndex c, int d, unsigned units) { Engine(s).Place(c, d, units); }
void NakedSingleRule(SolveState& s) { Engine(s).NakedSingleRule(); }
void BoxSingleRule(SolveState& s) { Engine(s).BoxSingleRule(); }
void RowSingleRule(SolveState& s) { Engine(s).RowSingleRule(); }
void ColumnSingleRule(SolveState& s) { Engine(s).ColumnSingleRule(); }
void LockedCandidateRule(SolveState& s) { Engine(s).LockedCandidateRule(); }
void HiddenSubsetRule(SolveState& s) { Engine(s).HiddenSubsetRule(); }
void CandidateTrial(SolveState& s, int k) { Engine(s).CandidateTrial(k); }

}  // namespace gridwright
