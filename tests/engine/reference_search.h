// The complete search the grader used before CountSolutions: a plain
// search on the grid and the candidate table, kept word for word as the slow
// reference that CountSolutions is checked against.
#pragma once

#include <bit>

#include "engine/solve_state.h"
#include "engine/units.h"

namespace gridwright::testing {

// A complete search that counts the solutions of a clash-free grid up to a
// limit: naked and hidden singles to a fixed point, then a branch on the
// cell with the fewest possible digits. Independent of the graded rules; it
// only answers how many solutions the givens have.
class SolutionCounter {
 public:
  explicit SolutionCounter(const Grid& grid) {
    Board b;
    b.values = grid;
    b.candidates.fill(kAllCandidates);
    bool ok = true;
    for (CellIndex c = 0; c < 81; ++c) {
      if (grid[c] != 0) b.candidates[c] = 0;
    }
    for (CellIndex c = 0; c < 81 && ok; ++c) {
      if (grid[c] != 0) ok = Strike(b, c, grid[c]);
    }
    start_ = b;
    startOk_ = ok;
  }

  // Number of solutions, counted up to `limit`; the first is left in `first`.
  int Count(int limit, Grid& first) {
    limit_ = limit;
    first_ = &first;
    found_ = 0;
    if (startOk_) Search(start_);
    return found_;
  }

 private:
  struct Board {
    Grid values;
    CandidateTable candidates;  // empty cells only; 0 for filled cells
  };

  // Removes digit d, just placed in c, from the candidates of c's peers.
  static bool Strike(Board& b, CellIndex c, int d) {
    const auto keep = static_cast<CandidateBits>(~(1u << d));
    for (CellIndex p : PeersOf(c)) {
      if (b.values[p] != 0) continue;
      b.candidates[p] &= keep;
      if (b.candidates[p] == 0) return false;
    }
    return true;
  }

  static bool Assign(Board& b, CellIndex c, int d) {
    b.values[c] = static_cast<Digit>(d);
    b.candidates[c] = 0;
    return Strike(b, c, d);
  }

  // Naked and hidden singles until nothing changes; false on a contradiction.
  static bool Propagate(Board& b) {
    bool changed = true;
    while (changed) {
      changed = false;
      for (CellIndex c = 0; c < 81; ++c) {
        unsigned m = b.candidates[c];
        if (b.values[c] == 0 && CountBits(m) == 1) {
          if (!Assign(b, c, std::countr_zero(m))) return false;
          changed = true;
        }
      }
      for (const UnitCells& unit : kUnits.cells) {
        unsigned once = 0, twice = 0, placed = 0;
        for (CellIndex x : unit) {
          unsigned m = b.candidates[x];
          twice |= once & m;
          once |= m;
          if (b.values[x] != 0) placed |= 1u << b.values[x];
        }
        if ((once | placed) != kAllCandidates) return false;
        unsigned hidden = once & ~twice & ~placed;
        for (; hidden != 0; hidden &= hidden - 1) {
          int d = std::countr_zero(hidden);
          for (CellIndex x : unit) {
            if (b.values[x] == 0 && (b.candidates[x] >> d & 1u)) {
              if (!Assign(b, x, d)) return false;
              changed = true;
              break;
            }
          }
        }
      }
    }
    return true;
  }

  void Search(Board b) {
    if (!Propagate(b)) return;
    CellIndex best = -1;
    int bestCount = 10;
    for (CellIndex c = 0; c < 81; ++c) {
      if (b.values[c] != 0) continue;
      int n = CountBits(b.candidates[c]);
      if (n < bestCount) {
        best = c;
        bestCount = n;
      }
    }
    if (best < 0) {
      if (found_++ == 0) *first_ = b.values;
      return;
    }
    for (unsigned bits = b.candidates[best]; bits != 0 && found_ < limit_; bits &= bits - 1) {
      Board next = b;
      if (Assign(next, best, std::countr_zero(bits))) Search(next);
    }
  }

  Board start_{};
  bool startOk_ = false;
  int limit_ = 0;
  int found_ = 0;
  Grid* first_ = nullptr;
};

}  // namespace gridwright::testing
