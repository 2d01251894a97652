// Line input as the user meets it: the prompt, the echo, editing, and every refusal.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/number_entry.h"
#include "platform/output/dump_sink.h"
#include "platform/platform.h"

namespace orvelt {
namespace {

TEST(NumberEntry, JudgesWhatWasTypedForEachKind) {
  struct Case {
    const char* typed;
    EntryKind kind;
    EntryVerdict verdict;
    double value;
  };
  using K = EntryKind;
  using V = EntryVerdict;
  const Case cases[] = {
      {"", K::Integer, V::Accepted, 0},
      {"   ", K::Number, V::Accepted, 0},
      {"6", K::Integer, V::Accepted, 6},
      {" 10 ", K::Integer, V::Accepted, 10},
      {"-1", K::Integer, V::Accepted, -1},
      {"+3", K::Integer, V::Accepted, 3},
      {"2.5", K::Integer, V::Accepted, 2},     // half to even
      {"3.5", K::Integer, V::Accepted, 4},
      {"-0.5", K::Integer, V::Accepted, 0},
      {"32767", K::Integer, V::Accepted, 32767},
      {"-32768", K::Integer, V::Accepted, -32768},
      {"32768", K::Integer, V::Overflow, 0},
      {"32767.5", K::Integer, V::Overflow, 0},
      {"99999999999999999999", K::Integer, V::Overflow, 0},
      {"1e3", K::Integer, V::Accepted, 1000},
      {".5", K::Number, V::Accepted, 0.5},
      {"0.5", K::Number, V::Accepted, 0.5},
      {"-.9", K::Number, V::Accepted, -0.9},
      {"5.", K::Number, V::Accepted, 5},
      {"1.5E-1", K::Number, V::Accepted, 0.15},
      {"2d2", K::Number, V::Accepted, 200},
      {"1e39", K::Number, V::Overflow, 0},
      {"1e999", K::Number, V::Overflow, 0},
      {"1e-999", K::Number, V::Accepted, 0},
      {"abc", K::Number, V::Refused, 0},
      {"0.5x", K::Number, V::Refused, 0},     // characters after the number
      {"0.5 1", K::Number, V::Refused, 0},
      {"0,5", K::Number, V::Refused, 0},      // a comma
      {"1..2", K::Number, V::Refused, 0},
      {"-", K::Number, V::Refused, 0},
      {".", K::Number, V::Refused, 0},
      {"1e", K::Number, V::Refused, 0},
      {"e5", K::Number, V::Refused, 0},
      {"0x10", K::Integer, V::Refused, 0},
  };
  for (const Case& c : cases) {
    const Entry e = judgeEntry(c.typed, c.kind);
    EXPECT_EQ(e.verdict, c.verdict) << '"' << c.typed << '"';
    if (e.verdict != V::Accepted) continue;
    if (c.kind == K::Integer) EXPECT_EQ(e.integer, c.value) << c.typed;
    else EXPECT_EQ(e.number, static_cast<float>(c.value)) << c.typed;
  }
}

TEST(NumberEntry, TextIsTakenAsTypedButACommaIsRefused) {
  EXPECT_EQ(judgeEntry("  n  ", EntryKind::Text).text, "n");
  EXPECT_EQ(judgeEntry("", EntryKind::Text).verdict, EntryVerdict::Accepted);
  EXPECT_EQ(judgeEntry("yes, please", EntryKind::Text).verdict, EntryVerdict::Refused);
}

// A platform on a scripted backend, for calling the line input directly.
struct Rig {
  explicit Rig(std::string_view keys)
      : backend(parseKeyScript(keys), *parseTimeOfDay("12:00:00"), &sink), machine(backend) {}
  MemoryDumpSink sink;
  HeadlessBackend backend;
  Platform machine;
};

TEST(LineInput, EchoesTheTypingAfterThePromptAndMovesToTheNextRow) {
  Rig rig(R"(0.5\n)");
  rig.machine.screen.locate(8, 1);
  EXPECT_EQ(rig.machine.inputNumber("  -> beta : "), 0.5f);
  EXPECT_EQ(rig.machine.screen.textRow(8), "  -> beta : 0.5");
  EXPECT_EQ(rig.machine.screen.row(), 9);
  EXPECT_EQ(rig.machine.screen.column(), 1);
  ASSERT_EQ(rig.sink.traceLines.size(), 1u);
  EXPECT_EQ(rig.sink.traceLines[0], "pause 0001 number frames=0");
  EXPECT_EQ(rig.sink.snapshots[0].rows[7], "  -> beta :");  // the prompt, before any typing
}

TEST(LineInput, BackspaceAndEscapeEditTheEntry) {
  Rig rig(R"(0.7\b\b9\n12\e3\n)");
  rig.machine.screen.locate(1, 1);
  EXPECT_EQ(rig.machine.inputNumber("? "), 9.0f);  // "0.7", two back, "9": "09"
  EXPECT_EQ(rig.machine.screen.textRow(1), "? 09");
  EXPECT_EQ(rig.machine.inputInteger("? "), 3);  // Escape clears the whole line
  EXPECT_EQ(rig.machine.screen.textRow(2), "? 3");
}

TEST(LineInput, RefusalsSayRedoFromStartAndAskAgainOnTheNextRow) {
  Rig rig(R"(abc\n1,5\n40000\n7\n)");
  rig.machine.screen.locate(10, 1);
  EXPECT_EQ(rig.machine.inputInteger("CHOICE: "), 7);
  const Screen& s = rig.machine.screen;
  EXPECT_EQ(s.textRow(10), "CHOICE: abc");
  EXPECT_EQ(s.textRow(11), "Redo from start");
  EXPECT_EQ(s.textRow(12), "CHOICE: 1,5");
  EXPECT_EQ(s.textRow(13), "Redo from start");
  EXPECT_EQ(s.textRow(14), "CHOICE: 40000");
  EXPECT_EQ(s.textRow(15), "Overflow");
  EXPECT_EQ(s.textRow(16), "Redo from start");
  EXPECT_EQ(s.textRow(17), "CHOICE: 7");
  EXPECT_EQ(s.row(), 18);
  EXPECT_EQ(rig.sink.traceLines.size(), 4u);  // one pause for every time the prompt is shown
}

TEST(LineInput, AnEntryStopsGrowingAtTwoHundredFiftyFiveCharacters) {
  Rig rig(std::string(400, '7') + R"(\b\n)");
  rig.machine.screen.locate(1, 1);
  rig.machine.inputText("");
  const Screen& s = rig.machine.screen;
  // 254 sevens are left after the Backspace: three full rows and 14 characters.
  EXPECT_EQ(s.textRow(1), std::string(80, '7'));
  EXPECT_EQ(s.textRow(4), std::string(14, '7'));
  EXPECT_EQ(s.textRow(5), "");
}

TEST(LineInput, EditingKeepsTrackWhenTheEntryScrollsTheScreen) {
  Rig rig(std::string(85, 'x') + R"(\b\b\b\b\b\b\n)");
  rig.machine.screen.locate(30, 1);
  rig.machine.inputText("");
  // The 81st character scrolled the screen; Backspace went back up into the row above, where
  // Enter then ends the line without a second scroll.
  const Screen& s = rig.machine.screen;
  EXPECT_EQ(s.scrollCount(), 1u);
  EXPECT_EQ(s.textRow(29), std::string(79, 'x'));
  EXPECT_EQ(s.textRow(30), "");
  EXPECT_EQ(s.row(), 30);
}

TEST(LineInput, ArrowsAndFunctionKeysDoNotEditAndCannotCrashIt) {
  Rig rig("");
  rig.machine.keyboard.press(keys::scanCode(keys::kScanF1));
  rig.machine.keyboard.press("4");
  rig.machine.keyboard.press(std::string(keys::kLeft));  // once something is typed, the arrows do not go back either
  rig.machine.keyboard.press(keys::kEnter);
  rig.machine.screen.locate(1, 1);
  EXPECT_EQ(rig.machine.inputInteger("> "), 4);
}

// Control keys other than Enter, Backspace and Escape (the rest of C0, DEL, C1) and characters
// the font has no glyph for are neither echoed, stored, counted nor dumped.
TEST(LineInput, KeysTheFontCannotShowAreAsIfNotPressed) {
  std::string invisible;
  for (const char* key : {"\x01", "\t", "\x1f", "\x7f", "\u0080", "\u0085", "\u009f", "\u0100", "€", "\u2028", "😀"})
    invisible += key;
  Rig rig("1" + invisible + "2\\n" + std::string(254, '7') + invisible + "89\\n");
  rig.machine.screen.locate(1, 1);
  EXPECT_EQ(rig.machine.inputText("? "), "12");
  EXPECT_EQ(rig.machine.screen.textRow(1), "? 12");
  EXPECT_EQ(rig.machine.screen.row(), 2);
  // The 255 characters an entry holds are counted without them: the 255th is the 8.
  EXPECT_EQ(rig.machine.inputText(""), std::string(254, '7') + "8");
  EXPECT_THROW(rig.machine.inputText("? "), InputEnded);
  ASSERT_EQ(rig.sink.snapshots.size(), 3u);
  EXPECT_EQ(rig.sink.snapshots[1].rows[0], "? 12");  // the dump shows what the screen shows
  // Keys that reach the buffer as raw text, as a window system may send them, are no different.
  rig.machine.keyboard.press("\x85\x9f");
  rig.machine.keyboard.press("a\x02" "b");
  rig.machine.keyboard.press(keys::kEnter);
  rig.machine.screen.locate(20, 1);
  EXPECT_EQ(rig.machine.inputText(""), "ab");
}

}  // namespace
}  // namespace orvelt
