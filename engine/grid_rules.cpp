#include "grid_rules.h"

#include <array>

namespace gridwright {

std::optional<Repeat> FindRepeat(const Grid& grid) {
  struct UnitKind {
    std::string_view name;
    CellIndex (*cell)(int unit, int i);
  };
  static constexpr UnitKind kKinds[] = {
      {"row", [](int u, int i) { return 9 * u + i; }},
      {"column", [](int u, int i) { return u + 9 * i; }},
      {"box", [](int u, int i) { return kBoxStarts[u] + kBoxOffsets[i]; }},
  };
  for (const UnitKind& kind : kKinds) {
    for (int u = 0; u < 9; ++u) {
      std::array<CellIndex, 10> seenAt;
      seenAt.fill(-1);
      for (int i = 0; i < 9; ++i) {
        const CellIndex c = kind.cell(u, i);
        const int d = grid[c];
        if (d < 1 || d > 9) continue;
        if (seenAt[d] >= 0) return Repeat{kind.name, d, seenAt[d], c};
        seenAt[d] = c;
      }
    }
  }
  return std::nullopt;
}

}  // namespace gridwright
