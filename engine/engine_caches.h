// What the engine derives from a SolveState and keeps beside it while its
// rules run, and a check that recomputes all of it.
//
// The rules read these caches instead of rescanning the grid and the
// candidate table; every placement, strike and undo keeps them in step. A
// cache that falls out of step makes a rule decide from stale data, so a
// build with GRIDWRIGHT_CHECK_CACHES defined runs CheckCaches after every
// rule pass and stops at the first pass that left a cache wrong.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/solve_state.h"

namespace gridwright {

using DigitMask = std::uint16_t;  // bit d (1..9) set: d stands in the unit

constexpr DigitMask DigitBit(int d) { return static_cast<DigitMask>(1u << d); }

// For one unit: per digit, the positions 0..8 within the unit (bit i for the
// unit's i-th cell in scan order) whose candidate entry for that digit is set.
struct PositionMasks {
  std::uint16_t of[10];
};

inline PositionMasks PositionsIn(const CandidateTable& cand, const UnitCells& cells) {
  PositionMasks m{};
  for (int i = 0; i < 9; ++i) {
    unsigned bits = cand[cells[i]] & kAllCandidates;
    for (; bits != 0; bits &= bits - 1) {
      m.of[std::countr_zero(bits)] |= static_cast<std::uint16_t>(1u << i);
    }
  }
  return m;
}

// Per cell, its position bit in each of its three units: in its row the bit
// of its column, in its column the bit of its row, in its box the bit of its
// row-major place there.
struct CellPositionTable {
  std::uint16_t inRow[kCellCount], inColumn[kCellCount], inBox[kCellCount];
  constexpr CellPositionTable() : inRow(), inColumn(), inBox() {
    for (CellIndex c = 0; c < kCellCount; ++c) {
      inRow[c] = static_cast<std::uint16_t>(1u << ColumnOf(c));
      inColumn[c] = static_cast<std::uint16_t>(1u << RowOf(c));
      inBox[c] = static_cast<std::uint16_t>(1u << (3 * (RowOf(c) % 3) + ColumnOf(c) % 3));
    }
  }
};
inline constexpr CellPositionTable kCellPositions;

// The positions of segment `seg` (0, 1, 2) of a line, or of box row `seg`.
constexpr unsigned SegmentPositions(int seg) { return 7u << (3 * seg); }
// The positions of box column `col` (0, 1, 2).
constexpr unsigned BoxColumnPositions(int col) { return 0x49u << col; }

// The segment (0, 1, 2) that holds every position of `positions`, or -1.
// Segments are positions {0,1,2}, {3,4,5}, {6,7,8} of a line, or the rows of
// a box in row-major position order.
constexpr int SegmentOf(unsigned positions) {
  for (int seg = 0; seg < 3; ++seg) {
    if ((positions & ~SegmentPositions(seg)) == 0) return seg;
  }
  return -1;
}

// The box column (0, 1, 2) that holds every box position, or -1.
constexpr int BoxColumnOf(unsigned positions) {
  for (int col = 0; col < 3; ++col) {
    if ((positions & ~BoxColumnPositions(col)) == 0) return col;
  }
  return -1;
}

// Per 9-bit position mask of two or three positions that lie together: for
// a line, 1 + the segment that holds them; for a box, 1 + the box row, or
// 4 + the box column. Zero for every other mask (none, one, or spread).
// `lineLocked` and `boxLocked` are 1 where `line` and `box` are not zero.
struct LockTable {
  std::uint8_t line[512], box[512];
  std::uint16_t lineLocked[512], boxLocked[512];
  constexpr LockTable() : line(), box(), lineLocked(), boxLocked() {
    for (unsigned m = 0; m < 512; ++m) {
      if ((m & (m - 1)) == 0) continue;  // none or one position
      if (const int seg = SegmentOf(m); seg >= 0) {
        line[m] = static_cast<std::uint8_t>(1 + seg);
        box[m] = static_cast<std::uint8_t>(1 + seg);
      } else if (const int col = BoxColumnOf(m); col >= 0) {
        box[m] = static_cast<std::uint8_t>(4 + col);
      }
      lineLocked[m] = line[m] != 0;
      boxLocked[m] = box[m] != 0;
    }
  }
};
inline constexpr LockTable kLocks;

struct EngineCaches {
  static constexpr std::uint32_t kAllUnits = (1u << kUnitCount) - 1;

