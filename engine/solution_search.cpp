// The complete search behind CountSolutions, on bit sets.
//
// Representation:
//  - The board is split into its three bands (rows 0-2, 3-5, 6-8). A set of
//    cells is one 27-bit word per band: cell c is bit c % 27 of word c / 27,
//    so within a band bit 9 * (row % 3) + column. A row of the band is nine
//    consecutive bits, a column the bits column, column + 9 and column + 18.
//  - Per digit, the set of cells where it still stands: as a candidate of an
//    open cell, or as the digit placed in a filled cell. A filled cell is in
//    exactly one digit's set, and none of its peers is in that set.
//  - The open cells are a set of their own.
//  - Digits are numbered 0..8 inside the search (digit value minus one).
//
// The search narrows the digits' sets by their locked places in bands and
// stacks and places singles (naked: an open cell in one digit's set only;
// hidden: a unit with one cell left in a digit's set), all to a fixed
// point; then it branches on an open cell with two digits (or the fewest),
// copying the board for every digit but the last. Only the digits whose sets
// changed since their last look are looked at again, each as a whole.
//
// The sets met in the search change from look to look, so a branch on them
// is often guessed wrong by the processor, and a wrong guess costs more than
// the few operations it would save. So the common steps do not branch on
// the sets: a changed digit is looked at in all three bands, not only in
// those that changed; every digit goes through the placing of a round's
// singles, those that place nothing with empty sets; and whether a set is
// empty is read as 0 or 1 by arithmetic (NonZero).
#include "engine/solution_search.h"

#include <array>
#include <bit>
#include <cstdint>

