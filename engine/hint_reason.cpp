// The hint's reason: singles on the board as it stands, then one deduction
// or one other cell ahead of them.
//
// Representation: a Board is the grid and, per cell, a candidate bit set
// (bit d: d still fits), derived from the grid and then narrowed by the
// strikes of at most one deduction.
#include "engine/hint_reason.h"

#include <bit>
#include <optional>
#include <vector>

#include "engine/solve_observer.h"

namespace gridwright {
namespace {

struct Board {
  Grid grid{};
  CandidateTable candidates{};
};

constexpr CandidateBits Bit(int d) { return static_cast<CandidateBits>(1u << d); }

Board FromGrid(const Grid& grid) {
  Board b;
  b.grid = grid;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (grid[c] != 0) continue;
    b.candidates[c] = kAllCandidates;
    for (const CellIndex x : PeersOf(c)) {
      if (grid[x] >= 1 && grid[x] <= 9)
        b.candidates[c] &= static_cast<CandidateBits>(~Bit(grid[x]));
    }
  }
  return b;
}

// The cells of `unit` where d fits.
std::vector<CellIndex> Places(const Board& b, int unit, int d) {
  std::vector<CellIndex> cells;
  for (const CellIndex x : CellsOfUnit(unit)) {
    if (b.candidates[x] & Bit(d)) cells.push_back(x);
  }
  return cells;
}

std::string CellName(CellIndex c) {
  return {'r', static_cast<char>('1' + RowOf(c)), 'c', static_cast<char>('1' + ColumnOf(c))};
}

std::string UnitName(int unit) {
  static constexpr const char* kBoxes[] = {
      "the top left box",    "the top middle box",    "the top right box",
      "the middle left box", "the centre box",        "the middle right box",
      "the bottom left box", "the bottom middle box", "the bottom right box"};
  const int n = unit % 9;
  if (unit >= kFirstBoxUnit) return kBoxes[n];
  return (unit < kFirstColumnUnit ? "row " : "column ") + std::to_string(n + 1);
}

std::string DigitName(int d) { return std::string(1, static_cast<char>('0' + d)); }

// "a", "a or b", "a, b or c" (or "and" for `joint`).
std::string Listed(const std::vector<std::string>& items, const char* joint = " or ") {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? joint : ", ";
    text += items[i];
  }
  return text;
}

// How d in cell c is a single on `b`: the unit it has no other place in,
// -1 for a naked single (the cell's only candidate), or nothing.
std::optional<int> SingleUnit(const Board& b, CellIndex c, int d) {
  if (b.grid[c] != 0 || !(b.candidates[c] & Bit(d))) return std::nullopt;
  if (b.candidates[c] == Bit(d)) return -1;
  for (const int unit :
       {int(kUnits.boxUnit[c]), int(kUnits.rowUnit[c]), int(kUnits.columnUnit[c])}) {
    if (Places(b, unit, d) == std::vector<CellIndex>{c}) return unit;
  }
  return std::nullopt;
}

// The single in words, as the end of a sentence: "7 has no other place in
// row 3." or "only 7 fits here." (`here`: the hinted cell, else "there").
std::string SingleWords(int unit, int d, bool here) {
  if (unit >= 0) return DigitName(d) + " has no other place in " + UnitName(unit) + ".";
  return "only " + DigitName(d) + (here ? " fits here." : " fits there.");
}

// One deduction: the entries it strikes and how to say it.
struct Deduction {
  std::vector<StruckEntry> struck;
  // Locked candidates: "In row 1, 7 must go in the top right box"; hidden
  // subsets: "In row 2, 2 and 7 fit only r2c2 and r2c8".
  std::string claim;
  bool locked = false;
};

Board Applied(Board b, const Deduction& deduction) {
  for (const StruckEntry& e : deduction.struck) {
    b.candidates[e.cell] &= static_cast<CandidateBits>(~Bit(e.digit));
  }
  return b;
}