  // The caches of an engine that starts work on `s`: digit masks from the
  // grid, position masks from the table, no unit settled.
  explicit EngineCaches(const SolveState& s) {
    for (CellIndex c = 0; c < kCellCount; ++c) {
      const int d = s.grid[c];
      if (d >= 1 && d <= 9) {
        unitHas[kUnits.rowUnit[c]] |= DigitBit(d);
        unitHas[kUnits.columnUnit[c]] |= DigitBit(d);
        unitHas[kUnits.boxUnit[c]] |= DigitBit(d);
      }
      unsigned bits = s.candidates[c] & kAllCandidates;
      if (bits != 0) anyCandidate = true;
      PositionMasks& row = positions[kUnits.rowUnit[c]];
      PositionMasks& column = positions[kUnits.columnUnit[c]];
      PositionMasks& box = positions[kUnits.boxUnit[c]];
      for (; bits != 0; bits &= bits - 1) {
        const int e = std::countr_zero(bits);
        row.of[e] |= kCellPositions.inRow[c];
        column.of[e] |= kCellPositions.inColumn[c];
        box.of[e] |= kCellPositions.inBox[c];
      }
    }
  }

  // Per unit (units.h numbering), the digits that stand in it.
  DigitMask unitHas[kUnitCount] = {};
  // False only while no candidate entry is set. Entries are only ever
  // cleared while the engine works, except by a trial's undo, which writes
  // back entries that were set when it began; so a table with no set entry
  // stays so, and the candidate rules can be skipped.
  bool anyCandidate = false;
  // Set after a complete row or column single pass: from then on no set
  // entry of an empty cell names a digit that stands in the cell's row,
  // column or box. The pass strikes every such entry it meets, each of its
  // placements strikes the placed digit from all three units, and every
  // later placement, strike and undo keeps it so. The line walks then need
  // no box or crossing-line test.
  bool agree = false;
  // Per unit, the position masks of its candidate entries, always in step
  // with the table: every change of an entry flips its bit in the masks of
  // the cell's three units.
  PositionMasks positions[kUnitCount] = {};
  // Units on which the locked-candidate or hidden-subset step has run and
  // that have not changed since (neither a candidate entry nor a digit). Both
  // steps decide from the unit alone, and running one again on an unchanged
  // unit would strike nothing new, so such units are passed over. A failed
  // guess puts these back as they were with the table, as it does all caches.
  std::uint32_t lockedSettled = 0;
  std::uint32_t hiddenSettled = 0;
  // Rows and columns whose walk in agreement (see `agree`) found nothing to
  // place and has struck what it strikes, and that have not changed since
  // (neither an entry nor a digit): walking them again would do nothing.
  std::uint32_t singlesSettled = 0;
  // Boxes (bit b for box b, 0..8) whose box-single scan placed nothing and
  // where no digit has been placed since in the box's band or stack (the
  // scan reads only the grid: the box's empty cells and the digits of its
  // box, rows and columns): scanning them again would place nothing.
  std::uint32_t boxesSettled = 0;
  // Cells whose entries changed since the naked-single scan last looked at
  // them, bit c & 63 of word c >> 6: a cell outside it is no empty cell with
  // a single entry. Every cell to begin with.
  std::uint64_t nakedPending[2] = {~std::uint64_t{0}, (std::uint64_t{1} << (kCellCount - 64)) - 1};
};

// Recomputes every cache from `s` and compares: empty when all agree, else
// a description of the first that does not.
std::string FindStaleCache(const SolveState& s, const EngineCaches& caches);

// Stops the program with a message naming `after` (the rule pass or step
// just run) when FindStaleCache finds a stale cache.
void CheckCaches(const SolveState& s, const EngineCaches& caches, std::string_view after);

}  // namespace gridwright