namespace gridwright {
namespace {

constexpr int kBands = 3;
constexpr int kDigits = 9;
constexpr std::uint32_t kBandAll = (1u << 27) - 1;
constexpr std::uint32_t kNineBits = 0x1FF;
// Times a nine-bit column set: the same columns in all three rows of a band.
constexpr std::uint32_t kToThreeRows = 1u | (1u << 9) | (1u << 18);

using CellSet = std::array<std::uint32_t, kBands>;

constexpr int BandOf(CellIndex c) { return c / 27; }
constexpr std::uint32_t BitOf(CellIndex c) { return 1u << (c % 27); }

// The peers of units.h, per cell, in band words.
struct BandTables {
  std::array<CellSet, kCellCount> peers;
};

constexpr BandTables BuildBandTables() {
  BandTables t{};
  for (CellIndex c = 0; c < kCellCount; ++c) {
    for (CellIndex p : PeersOf(c)) t.peers[c][BandOf(p)] |= BitOf(p);
  }
  return t;
}

inline constexpr BandTables kBandTables = BuildBandTables();

struct Board {
  std::array<CellSet, kDigits> digits;
  CellSet open;
  // Bit d: digit d's set changed since its last look.
  std::uint32_t changed;
};

// Puts digit d into open cell c, which must hold it as a candidate: c leaves
// every other digit's set and the open cells, and d leaves c's peers.
inline void Place(Board& b, int d, CellIndex c) {
  const int band = BandOf(c);
  const std::uint32_t bit = BitOf(c);
  const int shift = c % 27;
  std::uint32_t changed = 1u << d;
  for (int e = 0; e < kDigits; ++e) {
    changed |= ((b.digits[e][band] >> shift) & 1u) << e;
    b.digits[e][band] &= ~bit;
  }
  const CellSet& peers = kBandTables.peers[c];
  for (int k = 0; k < kBands; ++k) b.digits[d][k] &= ~peers[k];
  b.digits[d][band] |= bit;
  b.open[band] &= ~bit;
  b.changed |= changed;
}

// Locked places of one digit within three boxes in a line (a band, or a
// stack): a 3 x 3 matrix with bit 3 * i + j set when line i (a row of the
// band, a column of the stack) has a place for the digit in box j. Each
// line and each box holds the digit once, so a line whose places all lie in
// one box leaves that box's other lines without it, and a box whose places
// all lie on one line leaves that line's other boxes without it.
// locked[m] is m with both rules applied until nothing changes, or 0 when a
// line or a box is left without a place.
struct LockTables {
  std::array<std::uint16_t, 512> locked;
  // The set entries of a matrix that are the only one of their line or of
  // their box.
  std::array<std::uint16_t, 512> alone;
  // A band's row (nine bits) by its three boxes: bit j set when box j has
  // cells of the row, bit 9 + j when it has exactly one.
  std::array<std::uint16_t, 512> rowBoxes;
  // A band matrix as the band's cells: bit 3 * i + j becomes the three
  // cells of row i in box j.
  std::array<std::uint32_t, 512> bandCells;
};

constexpr std::uint16_t Lock(std::uint16_t m) {
  for (std::uint16_t before = 0; before != m;) {
    before = m;
    for (int i = 0; i < 3; ++i) {
      const unsigned line = (m >> (3 * i)) & 7u;
      if (line == 0) return 0;
      if ((line & (line - 1)) != 0) continue;
      const int j = std::countr_zero(line);
      for (int other = 0; other < 3; ++other) {
        if (other != i) m &= static_cast<std::uint16_t>(~(1u << (3 * other + j)));
      }
    }
    for (int j = 0; j < 3; ++j) {
      const unsigned box = ((m >> j) & 1u) | ((m >> (2 + j)) & 2u) | ((m >> (4 + j)) & 4u);
      if (box == 0) return 0;
      if ((box & (box - 1)) != 0) continue;
      const int i = std::countr_zero(box);
      for (int other = 0; other < 3; ++other) {
        if (other != j) m &= static_cast<std::uint16_t>(~(1u << (3 * i + other)));
      }
    }
  }
  return m;
}

constexpr LockTables BuildLockTables() {
  LockTables t{};
  for (unsigned m = 0; m < 512; ++m) {
    t.locked[m] = Lock(static_cast<std::uint16_t>(m));
    for (int j = 0; j < 3; ++j) {
      const unsigned part = (m >> (3 * j)) & 7u;
      if (part != 0) t.rowBoxes[m] |= static_cast<std::uint16_t>(1u << j);
      if (std::has_single_bit(part)) t.rowBoxes[m] |= static_cast<std::uint16_t>(512u << j);
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const unsigned entry = 1u << (3 * i + j);
        const unsigned line = 7u << (3 * i), box = 0x49u << j;
        if ((m & entry) != 0 && ((m & line) == entry || (m & box) == entry)) {
          t.alone[m] |= static_cast<std::uint16_t>(entry);
        }
      }
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if ((m >> (3 * i + j)) & 1u) t.bandCells[m] |= 7u << (9 * i + 3 * j);
      }
    }
  }
  return t;
}

inline constexpr LockTables kLockTables = BuildLockTables();

