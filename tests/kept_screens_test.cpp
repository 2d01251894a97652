// What going back keeps of the run: screens packed into a few kilobytes and given back exactly,
// and the limit on what is kept, counted from what the packed screens really take.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/packed_screen.h"
#include "platform/platform.h"
#include "platform/user_message.h"
#include "platform/wait_pictures.h"
#include "shell/steering.h"
#include "support/sanitizer_memory.h"

namespace orvelt::testing {
namespace {

// A screen with something of everything: lines of all sixteen colours (runs short and long),
// a circle, a filled box, text that wraps and scrolls, a window and a cursor of its own.
Screen Busy() {
  Screen s;
  for (int color = 0; color < 16; ++color) s.line(0, static_cast<float>(color * 7), 639, static_cast<float>(479 - color * 5), color);
  s.filledBox(100, 100, 300, 140, 13);
  s.circle(320, 240, 77, 14);
  s.setTextColor(11);
  for (int row = 0; row < 33; ++row) s.print("Row " + std::to_string(row) + " of a text that runs on past the end of its line, so it wraps");
  s.setWindow(-10, -5, 10, 5);
  s.point(1.5f, -2.25f, 9);
  s.locate(12, 34);
  s.setTextColor(6);
  return s;
}

void ExpectSame(const Screen& a, const Screen& b) {
  EXPECT_TRUE(a.pixels() == b.pixels());
  for (int row = 1; row <= kTextRows; ++row)
    for (int column = 1; column <= kTextColumns; ++column) {
      EXPECT_EQ(a.cell(row, column).character, b.cell(row, column).character) << row << "," << column;
      EXPECT_EQ(a.cell(row, column).color, b.cell(row, column).color) << row << "," << column;
    }
  EXPECT_TRUE(a.showsSameAs(b));
  EXPECT_EQ(a.scrollCount(), b.scrollCount());
  EXPECT_EQ(a.clearCount(), b.clearCount());
  EXPECT_EQ(a.wrapCount(), b.wrapCount());
}

TEST(PackedScreen, GivesBackTheScreenItWasMadeFromInAFewKilobytes) {
  const Screen busy = Busy();
  const PackedScreen packed(busy);
  EXPECT_LT(packed.bytes(), sizeof(Screen) / 4);
  Screen other;
  other.filledBox(0, 0, 639, 479, 4);
  other.print("something else");
  const std::uint64_t version = other.version();
  packed.restoreInto(other);
  ExpectSame(other, busy);
  EXPECT_GT(other.version(), version);  // shown anew
  // Going on from the restored screen goes on as from the screen itself.
  Screen original = busy;
  for (Screen* s : {&original, &other}) {
    s->lineTo(3, 4, 12);
    s->print("and then");
  }
  ExpectSame(other, original);
}

TEST(PackedScreen, ScreensThatDifferInOnePixelOrOneCellAreNotTheSame) {
  const Screen busy = Busy();
  Screen pixel = busy, cell = busy;
  pixel.point(7, 3, 2);
  cell.print("x", false);
  EXPECT_TRUE(PackedScreen(busy).showsSameAs(PackedScreen(Screen(busy))));
  EXPECT_FALSE(PackedScreen(busy).showsSameAs(PackedScreen(pixel)));
  EXPECT_FALSE(PackedScreen(busy).showsSameAs(PackedScreen(cell)));
}

TEST(PackedScreen, DrawingUnseenSetsNoPixelButMovesTheCursorAsEver) {
  Screen seen = Busy(), unseen = Busy();
  unseen.drawUnseen(true);
  for (Screen* s : {&seen, &unseen}) {
    s->line(-10, -5, 10, 5, 15);
    s->circle(0, 0, 3, 10);
    s->filledBox(-2, -2, 2, 2, 1);
    for (int k = 0; k < 40; ++k) s->print("scrolling on " + std::to_string(k));
  }
  EXPECT_TRUE(unseen.pixels() == Busy().pixels());
  EXPECT_EQ(unseen.row(), seen.row());
  EXPECT_EQ(unseen.column(), seen.column());
  EXPECT_EQ(unseen.scrollCount(), seen.scrollCount());
  EXPECT_EQ(unseen.textRow(20), seen.textRow(20));
  // Restoring a screen kept earlier does not end drawing unseen; only the flag does.
  unseen.restore(Busy());
  EXPECT_TRUE(unseen.drawsUnseen());
}

// A screen full of text of its own for each `n`: tens of kilobytes packed.
Screen TextFull(std::size_t n) {
  Screen s;
  for (int row = 1; row <= kTextRows; ++row) {
    s.locate(row, 1);
    std::string text;
    for (int column = 0; column < kTextColumns - 1; ++column)
      text += static_cast<char>('!' + (n * 7 + static_cast<std::size_t>(row * 31 + column * column)) % 90);
    s.setTextColor(1 + static_cast<int>((n + static_cast<std::size_t>(row)) % 15));
    s.print(text, false);
  }
  s.locate(1, 1);
  s.print("screen " + std::to_string(n), false);
  return s;
}

TEST(WaitPictures, KeepTheLatestWithinTheirBudgetAndAScreenShownAtManyWaitsOnce) {
  WaitPictures pictures;
  const Screen menu = TextFull(0);
  for (std::size_t wait = 0; wait < 50; ++wait) pictures.keep(wait, menu);
  EXPECT_LT(pictures.keptBytes(), 2 * PackedScreen(menu).bytes() + 4096) << "the menu kept once";
  std::size_t wait = 50;
  for (; pictures.at(0); ++wait) {
    ASSERT_LT(wait, 5000u) << "the budget never let the oldest go";
    pictures.keep(wait, TextFull(wait));
  }
  EXPECT_LE(pictures.keptBytes(), WaitPictures::kBudgetBytes + wait * 16);
  // The latest are kept and give back their screens exactly; one let go is not kept again.
  Screen shown;
  ASSERT_TRUE(pictures.at(wait - 1));
  pictures.at(wait - 1)->restoreInto(shown);
  ExpectSame(shown, TextFull(wait - 1));
  pictures.keep(0, menu);
  EXPECT_FALSE(pictures.at(0));
  // Going back before the latest forgets them, and their bytes with them.
  const std::size_t before = pictures.keptBytes();
  pictures.forgetFrom(wait - 10);
  EXPECT_FALSE(pictures.at(wait - 1));
  EXPECT_TRUE(pictures.at(wait - 11));
  EXPECT_LT(pictures.keptBytes(), before - 9 * PackedScreen(TextFull(wait - 1)).bytes() / 2);
}

TEST(KeptForGoingBack, StopsAtItsLimitCountedFromWhatThePackedScreensTake) {
#ifdef ORVELT_MEMORY_IS_THE_SANITIZERS
  // Thousands of packed screens to reach the limit: minutes under the sanitizer, which checks
  // nothing here that the plain build does not.
  GTEST_SKIP() << "the limit is the program's count; under AddressSanitizer it takes minutes";
#endif
  HeadlessBackend backend(parseKeyScript(""), 0, nullptr);
  Platform machine(backend);
  installPlatform(&machine);
  LessonSteering steering;
  // Each pass begins with a screen full of text of its own: a few tens of kilobytes packed.
  std::size_t passes = 0;
  try {
    for (; passes < 20000; ++passes) {
      machine.screen.restore(TextFull(passes));
      steering.passBegins();
    }
    ADD_FAILURE() << "no limit after " << passes << " passes";
  } catch (const MessageError& e) {
    EXPECT_EQ(e.message().id, MessageId::TooLongToKeep);
    EXPECT_EQ(e.message().words, std::vector<std::string>{std::to_string(Platform::kKeptLimitMiB)});
    // The limit is what the packed screens take: many more passes than whole screens would allow.
    EXPECT_GT(passes, (Platform::kKeptLimitMiB << 20) / sizeof(Screen) * 2);
  }
  installPlatform(nullptr);
}

}  // namespace
}  // namespace orvelt::testing
