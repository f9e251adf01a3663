// Writing and reading the one-line puzzle record.
//
// Reading runs in three passes over the text and builds nothing until all
// of them pass: the syntax of every number, then the counts and ranges, then
// the Sudoku rule on the grid. Numbers are named in messages by their
// position in the record, 1 for the first; cells by their CellIndex.

#include "making/puzzle_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/byte_text.h"
#include "engine/grid_rules.h"

namespace gridwright {

namespace {

constexpr int kCountPosition = kCellCount + 1;  // N, the number of givens
// Any number above this is out of every range; parsing saturates here, so
// no number of digits can overflow.
constexpr std::int64_t kSaturated = 1'000'000;

std::string Position(std::size_t index) { return "number " + std::to_string(index + 1); }

// Quotes a number's text for a message, cut short when it is long.
std::string Quoted(std::string_view field) {
  constexpr std::size_t kShown = 12;
  std::string quoted = "\"";
  quoted.append(field.substr(0, kShown));
  if (field.size() > kShown) quoted += "...";
  quoted += '"';
  return quoted;
}

// The fault of one comma-separated field, or "" when it is a well-formed
// decimal number. `last` is true for the field after the last comma.
std::string FieldFault(std::string_view field, std::size_t index, bool last) {
  if (field.empty()) {
    if (last && index > 0) return "trailing comma after " + Position(index - 1);
    return Position(index) + " is empty";
  }
  for (char ch : field) {
    if (ch >= '0' && ch <= '9') continue;
    if (ch == '\n' || ch == '\r') return "line end in " + Position(index);
    if (ch == ' ' || ch == '\t') return "blank in " + Position(index);
    if (ch == '+' || ch == '-') return "sign in " + Position(index);
    return "bad character " + DescribeByte(ch) + " in " + Position(index);
  }
  if (field.size() > 1 && field.front() == '0') return "leading zero in " + Position(index);
  return {};
}

std::int64_t FieldValue(std::string_view field) {
  std::int64_t value = 0;
  for (char ch : field) {
    value = value * 10 + (ch - '0');
    if (value >= kSaturated) return kSaturated;
  }
  return value;
}

std::string RangeFault(std::string_view field, std::size_t index, const std::string& what, int lo,
                       int hi) {
  return Position(index) + " (" + what + ") is " + Quoted(field) + ", not " + std::to_string(lo) +
         " to " + std::to_string(hi);
}

// The first repeated digit of a complete grid, row by row, then column by
// column, then box by box; "" when every unit holds each digit once.
std::string RuleFault(const Grid& grid) {
  const std::optional<Repeat> repeat = FindRepeat(grid);
  if (!repeat) return {};
  return "digit " + std::to_string(repeat->digit) + " twice in a " + std::string(repeat->unit) +
         ": cells " + std::to_string(repeat->first) + " and " + std::to_string(repeat->second);
}

}  // namespace

std::string WritePuzzleRecord(const PuzzleRecord& record) {
  std::string text;
  text.reserve(2 * kCellCount + 4 * kCellCount);
  for (CellIndex c = 0; c < kCellCount; ++c) {
    text += std::to_string(record.grid[c]);
    text += ',';
  }
  int givenCount = 0;
  for (bool given : record.givens) givenCount += given ? 1 : 0;
  text += std::to_string(givenCount);
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (!record.givens[c]) continue;
    text += ',';
    text += std::to_string(c);
  }
  return text;
}

ParseResult<PuzzleRecord> ReadPuzzleRecord(std::string_view text) {
  using Result = ParseResult<PuzzleRecord>;
  if (text.empty()) return Result::Fail("empty record");

  // Syntax of every number.
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const bool last = comma == std::string_view::npos;
    const std::string_view field =
        text.substr(start, last ? std::string_view::npos : comma - start);
    std::string fault = FieldFault(field, fields.size(), last);
    if (!fault.empty()) return Result::Fail(std::move(fault));
    fields.push_back(field);
    if (last) break;
    start = comma + 1;
  }

  // Counts and ranges.
  if (fields.size() < static_cast<std::size_t>(kCountPosition)) {
    return Result::Fail("expected at least 82 numbers (81 digits and the count of givens), found " +
                        std::to_string(fields.size()));
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(kCellCount); ++i) {
    const std::int64_t d = FieldValue(fields[i]);
    if (d < 1 || d > 9) {
      return Result::Fail(RangeFault(fields[i], i, "cell " + std::to_string(i), 1, 9));
    }
  }
  const std::size_t countIndex = kCountPosition - 1;
  const std::int64_t givenCount = FieldValue(fields[countIndex]);
  if (givenCount > kCellCount) {
    return Result::Fail(RangeFault(fields[countIndex], countIndex, "count of givens", 0, 81));
  }
  const std::size_t expected = kCountPosition + static_cast<std::size_t>(givenCount);
  if (fields.size() != expected) {
    return Result::Fail("expected " + std::to_string(expected) + " numbers for " +
                        std::to_string(givenCount) + " givens, found " +
                        std::to_string(fields.size()));
  }
  std::int64_t previous = -1;
  for (std::size_t i = kCountPosition; i < expected; ++i) {
    const std::int64_t c = FieldValue(fields[i]);
    if (c > kCellCount - 1) {
      return Result::Fail(RangeFault(fields[i], i, "a given cell", 0, 80));
    }
    if (c == previous) {
      return Result::Fail(Position(i) + " repeats given cell " + std::to_string(c));
    }
    if (c < previous) {
      return Result::Fail(Position(i) + " (given cell " + std::to_string(c) +
                          ") is not above the one before (" + std::to_string(previous) + ")");
    }
    previous = c;
  }

  // The Sudoku rule.
  PuzzleRecord record;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    record.grid[c] = static_cast<Digit>(FieldValue(fields[c]));
  }
  std::string fault = RuleFault(record.grid);
  if (!fault.empty()) return Result::Fail(std::move(fault));
  for (std::size_t i = kCountPosition; i < expected; ++i) {
    record.givens[FieldValue(fields[i])] = true;
  }
  return Result::Ok(record);
}

}  // namespace gridwright