// Narrows a digit's set by its locked places in every band and stack, and
// finds the cells that are its last place in a row, a column or a box
// (filled cells included) in `lone`; a cell that only the stacks' locks
// made the last place of its row or box is found on the next look. False
// when a row, a column or a box is left without a place for the digit.
inline bool NarrowDigit(CellSet& d, CellSet& lone) {
  // A band's cell is the last place of its row or box when it is alone in
  // its row of a box, and that is the row's only box or the box's only row.
  for (int k = 0; k < kBands; ++k) {
    const std::uint32_t w = d[k];
    const unsigned rows = kLockTables.rowBoxes[w & kNineBits] |
                          kLockTables.rowBoxes[(w >> 9) & kNineBits] << 3 |
                          kLockTables.rowBoxes[w >> 18] << 6;
    const unsigned keep = kLockTables.locked[rows & kNineBits];
    if (keep == 0) return false;
    d[k] = w & kLockTables.bandCells[keep];
    lone[k] = d[k] & kLockTables.bandCells[(rows >> 9) & kLockTables.alone[keep]];
  }
  // A stack as a 3 x 3 matrix, bit 3 * k + t: band k's box has a place in
  // the stack's column t. Here the boxes are the matrix's lines and the
  // columns its boxes; the locking rules read the same either way round.
  std::array<std::uint32_t, kBands> columns;
  for (int k = 0; k < kBands; ++k) columns[k] = (d[k] | d[k] >> 9 | d[k] >> 18) & kNineBits;
  for (int s = 0; s < 3; ++s) {
    const int shift = 3 * s;
    const unsigned m = ((columns[0] >> shift) & 7u) | ((columns[1] >> shift) & 7u) << 3 |
                       ((columns[2] >> shift) & 7u) << 6;
    const unsigned keep = kLockTables.locked[m];
    if (keep == 0) return false;
    if (keep == m) continue;
    for (int k = 0; k < kBands; ++k) {
      const std::uint32_t dropped = (~(keep >> (3 * k)) & 7u) << shift;
      d[k] &= ~(dropped * kToThreeRows);
    }
  }

  // Columns, after the stacks' locks: a column with one place.
  std::uint32_t once = 0, twice = 0;
  for (int k = 0; k < kBands; ++k) {
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t row = (d[k] >> (9 * i)) & kNineBits;
      twice |= once & row;
      once |= row;
    }
  }
  const std::uint32_t loneColumns = (once & ~twice) * kToThreeRows;
  for (int k = 0; k < kBands; ++k) lone[k] |= d[k] & loneColumns;
  return true;
}

// 1 when a band word (27 bits) has a cell, else 0, without a branch.
constexpr std::uint32_t NonZero(std::uint32_t word) { return (word + kBandAll) >> 27; }

// Naked and hidden singles until none is left, with the locked places of
// every digit whose set changed; false on a contradiction (an open cell
// without digits, a unit without a place for a digit, or two singles that
// exclude each other). The singles found in one round are placed together:
// per digit the set of cells it goes into. The common steps run without
// branches on the sets (see NonZero).
bool Propagate(Board& b) {
  for (;;) {
    // place[d] holds the cells digit d goes into (none for the digits not
    // in `placing`).
    std::array<CellSet, kDigits> place{};
    std::uint32_t placing = 0;
    std::uint32_t toScan = b.changed;
    b.changed = 0;
    for (; toScan != 0; toScan &= toScan - 1) {
      const int d = std::countr_zero(toScan);
      const CellSet before = b.digits[d];
      if (!NarrowDigit(b.digits[d], place[d])) return false;
      std::uint32_t moved = 0, found = 0;
      for (int k = 0; k < kBands; ++k) {
        moved |= b.digits[d][k] ^ before[k];
        place[d][k] &= b.open[k];
        found |= place[d][k];
      }
      b.changed |= NonZero(moved) << d;
      placing |= NonZero(found) << d;
    }

    CellSet naked;
    std::uint32_t anyNaked = 0;
    for (int k = 0; k < kBands; ++k) {
      std::uint32_t once = 0, twice = 0;
      for (int d = 0; d < kDigits; ++d) {
        twice |= once & b.digits[d][k];
        once |= b.digits[d][k];
      }
      if ((b.open[k] & ~once) != 0) return false;
      naked[k] = b.open[k] & ~twice;
      anyNaked |= naked[k];
    }
    if (anyNaked != 0) {
      for (int d = 0; d < kDigits; ++d) {
        std::uint32_t found = 0;
        for (int k = 0; k < kBands; ++k) {
          const std::uint32_t cells = naked[k] & b.digits[d][k];
          place[d][k] |= cells;
          found |= cells;
        }
        placing |= NonZero(found) << d;
      }
    }
    if (placing == 0) {
      if (b.changed == 0) return true;
      continue;  // locked places narrowed a digit: look at it again
    }

    // The cells filled in this round, and the peers of each placing digit's
    // new cells, which lose the digit. The cells of a band-0 and band-1 set
    // are read as one 64-bit word, whose bit c is cell c, and band 2's from
    // cell 54.
    CellSet all{};
    std::uint32_t clash = 0;
    std::array<CellSet, kDigits> strike{};
    for (std::uint32_t digits = placing; digits != 0; digits &= digits - 1) {
      const int d = std::countr_zero(digits);
      CellSet& s = strike[d];
      for (int k = 0; k < kBands; ++k) {
        clash |= all[k] & place[d][k];
        all[k] |= place[d][k];
      }
      for (std::uint64_t cells = place[d][0] | std::uint64_t{place[d][1]} << 27; cells != 0;
           cells &= cells - 1) {
        const CellSet& peers = kBandTables.peers[std::countr_zero(cells)];
        for (int p = 0; p < kBands; ++p) s[p] |= peers[p];
      }
      for (std::uint32_t cells = place[d][2]; cells != 0; cells &= cells - 1) {
        const CellSet& peers = kBandTables.peers[54 + std::countr_zero(cells)];
        for (int p = 0; p < kBands; ++p) s[p] |= peers[p];
      }
    }
    // A cell wanted by two digits is a contradiction.
    if (clash != 0) return false;

    // Every digit keeps its own new cells and loses the other filled ones.
    std::uint32_t clashWithin = 0;
    for (int d = 0; d < kDigits; ++d) {
      std::uint32_t moved = 0;
      for (int k = 0; k < kBands; ++k) {
        const std::uint32_t kept = b.digits[d][k] & ~strike[d][k] & (~all[k] | place[d][k]);
        // Two of the digit's new cells see each other.
        clashWithin |= place[d][k] & ~kept;
        moved |= b.digits[d][k] ^ kept;
        b.digits[d][k] = kept;
      }
      b.changed |= NonZero(moved) << d;
    }
    if (clashWithin != 0) return false;
    for (int k = 0; k < kBands; ++k) b.open[k] &= ~all[k];
  }
}

