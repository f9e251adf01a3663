// The check of the engine's caches: caches derived from a state pass, each
// kind of stale cache is named, and CheckCaches stops the program naming the
// pass after which it ran.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine_caches.h"
#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// Project Euler 96, grid 1, with its table cleaned against the grid.
SolveState CleanEuler1() {
  SolveState s = GradingState(
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300");
  // GradingState gives each empty cell all nine digits, even those its filled peers hold;
  // CleanTable strikes those, so the "empty cell 0" case below can set one back and expect it to
  // be named.
  s.candidates = CleanTable(s.grid);
  return s;
}

// An empty grid with every candidate set but for `digit`, which is left set
// only in `cells` of `unit`.
SolveState OpenBut(int digit, const UnitCells& unit, std::initializer_list<CellIndex> cells) {
  SolveState s = OpenState();
  // Only `unit` loses entries: `digit` stays set in every cell outside it, and every other digit
  // stays set everywhere.
  StrikeAllBut(s.candidates, digit, unit, cells);
  return s;
}

// Sets bit `unit` of a settled mask, where `unit` counts in the engine's unit numbering, e.g.
// kFirstRowUnit + 2 for row 2.
void Settle(std::uint32_t& settled, int unit) { settled |= 1u << unit; }

TEST(EngineCaches, CachesDerivedFromAStatePass) {
  // The cleaned Euler grid, a blank grid as the grader fills it, an open table and a blank making
  // state with no candidate set: fresh caches of each must report an empty string.
  for (const SolveState& s : {CleanEuler1(), GradingState(std::string(81, '.')), OpenState(),
                              MakingState(std::string(81, '.'))}) {
    EXPECT_EQ(FindStaleCache(s, EngineCaches(s)), "");
  }
  // Every unit settled on a table where neither strike step finds anything.
  const SolveState open = OpenState();
  EngineCaches settled(open);
  // The flags are set after construction, so FindStaleCache must accept a settled claim that
  // holds, not only the values the constructor picks.
  settled.lockedSettled = settled.hiddenSettled = EngineCaches::kAllUnits;
  settled.agree = true;
  EXPECT_EQ(FindStaleCache(open, settled), "");
}

TEST(EngineCaches, EachStaleCacheIsNamed) {
  const int row1 = kFirstRowUnit + 1, box4 = kFirstBoxUnit + 4;
  struct Case {
    const char* what;
    std::function<SolveState()> state;
    std::function<void(SolveState&, EngineCaches&)> tamper;
    std::string named;
  };
  const Case cases[] = {
      {"a digit of the grid missing from its column's mask", CleanEuler1,
       [](SolveState&, EngineCaches& c) { c.unitHas[kUnits.columnUnit[2]] &= ~DigitBit(3); },
       "digit mask of column 2"},
      {"a placed digit not marked", CleanEuler1,
       [](SolveState& s, EngineCaches&) {
         // Row, column and box 0 of Euler grid 1 all lack a 4, so all three masks go stale; the
         // report is expected to name row 0.
         s.grid[0] = 4;
         s.candidates[0] = 0;
       },
       "digit mask of row 0"},
      {"entries set while none are said to be", CleanEuler1,
       [](SolveState&, EngineCaches& c) { c.anyCandidate = false; },
       "no candidate entry is said to be set"},
      {"an entry for a digit standing in the row of an empty cell, said to agree", CleanEuler1,
       [](SolveState& s, EngineCaches& c) {
         // Row 0 holds a 3 at cell 2, so the clean table struck 3 from cell 0; putting it back
         // while agree is true must be named at cell 0.
         c.agree = true;
         s.candidates[0] |= Bit(3);
       },
       "empty cell 0"},
      {"an entry struck behind the position masks", CleanEuler1,
       [&](SolveState& s, EngineCaches&) { s.candidates[40] &= CandidateBits(~Bit(5)); },
       "position mask of digit 5 in row 4"},
      {"a box's position mask not flipped with its entry", CleanEuler1,
       [&](SolveState& s, EngineCaches& c) {
         // Cell 40 lies in row 4, column 4 and box 4; the row and column position masks follow the
         // struck 5, the box's does not, so only box 4 is stale.
         s.candidates[40] &= CandidateBits(~Bit(5));
         c.positions[kUnits.rowUnit[40]].of[5] &= ~kCellPositions.inRow[40];
         c.positions[kUnits.columnUnit[40]].of[5] &= ~kCellPositions.inColumn[40];
       },
       "position mask of digit 5 in box 4"},
      {"a row with locked 4s said to be settled",
       [] {
         // Cells 3 and 5 both lie in box 1, so row 0's 4s are locked there and the step could
         // still strike 4 from the rest of that box.
         return OpenBut(4, RowCells(0), {3, 5});
       },
       [](SolveState&, EngineCaches& c) { Settle(c.lockedSettled, kFirstRowUnit); },
       "row 0 is said to be settled for the locked-candidate step, but it would still strike "
       "digit 4"},
      {"a box with locked 6s said to be settled",
       [] {
         // BoxOf(30) is box 4; cells 30 and 48 both lie in column 3, so within box 4 the 6s are
         // locked to that column.
         return OpenBut(6, BoxCells(BoxOf(30)), {30, 48});
       },
       [&](SolveState&, EngineCaches& c) { Settle(c.lockedSettled, box4); },
       "box 4 is said to be settled for the locked-candidate step"},
      {"a row with a hidden single said to be settled",
       [] { return OpenBut(4, RowCells(2), {20}); },
       [](SolveState&, EngineCaches& c) { Settle(c.singlesSettled, kFirstRowUnit + 2); },
       "row 2 is said to be settled for the line singles, but its walk would still strike or "
       "place digit 4"},
      {"a box with a box single said to be settled",
       [] {
         // 5s in rows 1 and 2 and columns 1 and 2 leave box 0 one spot for
         // a 5: cell 0.
         std::string line(81, '.');
         for (CellIndex c : {13, 25, 37, 65}) line[c] = '5';
         return GradingState(line);
       },
       [](SolveState&, EngineCaches& c) { c.boxesSettled |= 1u << 0; },
       "box 0 is said to be settled for the box singles"},
      {"a naked single said to be looked at",
       [] {
         SolveState s = OpenState();
         // Cell 80 keeps only digit 3; pending cells sit in 64-bit words, so cell 80 is word 1,
         // bit 80 - 64 = 16, the bit the tamper clears.
         s.candidates[80] = Bit(3);
         return s;
       },
       [](SolveState&, EngineCaches& c) { c.nakedPending[1] &= ~(std::uint64_t{1} << 16); },
       "cell 80 is said to be no naked single"},
      {"a row with a hidden pair said to be settled",
       [] {
         SolveState s = OpenBut(2, RowCells(1), {10, 16});
         // Digits 2 and 7 are both left only in cells 10 and 16 of row 1, a hidden pair.
         StrikeAllBut(s.candidates, 7, RowCells(1), {10, 16});
         return s;
       },
       [&](SolveState&, EngineCaches& c) { Settle(c.hiddenSettled, row1); },
       "row 1 is said to be settled for the hidden-subset step"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SolveState s = k.state();
    EngineCaches caches(s);
    // Passing before the tamper shows the report comes from the tamper, not the builder; a
    // substring match lets the report add detail, as in the locked-row case.
    ASSERT_EQ(FindStaleCache(s, caches), "");
    k.tamper(s, caches);
    EXPECT_NE(FindStaleCache(s, caches).find(k.named), std::string::npos)
        << FindStaleCache(s, caches);
  }
}

TEST(EngineCachesDeathTest, CheckStopsNamingThePass) {
  const SolveState s = CleanEuler1();
  EngineCaches caches(s);
  CheckCaches(s, caches, "BoxSingleRule");  // fresh: returns
  // Row 0 of Euler grid 1 holds 3, 2 and 6, so a zero mask is stale; the expected death message
  // pairs the pass name with FindStaleCache's wording.
  caches.unitHas[kFirstRowUnit] = 0;
  EXPECT_DEATH(CheckCaches(s, caches, "BoxSingleRule"),
               "stale cache after BoxSingleRule: digit mask of row 0");
}

}  // namespace
}  // namespace gridwright
