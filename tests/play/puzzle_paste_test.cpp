// Reading a pasted puzzle: the forms it may take, and each kind of text
// that is no puzzle with the sentence that says why.
#include "play/puzzle_paste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace gridwright {
namespace {

// Project Euler's first grid and its solution.
const std::string kLine =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const std::string kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

std::string Cells(const Grid& grid) {
  std::string cells;
  for (const Digit d : grid) cells += d == 0 ? '.' : static_cast<char>('0' + d);
  return cells;
}

std::string Dotted(std::string line) {
  std::replace(line.begin(), line.end(), '0', '.');
  return line;
}

// The same puzzle drawn in nine lines with box rules.
std::string Drawn(const std::string& line) {
  std::string drawn;
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) drawn += "------+-------+------\r\n";
    for (int c = 0; c < 9; ++c) {
      if (c == 3 || c == 6) drawn += "| ";
      drawn += line[r * 9 + c] == '0' ? '.' : line[r * 9 + c];
      drawn += ' ';
    }
    drawn += "\n";
  }
  return drawn;
}

// A record of kSolution with givens at the non-zero cells of kLine.
std::string Record() {
  std::string record;
  for (char d : kSolution) {
    record += d;
    record += ',';
  }
  std::string givens;
  int n = 0;
  for (int i = 0; i < 81; ++i)
    if (kLine[i] != '0') {
      givens += ',';
      givens += std::to_string(i);
      ++n;
    }
  return record.append(std::to_string(n)).append(givens);
}

TEST(PuzzlePasteTest, PuzzlesReadInEveryForm) {
  const std::string expected = Dotted(kLine);
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"one line with '0'", kLine},
      {"one line with '.'", Dotted(kLine)},
      {"with a line end and blanks around", std::string("  ").append(kLine).append("\r\n")},
      {"nine lines with separators", Drawn(kLine)},
      {"a puzzle record", Record()},
      {"a puzzle record with a line end", Record().append("\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult<Grid> puzzle = ReadPastedPuzzle(QString::fromStdString(c.text));
    ASSERT_TRUE(puzzle.ok()) << puzzle.error();
    EXPECT_EQ(Cells(puzzle.value()), expected);
  }
}

TEST(PuzzlePasteTest, TextThatIsNoPuzzleSaysWhy) {
  std::string clash = kLine;
  clash[1] = '3';  // beside the 3 of cell 2
  std::string columnClash = kLine;
  columnClash[0] = '9';  // above the 9 of cell 9 (also in its box, found first by column)
  std::string boxClash = kLine;
  boxClash[19] = '3';                                   // cell 2's box, another row and column
  const std::string badRecord = Record().append(",5");  // one number too many
  std::string noGivens;
  for (char d : kSolution) {
    noGivens += d;
    noGivens += ',';
  }
  noGivens += "0";
  struct Case {
    const char* name;
    QString text;
    const char* message;
  };
  const Case cases[] = {
      {"empty", QString(), "No text to paste."},
      {"blanks only", QStringLiteral(" \n\t"), "No text to paste."},
      {"80 cells", QString::fromStdString(kLine.substr(1)), "Found 80 cells, not 81."},
      {"82 cells", QString::fromStdString(kLine) + u'1', "Found 82 cells, not 81."},
      {"a letter", QStringLiteral("x") + QString::fromStdString(kLine.substr(1)),
       "\"x\" is not a cell."},
      {"a non-ASCII letter", QStringLiteral("\u00e9") + QString::fromStdString(kLine.substr(1)),
       "\"\u00e9\" is not a cell."},
      {"a control character", QStringLiteral("\a") + QString::fromStdString(kLine.substr(1)),
       "Stray control character."},
      {"no digits", QString(81, u'.'), "No digits to paste."},
      {"two 3s in a row", QString::fromStdString(clash), "Two 3s in row 1."},
      {"two 9s in a column", QString::fromStdString(columnClash), "Two 9s in column 1."},
      {"two 3s in a box", QString::fromStdString(boxClash), "Two 3s in box 1."},
      {"an invalid record", QString::fromStdString(badRecord), "Bad puzzle record."},
      {"a record with no givens", QString::fromStdString(noGivens), "No digits to paste."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult<Grid> puzzle = ReadPastedPuzzle(c.text);
    ASSERT_FALSE(puzzle.ok());
    EXPECT_EQ(puzzle.error(), c.message);
  }
}

}  // namespace
}  // namespace gridwright
