/*
 * Scans every unit in turn, remembering per digit the cell where it first stood; u / 9 names the
 * kind, since rows, columns and boxes come nine each in that order.
 */
#include "engine/grid_rules.h"

#include <array>

namespace gridwright {

std::optional<Repeat> FindRepeat(const Grid& grid) {
  static constexpr std::string_view kKindNames[] = {"row", "column", "box"};
  for (int u = 0; u < kUnitCount; ++u) {
    std::array<CellIndex, 10> seenAt;
    seenAt.fill(-1);
    for (CellIndex c : CellsOfUnit(u)) {
      const int d = grid[c];
      if (d < 1 || d > 9) continue;
      if (seenAt[d] >= 0) return Repeat{kKindNames[u / 9], d, seenAt[d], c};
      seenAt[d] = c;
    }
  }
  return std::nullopt;
}

}  // namespace gridwright
