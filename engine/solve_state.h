// The solving engine's one record.
//
// Representation:
//  - A cell is named by its CellIndex 0..80 (units.h: cells, rows, columns,
//    boxes and peers).
//  - Grid holds 0 for an empty cell and 1..9 for a digit.
//  - The candidate table keeps, per cell, a bit set with bit d (1..9) set
//    when digit d is still possible there. Bit 0 is never used.
//  - FilledCount is carried along by the engine, never recounted: the caller
//    sets it to the number of filled cells before a solve and the engine
//    decides "solved" from it alone (FilledCount > 80).
//
// The engine has no globals. Its one call-out, used only by the trials, is
// the optional blankCellLabel callback, which a board display supplies so
// that a label shown for a cell can be emptied after a failed guess.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/units.h"

namespace gridwright {

using Digit = std::int16_t;          // 0 = empty, 1..9
using Grid = std::array<Digit, 81>;  // indexed by CellIndex
using GivenMask = std::array<bool, 81>;
using CandidateBits = std::uint16_t;  // bit d set: digit d still possible
using EffortCount = std::int32_t;     // rule passes of the current solve

constexpr CandidateBits kAllCandidates = 0x3FE;  // bits 1..9

// TrialMark value once Solve has fallen back to trial placements.
constexpr std::int16_t kTrialMarkUsed = 4;

using CandidateTable = std::array<CandidateBits, 81>;

// Called with a CellIndex whose display label should be emptied.
using BlankCellLabelFn = std::function<void(CellIndex)>;

struct SolveState {
  Grid grid{};
  CandidateTable candidates{};
  int filledCount = 0;  // 0..81
  EffortCount effortCount = 0;
  bool logicOnly = false;           // true: never fall back to trial placements
  std::int16_t trialMark = 0;       // 0, or kTrialMarkUsed
  BlankCellLabelFn blankCellLabel;  // optional; may be empty
};

// Number of set bits of a 10-bit value (a candidate or position mask). A
// table, since the baseline x86-64 target has no popcount instruction.
struct BitCountTable {
  std::uint8_t count[1024];
  constexpr BitCountTable() : count() {
    for (int v = 1; v < 1024; ++v) count[v] = static_cast<std::uint8_t>(count[v >> 1] + (v & 1));
  }
};
inline constexpr BitCountTable kBitCounts;
constexpr int CountBits(unsigned tenBits) { return kBitCounts.count[tenBits & 1023u]; }

constexpr bool IsCandidate(const SolveState& s, int digit, CellIndex c) {
  return (s.candidates[c] >> digit) & 1u;
}

// Number of non-empty cells of a grid, 0..81.
int CountFilled(const Grid& grid);

class SolveObserver;  // solve_observer.h

// The engine's one entry point. Runs the rules cycle after cycle on `s`,
// counting their passes in s.effortCount, and when they get stuck either
// returns (s.logicOnly) or falls back to the two- and three-candidate trials
// and sets s.trialMark to kTrialMarkUsed. Solved when s.filledCount > 80.
// An observer, when given, hears every step; the outcome is the same.
void Solve(SolveState& s, SolveObserver* observer = nullptr);

}  // namespace gridwright
