// The puzzle record: its exact text, the round trip, and the faults a
// reader must name instead of building a record.
#include "making/puzzle_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "making/makers.h"
#include "making/random_source.h"
#include "tests/making/grid_checks.h"

namespace gridwright {
namespace {

using checks::GridFromText;
using checks::kCompleteGrid;

// Every row and column holds each digit once, but the boxes do not.
const char kLatinSquare[] =
    "123456789234567891345678912456789123567891234678912345789123456891234567912345678";

// Joins the 81 characters with commas, for example "123…" becomes "1,2,3,…", which gives the 81
// digit numbers of a record.
std::string Digits(const std::string& grid) {
  std::string text;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (c > 0) text += ',';
    text += grid[c];
  }
  return text;
}

PuzzleRecord Record(const char* grid, std::vector<CellIndex> givenCells) {
  PuzzleRecord record;
  record.grid = GridFromText(grid);
  for (CellIndex c : givenCells) record.givens[c] = true;
  return record;
}

// Splits at every comma and keeps empty pieces: "" gives one empty string, and "5," gives "5" and
// "". On the last piece, find returns npos, so substr takes the rest of the text.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> numbers;
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = text.find(',', start);
    numbers.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return numbers;
    start = comma + 1;
  }
}

// Inverse of Split: Join(Split(t)) returns t for any text, empty pieces included.
std::string Join(const std::vector<std::string>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? "," : "") + numbers[i];
  return text;
}

// A valid record with three givens: 85 numbers.
const std::string kValid = Digits(kCompleteGrid) + ",3,0,40,80";

// kValid with number `position` (1 for the first) replaced by `number`.
std::string WithNumber(int position, const std::string& number) {
  // Position is counted from 1 over kValid's 85 numbers, so 82 is the count and 83 to 85 are the
  // given cells; WithNumber(82, "03") changes only the count.
  std::vector<std::string> numbers = Split(kValid);
  numbers[position - 1] = number;
  return Join(numbers);
}

// ASSERT stops before value() is read from a failed parse and prints the reader's error text.
void ExpectRoundTrip(const PuzzleRecord& record) {
  const ParseResult<PuzzleRecord> read = ReadPuzzleRecord(WritePuzzleRecord(record));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().grid, record.grid);
  EXPECT_EQ(read.value().givens, record.givens);
}

// The layout is the 81 digits, then the number of givens, then the given cells in ascending order.
TEST(PuzzleRecord, WritesDigitsCountAndGivenCells) {
  EXPECT_EQ(WritePuzzleRecord(Record(kCompleteGrid, {0, 40, 80})), kValid);
  ExpectRoundTrip(Record(kCompleteGrid, {0, 40, 80}));
}

TEST(PuzzleRecord, NoGivensEndsWithTheCount) {
  const std::string text = WritePuzzleRecord(Record(kCompleteGrid, {}));
  EXPECT_EQ(text, Digits(kCompleteGrid) + ",0");
  // 82 numbers: 81 digits and the count 0, with no given cells after it.
  EXPECT_EQ(Split(text).size(), 82u);
  ExpectRoundTrip(Record(kCompleteGrid, {}));
}

TEST(PuzzleRecord, AllCellsGiven) {
  PuzzleRecord record = Record(kCompleteGrid, {});
  record.givens.fill(true);
  const std::vector<std::string> numbers = Split(WritePuzzleRecord(record));
  // 163 is 81 digits, the count and 81 cells; index 81 holds the count, 82 the first cell (0) and
  // 162 the last (80).
  ASSERT_EQ(numbers.size(), 163u);
  EXPECT_EQ(numbers[81], "81");
  EXPECT_EQ(numbers[82], "0");
  EXPECT_EQ(numbers[162], "80");
  ExpectRoundTrip(record);
}

TEST(PuzzleRecord, MadePuzzleRoundTrips) {
  PuzzleRecord record;
  SolveState s;
  RandomSource random = RandomSource::Replay(5);
  PuzzleOptions options;
  options.level = Level::kModerate;
  // Moderate with default symmetry keeps 27 givens, so the record has 82 + 27 = 109 numbers.
  record.givens = MakePuzzle(options, s, random);
  record.grid = s.grid;
  const std::vector<std::string> numbers = Split(WritePuzzleRecord(record));
  ASSERT_EQ(numbers.size(), 109u);
  EXPECT_EQ(numbers[81], "27");
  ExpectRoundTrip(record);
}

// fault names the case and the test; message is the exact error text the reader must return.
struct BadRecord {
  const char* fault;
  std::string text;
  std::string message;
};

// Makes a failing case print as its fault name rather than as raw bytes.
void PrintTo(const BadRecord& bad, std::ostream* os) { *os << bad.fault; }

class MalformedRecordTest : public ::testing::TestWithParam<BadRecord> {};

