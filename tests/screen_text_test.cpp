// The text grid over the pixels: positions, wrapping, scrolling, erasing and the Latin-1 glyphs.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace orvelt {
namespace {

// Turns a text position counted from 1 into its 8 by 16 block of pixels. One pixel of the colour
// is enough.
bool cellHasInk(const Screen& s, int row, int column, int color) {
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x)
      if (s.pixel(x, y) == color) return true;
  return false;
}

TEST(ScreenText, PrintsAtThePositionInTheColourAndEndsTheLine) {
  Screen s;
  s.locate(3, 15);
  s.setTextColor(11);
  s.print("ct'", true);
  EXPECT_EQ(s.textRow(3), std::string(14, ' ') + "ct'");
  EXPECT_EQ(s.cell(3, 15).color, 11);
  EXPECT_TRUE(cellHasInk(s, 3, 15, 11));
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 1);
  s.locate(10, 5);
  s.print("ab", false);
  s.print("c", false);
  EXPECT_EQ(s.textRow(10), "    abc");
  // "abc" began in column 5 and left the cursor in column 8, so the next letter follows seven
  // blanks.
  s.locateRow(12);  // a row alone keeps the column
  s.print("d", true);
  EXPECT_EQ(s.textRow(12), std::string(7, ' ') + "d");
}

TEST(ScreenText, EachCellIsFilledSoThatBlanksAndColourZeroErase) {
  Screen s;
  s.line(0, 0, 639, 15, 4);  // graphics under row 1
  s.locate(1, 1);
  s.print(std::string(80, ' '), true);
  // The division follows the line to within a pixel. That is close enough, as the 80 blanks must
  // have cleared every pixel of row 1.
  for (int x = 0; x < 640; ++x) EXPECT_EQ(s.pixel(x, x * 15 / 639), 0);
  s.locate(2, 1);
  s.setTextColor(14);
  s.print("Caption", true);
  s.locate(2, 1);
  s.setTextColor(0);
  s.print("Caption", true);
  EXPECT_EQ(s.textRow(2), "");  // printed in colour 0: gone from the dump too
  EXPECT_FALSE(cellHasInk(s, 2, 1, 14));
}

// The wrap waits for an 81st character. If it came right after the 80th, ending the line would
// skip row 6 and "next" would stand on row 7.
TEST(ScreenText, WrapsPastColumnEightyAndAFullLineTakesOneRow) {
  Screen s;
  s.locate(5, 1);
  s.print(std::string(80, 'a'), true);
  s.print("next", true);
  EXPECT_EQ(s.textRow(5), std::string(80, 'a'));
  EXPECT_EQ(s.textRow(6), "next");
  // Two characters fit in columns 79 and 80; the rest goes on in column 1 of the next row.
  s.locate(8, 79);
  s.print("wxyz", true);
  EXPECT_EQ(s.textRow(8), std::string(78, ' ') + "wx");
  EXPECT_EQ(s.textRow(9), "yz");
}

TEST(ScreenText, PrintingPastRowThirtyScrollsPixelsAndGridUpOneRow) {
  Screen s;
  s.locate(1, 1);
  s.print("top", true);
  s.locate(30, 1);
  // Printed without ending the line, so the cursor is still on row 30 and it is newLine() that
  // scrolls.
  s.print("bottom", false);
  s.point(100, 470, 9);  // a pixel in the last text row
  s.newLine();
  EXPECT_EQ(s.textRow(1), "");
  EXPECT_EQ(s.textRow(29), "bottom");
  EXPECT_EQ(s.textRow(30), "");
  // A scroll moves everything up by one text row of 16 pixels: 470 - 16 = 454. The row that comes
  // free at the bottom is blank.
  EXPECT_EQ(s.pixel(100, 454), 9);
  EXPECT_EQ(s.pixel(100, 470), 0);
  EXPECT_EQ(s.row(), 30);
  EXPECT_EQ(s.scrollCount(), 1u);
}

TEST(ScreenText, AccentedLettersHaveGlyphsOfTheirOwn) {
  Screen s;
  s.locate(1, 1);
  s.print("eèë", true);
  EXPECT_EQ(s.textRow(1), "eèë");
  // Column 2, although the letter takes two bytes: the grid counts characters.
  EXPECT_EQ(s.cell(1, 2).character, U'è');
  // Draws a cell of row 1 as 128 marks, so that two glyphs can be compared as strings whatever
  // their colour.
  const auto glyphPixels = [&](int column) {
    std::string bits;
    for (int y = 0; y < 16; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x) bits += s.pixel(x, y) ? '#' : '.';
    return bits;
  };
  EXPECT_NE(glyphPixels(1), glyphPixels(2));
  EXPECT_NE(glyphPixels(2), glyphPixels(3));
  // A blank cell would also differ from its neighbours, so the glyph must have ink of its own.
  EXPECT_NE(glyphPixels(2).find('#'), std::string::npos);
}

TEST(ScreenText, PositionsOutsideTheGridAreKeptOnIt) {
  Screen s;
  s.locate(0, 0);
  EXPECT_EQ(s.row(), 1);
  // Too large a position goes to the last row and column, just as row 0 became row 1.
  s.locate(99, 99);
  EXPECT_EQ(s.row(), 30);
  EXPECT_EQ(s.column(), 80);
}

}  // namespace
}  // namespace orvelt
