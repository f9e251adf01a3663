// The cache check: every cache recomputed from the solve state alone.
#include "engine/engine_caches.h"

#include <cstdio>
#include <cstdlib>

namespace gridwright {
namespace {

std::string UnitName(int unit) {
  static constexpr const char* kKinds[] = {"row", "column", "box"};
  return std::string(kKinds[unit / 9]) + " " + std::to_string(unit % 9);
}

std::string Hex(unsigned v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%03x", v);
  return text;
}

// True when a cell of `cells` outside the `taken` positions of `takenCells`
// has d set: the locked-candidate step would strike it.
bool SetOutside(const CandidateTable& cand, int d, const UnitCells& cells,
                const UnitCells& takenCells, unsigned taken) {
  for (CellIndex x : cells) {
    bool isTaken = false;
    for (unsigned t = taken; t != 0; t &= t - 1) {
      isTaken = isTaken || takenCells[std::countr_zero(t)] == x;
    }
    if (!isTaken && (cand[x] & DigitBit(d))) return true;
  }
  return false;
}

// The first digit for which the locked-candidate step would still strike
// something from `unit`, or 0.
int LockedStrikeLeft(const CandidateTable& cand, const DigitMask* unitHas, int unit) {
  const UnitCells& cells = CellsOfUnit(unit);
  const PositionMasks pos = PositionsIn(cand, cells);
  for (int d = 1; d <= 9; ++d) {
    const unsigned taken = pos.of[d];
    const int n = CountBits(taken);
    if (n != 2 && n != 3) continue;
    const CellIndex first = cells[std::countr_zero(taken)];
    if (unit < kFirstBoxUnit) {
      if (SegmentOf(taken) >= 0 &&
          SetOutside(cand, d, CellsOfUnit(kUnits.boxUnit[first]), cells, taken)) {
        return d;
      }
      continue;
    }
    if (unitHas[unit] & DigitBit(d)) continue;
    if (SegmentOf(taken) >= 0) {
      if (SetOutside(cand, d, CellsOfUnit(kUnits.rowUnit[first]), cells, taken)) return d;
    } else if (BoxColumnOf(taken) >= 0) {
      if (SetOutside(cand, d, CellsOfUnit(kUnits.columnUnit[first]), cells, taken)) return d;
    }
  }
  return 0;
}

// True when a cell at `positions` of `cells` holds an entry outside `digits`.
bool HoldsOthers(const CandidateTable& cand, const UnitCells& cells, unsigned positions,
                 unsigned digits) {
  for (unsigned p = positions; p != 0; p &= p - 1) {
    if (cand[cells[std::countr_zero(p)]] & ~digits) return true;
  }
  return false;
}

// True when the hidden-subset step would still strike something in `unit`:
// a hidden pair, or (rows and columns) a hidden triple, whose cells hold
// other entries.
bool HiddenStrikeLeft(const CandidateTable& cand, int unit) {
  const UnitCells& cells = CellsOfUnit(unit);
  const PositionMasks pos = PositionsIn(cand, cells);
  auto twoOrThree = [](unsigned m) {
    const int n = CountBits(m);
    return n == 2 || n == 3;
  };
  for (int d1 = 1; d1 <= 9; ++d1) {
    for (int d2 = d1 + 1; d2 <= 9; ++d2) {
      if (CountBits(pos.of[d1]) == 2 && pos.of[d2] == pos.of[d1] &&
          HoldsOthers(cand, cells, pos.of[d1], DigitBit(d1) | DigitBit(d2))) {
        return true;
      }
      if (unit >= kFirstBoxUnit || !twoOrThree(pos.of[d1]) || !twoOrThree(pos.of[d2])) continue;
      for (int d3 = d2 + 1; d3 <= 9; ++d3) {
        if (!twoOrThree(pos.of[d3])) continue;
        const unsigned together = pos.of[d1] | pos.of[d2] | pos.of[d3];
        if (CountBits(together) == 3 &&
            HoldsOthers(cand, cells, together, DigitBit(d1) | DigitBit(d2) | DigitBit(d3))) {
          return true;
        }
      }
    }
  }
  return false;
}

// The first digit that the box-single scan would place in box `box` (0..8):
// not standing in the box, with exactly one empty cell of the box whose row
// and column lack it. Else 0.
int BoxSingleLeft(const SolveState& s, const DigitMask* unitHas, int box) {
  const int b = kFirstBoxUnit + box;
  for (int d = 1; d <= 9; ++d) {
    if (unitHas[b] & DigitBit(d)) continue;
    int spots = 0;
    for (CellIndex x : CellsOfUnit(b)) {
      spots += s.grid[x] == 0 &&
               !((unitHas[kUnits.rowUnit[x]] | unitHas[kUnits.columnUnit[x]]) & DigitBit(d));
    }
    if (spots == 1) return d;
  }
  return 0;
}

// The first digit that the agreed walk of line `unit` would strike (it
// stands in the line and is still set there) or place (it is set in exactly
// one empty cell), or 0.
int LineSingleLeft(const SolveState& s, DigitMask lineHas, int unit) {
  unsigned once = 0, twice = 0, anywhere = 0;
  for (CellIndex x : CellsOfUnit(unit)) {
    anywhere |= s.candidates[x];
    if (s.grid[x] != 0) continue;
    twice |= once & s.candidates[x];
    once |= s.candidates[x];
  }
  const unsigned left = ((anywhere & lineHas) | (once & ~twice & ~lineHas)) & kAllCandidates;
  return left == 0 ? 0 : std::countr_zero(left);
}

}  // namespace

std::string FindStaleCache(const SolveState& s, const EngineCaches& caches) {
  const EngineCaches fresh(s);
  for (int u = 0; u < kUnitCount; ++u) {
    if (caches.unitHas[u] != fresh.unitHas[u]) {
      return "digit mask of " + UnitName(u) + " is " + Hex(caches.unitHas[u]) +
             ", the grid gives " + Hex(fresh.unitHas[u]);
    }
  }
  if (!caches.anyCandidate && fresh.anyCandidate) {
    return "no candidate entry is said to be set, but some are";
  }
  if (caches.agree) {
    for (CellIndex c = 0; c < kCellCount; ++c) {
      if (s.grid[c] != 0) continue;
      const unsigned seen = fresh.unitHas[kUnits.rowUnit[c]] | fresh.unitHas[kUnits.columnUnit[c]] |
                            fresh.unitHas[kUnits.boxUnit[c]];
      if (s.candidates[c] & seen) {
        return "the table is said to agree with the grid, but empty cell " + std::to_string(c) +
               " keeps entries " + Hex(s.candidates[c] & seen) + " that stand in its units";
      }
    }
  }
  for (int box = 0; box < 9; ++box) {
    if (caches.boxesSettled & (1u << box)) {
      if (const int d = BoxSingleLeft(s, fresh.unitHas, box)) {
        return UnitName(kFirstBoxUnit + box) + " is said to be settled for the box singles, " +
               "but digit " + std::to_string(d) + " has one spot there";
      }
    }
  }
  for (CellIndex c = 0; c < kCellCount; ++c) {
    const unsigned bits = s.candidates[c] & kAllCandidates;
    if ((caches.nakedPending[c >> 6] >> (c & 63) & 1) == 0 && s.grid[c] == 0 &&
        CountBits(bits) == 1) {
      return "cell " + std::to_string(c) + " is said to be no naked single, but it is";
    }
  }
  for (int u = 0; u < kUnitCount; ++u) {
    const std::uint32_t bit = 1u << u;
    const PositionMasks now = PositionsIn(s.candidates, CellsOfUnit(u));
    for (int d = 0; d <= 9; ++d) {
      if (caches.positions[u].of[d] != now.of[d]) {
        return "position mask of digit " + std::to_string(d) + " in " + UnitName(u) + " is " +
               Hex(caches.positions[u].of[d]) + ", the table gives " + Hex(now.of[d]);
      }
    }
    if (caches.lockedSettled & bit) {
      if (const int d = LockedStrikeLeft(s.candidates, fresh.unitHas, u)) {
        return UnitName(u) + " is said to be settled for the locked-candidate step, but it would " +
               "still strike digit " + std::to_string(d);
      }
    }
    if ((caches.singlesSettled & bit) && u < kFirstBoxUnit) {
      if (const int d = LineSingleLeft(s, fresh.unitHas[u], u)) {
        return UnitName(u) + " is said to be settled for the line singles, but its walk would " +
               "still strike or place digit " + std::to_string(d);
      }
    }
    if ((caches.hiddenSettled & bit) && HiddenStrikeLeft(s.candidates, u)) {
      return UnitName(u) + " is said to be settled for the hidden-subset step, but it would " +
             "still strike";
    }
  }
  return {};
}

void CheckCaches(const SolveState& s, const EngineCaches& caches, std::string_view after) {
  const std::string fault = FindStaleCache(s, caches);
  if (fault.empty()) return;
  std::fprintf(stderr, "gridwright engine: stale cache after %.*s: %s\n",
               static_cast<int>(after.size()), after.data(), fault.c_str());
  std::abort();
}

}  // namespace gridwright