TEST_P(MalformedRecordTest, NamesTheFaultAndWhere) {
  const ParseResult<PuzzleRecord> read = ReadPuzzleRecord(GetParam().text);
  ASSERT_FALSE(read.ok());
  // The match is exact, so any change to the reader's wording must be made in these expected
  // messages as well.
  EXPECT_EQ(read.error(), GetParam().message);
}

// Thirty digits; the expected messages quote only its first 12 characters followed by "...".
const std::string kHuge = "123456789012345678901234567890";

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedRecordTest,
    ::testing::Values(
        // Syntax of one number.
        BadRecord{"empty text", "", "empty record"},
        BadRecord{"lone comma", ",", "number 1 is empty"},
        BadRecord{"leading comma", "," + kValid, "number 1 is empty"},
        BadRecord{"empty field", WithNumber(5, ""), "number 5 is empty"},
        BadRecord{"trailing comma", kValid + ",", "trailing comma after number 85"},
        BadRecord{"blank before", WithNumber(5, " 5"), "blank in number 5"},
        BadRecord{"blank after", WithNumber(85, "80 "), "blank in number 85"},
        BadRecord{"tab", WithNumber(2, "\t2"), "blank in number 2"},
        BadRecord{"line end", kValid + "\n", "line end in number 85"},
        BadRecord{"carriage return", kValid + "\r\n", "line end in number 85"},
        BadRecord{"plus sign", WithNumber(3, "+3"), "sign in number 3"},
        BadRecord{"minus sign", WithNumber(82, "-3"), "sign in number 82"},
        BadRecord{"letter", WithNumber(3, "3a"), "bad character 'a' in number 3"},
        BadRecord{"control character", WithNumber(3, "\x01"),
                  "bad character byte 0x01 in number 3"},
        BadRecord{"leading zero digit", WithNumber(3, "03"), "leading zero in number 3"},
        BadRecord{"leading zero count", WithNumber(82, "03"), "leading zero in number 82"},
        BadRecord{"double zero index", WithNumber(83, "00"), "leading zero in number 83"},
        // Counts.
        BadRecord{"one number", "5",
                  "expected at least 82 numbers (81 digits and the count of givens), found 1"},
        BadRecord{"no count", Digits(kCompleteGrid),
                  "expected at least 82 numbers (81 digits and the count of givens), found 81"},
        BadRecord{"too few indexes", Digits(kCompleteGrid) + ",3,0,40",
                  "expected 85 numbers for 3 givens, found 84"},
        BadRecord{"too many indexes", Digits(kCompleteGrid) + ",2,0,40,80",
                  "expected 84 numbers for 2 givens, found 85"},
        BadRecord{"indexes after zero", Digits(kCompleteGrid) + ",0,40",
                  "expected 82 numbers for 0 givens, found 83"},
        // Ranges.
        BadRecord{"digit zero", WithNumber(5, "0"), "number 5 (cell 4) is \"0\", not 1 to 9"},
        BadRecord{"digit ten", WithNumber(81, "10"), "number 81 (cell 80) is \"10\", not 1 to 9"},
        BadRecord{"huge digit", WithNumber(1, kHuge),
                  "number 1 (cell 0) is \"123456789012...\", not 1 to 9"},
        BadRecord{"count too big", WithNumber(82, "82"),
                  "number 82 (count of givens) is \"82\", not 0 to 81"},
        BadRecord{"huge count", WithNumber(82, kHuge),
                  "number 82 (count of givens) is \"123456789012...\", not 0 to 81"},
        BadRecord{"index too big", WithNumber(85, "81"),
                  "number 85 (a given cell) is \"81\", not 0 to 80"},
        BadRecord{"huge index", WithNumber(83, kHuge),
                  "number 83 (a given cell) is \"123456789012...\", not 0 to 80"},
        // Order of the given cells.
        BadRecord{"descending", Digits(kCompleteGrid) + ",3,0,80,40",
                  "number 85 (given cell 40) is not above the one before (80)"},
        BadRecord{"repeated", Digits(kCompleteGrid) + ",3,0,40,40",
                  "number 85 repeats given cell 40"},
        // The Sudoku rule.
        BadRecord{"row repeat", WithNumber(1, "2"), "digit 2 twice in a row: cells 0 and 1"},
        BadRecord{"column repeat", Digits("21" + std::string(kCompleteGrid + 2)) + ",0",
                  "digit 2 twice in a column: cells 0 and 27"},
        BadRecord{"box repeat", Digits(kLatinSquare) + ",0",
                  "digit 2 twice in a box: cells 1 and 9"}),
    [](const ::testing::TestParamInfo<BadRecord>& info) {
      // Turns the fault into a test name by replacing spaces with underscores, so "lone comma"
      // becomes "lone_comma", since gtest names allow only letters, digits and underscores.
      std::string name;
      for (const char* p = info.param.fault; *p != '\0'; ++p) name += *p == ' ' ? '_' : *p;
      return name;
    });

}  // namespace
}  // namespace gridwright
