// The key buffer and the two ways the program reads it: without waiting, and waiting for a press.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

namespace orvelt {
namespace {

TEST(Keyboard, KeepsTheOldestFifteenKeysInOrder) {
  Keyboard k;
  for (char c = 'a'; c <= 'z'; ++c) k.press(std::string(1, c));
  EXPECT_EQ(k.size(), Keyboard::kCapacity);
  EXPECT_EQ(k.take(), "a");
  EXPECT_EQ(k.take(), "b");
  EXPECT_EQ(k.presses(), 26u);
}

TEST(Keyboard, ReadKeyNeverWaitsAndGivesScanCodesAsTwoCharacters) {
  HeadlessBackend backend({}, 0, nullptr);
  Platform p(backend);
  p.keyboard.press(keys::scanCode(keys::kScanHome));
  const std::string key = p.readKey();
  ASSERT_EQ(key.size(), 2u);
  EXPECT_EQ(key[0], '\0');
  EXPECT_EQ(key[1], keys::kScanHome);
  p.keyboard.press("q");
  EXPECT_EQ(p.readKey(), "q");
}

TEST(Keyboard, WaitingForAPressReturnsOnTheNextPressEvenWithKeysWaitingAndRemovesNone) {
  HeadlessBackend backend(parseKeyScript("b{shift}"), 0, nullptr);
  Platform p(backend);
  p.keyboard.press("a");  // already waiting
  p.waitForKeyPress();    // returns on "b"
  EXPECT_EQ(p.keyboard.size(), 2u);
  p.waitForKeyPress();    // Shift is a press too, with no character
  EXPECT_EQ(p.keyboard.size(), 2u);
  EXPECT_EQ(p.takeKey(), "a");
  EXPECT_THROW(p.waitForKeyPress(), InputEnded);
}

}  // namespace
}  // namespace orvelt