// Counting set bits by adding neighbouring counts (the baseline x86-64
// target has no popcount instruction). NibbleCounts gives the count of each
// four bits of x in those bits (0..4); such words add up nibblewise while
// no nibble passes 15. ByteSums adds each byte's two nibbles, and such
// words add up bytewise while no byte passes 255; SumBytes totals the bytes
// of a word whose total is below 256.
constexpr std::uint64_t NibbleCounts(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  return (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
}
constexpr std::uint64_t ByteSums(std::uint64_t x) {
  return (x & 0x0F0F0F0F0F0F0F0Full) + ((x >> 4) & 0x0F0F0F0F0F0F0F0Full);
}
constexpr int SumBytes(std::uint64_t x) {
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// The cell to branch on, or -1 when no cell is open. Among the open cells
// with two digits (the usual case once singles are done), the one whose
// guesses strike the most: per digit of the cell, its open peers that hold
// the digit, each counting 1, and 3 more when that peer has two digits, as
// the guess leaves it a naked single. Without such a cell, the first open
// cell with the fewest digits.
CellIndex BranchCell(const Board& b) {
  CellSet pairs;
  for (int k = 0; k < kBands; ++k) {
    std::uint32_t one = 0, two = 0, three = 0;
    for (int d = 0; d < kDigits; ++d) {
      const std::uint32_t x = b.digits[d][k];
      three |= two & x;
      two |= one & x;
      one |= x;
    }
    pairs[k] = b.open[k] & two & ~three;
  }
  // The cells of two sets within `mask` (each set counted on its own), as
  // nibble counts: at most 4 * 3 per nibble.
  const auto count = [](const CellSet& x, const CellSet& y, const CellSet& mask) {
    return NibbleCounts((x[0] & mask[0]) | std::uint64_t{x[1] & mask[1]} << 27) +
           NibbleCounts((y[0] & mask[0]) | std::uint64_t{y[1] & mask[1]} << 27) +
           NibbleCounts((x[2] & mask[2]) | std::uint64_t{y[2] & mask[2]} << 27);
  };
  constexpr CellSet kAnywhere = {kBandAll, kBandAll, kBandAll};
  CellIndex best = -1;
  int bestScore = -1;
  for (int k = 0; k < kBands; ++k) {
    for (std::uint32_t cells = pairs[k]; cells != 0; cells &= cells - 1) {
      const int shift = std::countr_zero(cells);
      const CellIndex c = 27 * k + shift;
      const CellSet& peers = kBandTables.peers[c];
      // The cell's two digits, read without a branch per digit.
      std::uint32_t digits = 0;
      for (int d = 0; d < kDigits; ++d) digits |= ((b.digits[d][k] >> shift) & 1u) << d;
      const int pair[2] = {std::countr_zero(digits), std::countr_zero(digits & (digits - 1))};
      CellSet seen[2];
      for (int n = 0; n < 2; ++n) {
        for (int p = 0; p < kBands; ++p) seen[n][p] = b.digits[pair[n]][p] & peers[p] & b.open[p];
      }
      // At most 24 + 3 * 24 per byte; at most 2 * 20 peers, 1 + 3 each:
      // the total stays below 256.
      const int score = SumBytes(ByteSums(count(seen[0], seen[1], kAnywhere)) +
                                 3 * ByteSums(count(seen[0], seen[1], pairs)));
      if (score > bestScore) {
        best = c;
        bestScore = score;
      }
    }
  }
  if (best >= 0) return best;
  int bestCount = kDigits + 1;
  for (int k = 0; k < kBands; ++k) {
    for (std::uint32_t cells = b.open[k]; cells != 0; cells &= cells - 1) {
      const int shift = std::countr_zero(cells);
      int n = 0;
      for (int d = 0; d < kDigits; ++d) n += static_cast<int>((b.digits[d][k] >> shift) & 1u);
      if (n < bestCount) {
        best = 27 * k + shift;
        bestCount = n;
      }
    }
  }
  return best;
}

class Search {
 public:
  Search(int limit, Grid* first) : limit_(limit), first_(first) {}

  int found() const { return found_; }

  // Searches below `b`, which it may change.
  void Run(Board& b) {
    if (!Propagate(b)) return;
    const CellIndex c = BranchCell(b);
    if (c < 0) {
      if (found_++ == 0 && first_ != nullptr) Record(b);
      return;
    }
    const int band = BandOf(c);
    const int shift = c % 27;
    std::uint32_t digits = 0;
    for (int d = 0; d < kDigits; ++d) digits |= ((b.digits[d][band] >> shift) & 1u) << d;
    while (digits != 0 && found_ < limit_) {
      const int d = std::countr_zero(digits);
      digits &= digits - 1;
      if (digits == 0) {
        Place(b, d, c);
        Run(b);
      } else {
        Board next = b;
        Place(next, d, c);
        Run(next);
      }
    }
  }

 private:
  // Every cell is filled: it stands in exactly one digit's set.
  void Record(const Board& b) {
    for (CellIndex c = 0; c < kCellCount; ++c) {
      int d = 0;
      while (d < kDigits - 1 && (b.digits[d][BandOf(c)] & BitOf(c)) == 0) ++d;
      (*first_)[c] = static_cast<Digit>(d + 1);
    }
  }

  int limit_;
  Grid* first_;
  int found_ = 0;
};

}  // namespace

int CountSolutions(const Grid& givens, int limit, Grid* first) {
  if (limit < 1) return 0;
  Board b;
  for (CellSet& d : b.digits) d.fill(kBandAll);
  b.open.fill(kBandAll);
  b.changed = (1u << kDigits) - 1;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    const int v = givens[c];
    if (v == 0) continue;
    if (v < 1 || v > 9) return 0;
    // A peer given earlier with the same digit has struck it here.
    if ((b.digits[v - 1][BandOf(c)] & BitOf(c)) == 0) return 0;
    Place(b, v - 1, c);
  }
  Search search(limit, first);
  search.Run(b);
  return search.found();
}

}  // namespace gridwright