// Every deduction that strikes something on `b`: locked candidates in the
// rows, columns and boxes, then hidden pairs and triples in every unit.
std::vector<Deduction> Deductions(const Board& b) {
  std::vector<Deduction> found;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int d = 1; d <= 9; ++d) {
      const auto places = Places(b, unit, d);
      if (places.size() != 2 && places.size() != 3) continue;
      // The crossing unit that holds every place: the box of a line's
      // places, or the row or column of a box's.
      int cross = -1;
      for (const int candidate : {int(kUnits.boxUnit[places[0]]), int(kUnits.rowUnit[places[0]]),
                                  int(kUnits.columnUnit[places[0]])}) {
        bool holdsAll = candidate != unit;
        for (const CellIndex x : places)
          holdsAll = holdsAll && (kUnits.unitBits[x] >> candidate & 1u);
        if (holdsAll && cross < 0 && (unit >= kFirstBoxUnit) != (candidate >= kFirstBoxUnit)) {
          cross = candidate;
        }
      }
      if (cross < 0) continue;
      Deduction deduction;
      deduction.locked = true;
      for (const CellIndex x : CellsOfUnit(cross)) {
        if (!(kUnits.unitBits[x] >> unit & 1u) && (b.candidates[x] & Bit(d))) {
          deduction.struck.push_back({x, d});
        }
      }
      if (deduction.struck.empty()) continue;
      deduction.claim =
          "In " + UnitName(unit) + ", " + DigitName(d) + " must go in " + UnitName(cross);
      found.push_back(deduction);
    }
  }
  for (int size = 2; size <= 3; ++size) {
    for (int unit = 0; unit < kUnitCount; ++unit) {
      for (unsigned digits = 0; digits < 1024; digits += 2) {
        if (std::popcount(digits) != size) continue;
        unsigned cells = 0;  // positions 0..8 in the unit
        bool eachTwice = true;
        for (int d = 1; d <= 9; ++d) {
          if (!(digits >> d & 1u)) continue;
          const auto places = Places(b, unit, d);
          eachTwice = eachTwice && places.size() >= 2;
          for (int i = 0; i < 9; ++i) {
            if (b.candidates[CellsOfUnit(unit)[i]] & Bit(d)) cells |= 1u << i;
          }
        }
        if (!eachTwice || std::popcount(cells) != size) continue;
        Deduction deduction;
        std::vector<std::string> digitNames, cellNames;
        for (int d = 1; d <= 9; ++d) {
          if (digits >> d & 1u) digitNames.push_back(DigitName(d));
        }
        for (int i = 0; i < 9; ++i) {
          if (!(cells >> i & 1u)) continue;
          const CellIndex x = CellsOfUnit(unit)[i];
          cellNames.push_back(CellName(x));
          for (int d = 1; d <= 9; ++d) {
            if ((b.candidates[x] & Bit(d)) && !(digits >> d & 1u))
              deduction.struck.push_back({x, d});
          }
        }
        if (deduction.struck.empty()) continue;
        deduction.claim = "In " + UnitName(unit) + ", " + Listed(digitNames, " and ") +
                          " fit only " + Listed(cellNames, " and ");
        found.push_back(deduction);
      }
    }
  }
  return found;
}

// The deduction in words, naming of its strikes those that matter to a
// single of d in cell c: in the single's unit, or in the cell itself.
std::string DeductionWords(const Deduction& deduction, int unit, CellIndex c) {
  if (!deduction.locked) return deduction.claim + ", so those cells can hold nothing else.";
  std::vector<std::string> cells;
  for (const StruckEntry& e : deduction.struck) {
    const bool matters = unit >= 0 ? (kUnits.unitBits[e.cell] >> unit & 1u) != 0 : e.cell == c;
    if (matters) cells.push_back(CellName(e.cell));
  }
  return deduction.claim + ", so it cannot go in " + Listed(cells) + ".";
}

struct Placement {
  CellIndex cell;
  int digit;
  int unit;  // as SingleUnit
};

// Every single on `b`, the peers of `near` first, each in reading order.
std::vector<Placement> Singles(const Board& b, CellIndex near) {
  std::vector<Placement> peers, others;
  for (CellIndex x = 0; x < kCellCount; ++x) {
    for (int d = 1; d <= 9; ++d) {
      if (const auto unit = SingleUnit(b, x, d)) {
        (ArePeers(x, near) ? peers : others).push_back({x, d, *unit});
        break;
      }
    }
  }
  peers.insert(peers.end(), others.begin(), others.end());
  return peers;
}

}  // namespace

std::string ExplainHint(const Grid& board, CellIndex cell, int digit) {
  if (cell < 0 || cell >= kCellCount || digit < 1 || digit > 9) return {};
  const Board now = FromGrid(board);
  if (now.grid[cell] != 0 || !(now.candidates[cell] & Bit(digit))) return {};

  // A single places it now.
  if (const auto unit = SingleUnit(now, cell, digit)) {
    if (*unit >= 0) return SingleWords(*unit, digit, true);
    return "Only " + DigitName(digit) +
           " fits here: its row, column and box hold the other eight digits.";
  }
  // One deduction clears the way for a single.
  const std::vector<Deduction> deductions = Deductions(now);
  for (const Deduction& deduction : deductions) {
    if (const auto unit = SingleUnit(Applied(now, deduction), cell, digit)) {
      return DeductionWords(deduction, *unit, cell) + " Then " + SingleWords(*unit, digit, true);
    }
  }
  // Another cell first: one whose digit lets a single place this one, or
  // else the first single on the board, near this cell if there is one.
  const std::vector<Placement> singles = Singles(now, cell);
  for (const Placement& first : singles) {
    Grid next = board;
    next[first.cell] = static_cast<Digit>(first.digit);
    if (const auto unit = SingleUnit(FromGrid(next), cell, digit)) {
      return "Look at " + CellName(first.cell) +
             " first: " + SingleWords(first.unit, first.digit, false) + " Then " +
             SingleWords(*unit, digit, true);
    }
  }
  if (!singles.empty()) {
    const Placement& first = singles.front();
    return "Look at " + CellName(first.cell) +
           " first: " + SingleWords(first.unit, first.digit, false);
  }
  // A deduction that makes some cell a single.
  for (const Deduction& deduction : deductions) {
    const Board after = Applied(now, deduction);
    const std::vector<Placement> opened = Singles(after, cell);
    if (opened.empty()) continue;
    const Placement& first = opened.front();
    return DeductionWords(deduction, first.unit, first.cell) + " Then look at " +
           CellName(first.cell) + ": " + SingleWords(first.unit, first.digit, false);
  }
  return "From here it takes a trial: no single and no one deduction places a digit on this "
         "board.";
}

}  // namespace gridwright
