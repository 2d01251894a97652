#include <gtest/gtest.h>

#include "platform/headless/key_script.h"
#include "platform/keyboard.h"

namespace orvelt {
namespace {

TEST(KeyScript, ReadsKeysEscapesAndTokens) {
  const auto steps = parseKeyScript("a\\n\\b\\e\\\\è{shift}{frames 12}x{shot}\r\n\n");
  ASSERT_EQ(steps.size(), 11u);
  const std::string expected[] = {"a", keys::kEnter, keys::kBackspace, keys::kEscape, "\\", "è"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(steps[k].key, expected[k]) << k;
  EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Shift);
  EXPECT_EQ(steps[7].key, "x");
  EXPECT_EQ(steps[7].afterFrames, 12);
  EXPECT_FALSE(steps[8].afterFrames);
  EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Shot);
  EXPECT_EQ(steps[9].key, keys::kEnter);  // CR LF is one Enter
  EXPECT_EQ(steps[10].key, keys::kEnter);
}

TEST(KeyScript, RefusesWhatItCannotUse) {
  for (const char* bad : {"\\", "\\x", "{frames}", "{frames -1}a", "{frames 2x}a", "{frames 1}{frames 2}a",
                          "{frames 3}", "{jump}", "{shift"})
    EXPECT_THROW(parseKeyScript(bad), KeyScriptError) << bad;
}

}  // namespace
}  // namespace orvelt
