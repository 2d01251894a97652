#include <gtest/gtest.h>

#include "platform/headless/key_script.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

#include <set>
#include <string>

namespace orvelt {
namespace {

TEST(KeyScript, ReadsKeysEscapesAndTokens) {
  const auto steps = parseKeyScript("a\\n\\b\\e\\\\è€😀{shift}{frames 12}x{shot}\r\n\n");
  ASSERT_EQ(steps.size(), 13u);
  const std::string expected[] = {"a", keys::kEnter, keys::kBackspace, keys::kEscape, "\\", "è", "€", "😀"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(steps[k].key(), expected[k]) << k;
  EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Shift);
  EXPECT_EQ(steps[9].key(), "x");
  EXPECT_EQ(steps[9].afterFrames(), 12);
  EXPECT_FALSE(steps[10].afterFrames());
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::Shot);
  EXPECT_EQ(steps[11].key(), keys::kEnter);  // CR LF is one Enter
  EXPECT_EQ(steps[12].key(), keys::kEnter);
}

// The keys that steer a lesson come as NUL and the scan code the browser page sends for them too.
TEST(KeyScript, NamesTheKeysThatSteerByTheirScanCodes) {
  const auto steps = parseKeyScript("{pgup}{pgdn}{left}{right}{up}{down}{freeze}{frames 3}{click}");
  const int codes[] = {73, 81, 75, 77, 72, 80, 240, 241};
  ASSERT_EQ(steps.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(steps[k].kind, ScriptStep::Kind::Key) << k;
    EXPECT_EQ(steps[k].key(), std::string(1, '\0') + static_cast<char>(codes[k])) << k;
  }
  EXPECT_EQ(steps[7].afterFrames(), 3);
}

// One row a key: no key, script name, window name or browser key twice, so each means one thing.
TEST(KeyTable, EachKeyAndEachOfItsNamesStandsOnce) {
  std::set<std::string> keysSeen, scriptNames, sdlNames, browserKeys;
  for (const keys::KeyRow& row : keys::kKeyTable) {
    EXPECT_TRUE(keysSeen.insert(std::string(row.key)).second) << row.label;
    if (!row.scriptName.empty()) {
      EXPECT_TRUE(scriptNames.insert(std::string(row.scriptName)).second) << row.label;
    }
    if (!row.sdlName.empty()) {
      EXPECT_TRUE(sdlNames.insert(std::string(row.sdlName)).second) << row.label;
    }
    EXPECT_TRUE(browserKeys.insert(std::string(row.browserKey)).second) << row.label;
    EXPECT_FALSE(row.label.empty());
  }
  for (const char* key : {"e", "E", "b", "B", "."}) EXPECT_EQ(keysSeen.count(key), 1u) << key;
}

TEST(KeyScript, RefusesWhatItCannotUseNamingTheFault) {
  using M = MessageId;
  struct Case {
    std::string script;
    MessageId id;
    std::vector<std::string> words;
  };
  const std::string tooLong = "{frames " + std::string(60, '9') + "}a";
  const Case cases[] = {
      {"\\", M::KeyScriptLoneBackslash, {}},
      {"\\x", M::KeyScriptUnknownEscape, {"x"}},
      {"\\é", M::KeyScriptUnknownEscape, {"é"}},  // the whole character, not half of it
      {"{frames}", M::KeyScriptUnknownToken, {"frames"}},
      {"{frames -1}a", M::KeyScriptMalformedFrames, {"frames -1"}},
      {"{frames 2x}a", M::KeyScriptMalformedFrames, {"frames 2x"}},
      {"{frames 1}{frames 2}a", M::KeyScriptTwoFrames, {}},
      {"{frames 3}", M::KeyScriptFramesAtEnd, {}},
      {"{jump}", M::KeyScriptUnknownToken, {"jump"}},
      {"{shift", M::KeyScriptUnclosedBrace, {}},
      {"{sh\nift}", M::KeyScriptUnclosedBrace, {}},  // a token does not run over a line break
      {"{a\x01" "b}", M::KeyScriptUnknownToken, {"a?b"}},  // a message stays on one line
      {"{" + std::string(50, 'z') + "}", M::KeyScriptUnknownToken, {std::string(40, 'z') + "..."}},
      {"{frames 1000001}a", M::KeyScriptTooManyFrames, {"1000001", "1000000"}},
      {"{frames 99999999999}a", M::KeyScriptTooManyFrames, {"99999999999", "1000000"}},
      {tooLong, M::KeyScriptTooManyFrames, {std::string(40, '9') + "...", "1000000"}},
      // Malformed UTF-8, with the offset of its first byte: a Latin-1 byte, a sequence cut short,
      // a stray continuation byte, overlong forms, a surrogate, a code point past U+10FFFF.
      {"\xe9\\n{shot}\\n", M::KeyScriptNotUtf8, {"0"}},
      {"5\n\xe9\n", M::KeyScriptNotUtf8, {"2"}},
      {"ab\xc3", M::KeyScriptNotUtf8, {"2"}},
      {"a\xe2\x82", M::KeyScriptNotUtf8, {"1"}},
      {"xy\x80z", M::KeyScriptNotUtf8, {"2"}},
      {"a\xc0\x80", M::KeyScriptNotUtf8, {"1"}},
      {"\xe0\x80\xaf", M::KeyScriptNotUtf8, {"0"}},
      {"\xed\xa0\x80", M::KeyScriptNotUtf8, {"0"}},
      {"\xf4\x90\x80\x80", M::KeyScriptNotUtf8, {"0"}},
      {"\xff", M::KeyScriptNotUtf8, {"0"}},
      {"{jump}\xff", M::KeyScriptNotUtf8, {"6"}},  // checked before anything else
      {std::string(kMaxKeyScriptBytes + 1, 'a'), M::KeyScriptTooLarge, {"131072"}},
  };
  for (const Case& c : cases) {
    const std::string label = c.script.substr(0, 30);
    try {
      parseKeyScript(c.script);
      ADD_FAILURE() << "accepted " << label;
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.message().id, c.id) << label;
      EXPECT_EQ(e.message().words, c.words) << label;
    }
  }
}

TEST(KeyScript, TakesTheLargestScriptAndWaitWithinAFewTimesItsSize) {
  EXPECT_EQ(parseKeyScript("{frames 1000000}a")[0].afterFrames(), 1'000'000);
  const std::string script(kMaxKeyScriptBytes, 'a');
  const auto steps = parseKeyScript(script);
  EXPECT_EQ(steps.size(), script.size());
  EXPECT_LE(steps.capacity() * sizeof(ScriptStep), 16 * script.size());
}

}  // namespace
}  // namespace orvelt
