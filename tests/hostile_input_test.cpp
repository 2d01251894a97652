// Hostile input as a user or a script may give it: each case is refused with its status and one
// line in the edition's own language, or, typed at a line input, is as if it had not been typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;

class HostileInput : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-hostile"};
  fs::path dir_ = scratch_.path();
  void SetUp() override {
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "latin1.txt", std::ios::binary) << "5\n\xe9\n";
    std::ofstream(dir_ / "huge.txt", std::ios::binary) << std::string((128 << 10) + 1, ' ');
    const std::string exit = "0\\n\\n";  // then blanks the program never reads
    std::ofstream(dir_ / "largest.txt", std::ios::binary) << exit + std::string((128 << 10) - exit.size(), ' ');
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  ChildRun run(const char* program, const std::vector<std::string>& args) const {
    return RunChild(program, args, CleanEnvironment(dir_ / "home"));
  }
};

TEST_F(HostileInput, RefusedWithStatusTwoAndOneLineInEachEdition) {
  struct Case {
    std::vector<std::string> args;
    std::string en, nl;  // the line after "program: "
  };
  const std::string folder = path("folder"), latin1 = path("latin1.txt"), huge = path("huge.txt");
  const std::vector<Case> cases = {
      {{"--headless", "--keys", "\xe9\\n{shot}\\n"},
       "malformed UTF-8 in the key script at byte offset 0",
       "ongeldige UTF-8 in het toetsenscript bij byte-offset 0"},
      {{"--headless", "--keys", "0\\n\xc3"},
       "malformed UTF-8 in the key script at byte offset 3",
       "ongeldige UTF-8 in het toetsenscript bij byte-offset 3"},
      {{"--headless", "--keys-file", latin1},
       "malformed UTF-8 in the key script at byte offset 2",
       "ongeldige UTF-8 in het toetsenscript bij byte-offset 2"},
      {{"--headless", "--keys-file", huge},
       "the key script is larger than 128 KiB (131072 bytes)",
       "het toetsenscript is groter dan 128 KiB (131072 bytes)"},
      {{"--headless", "--keys", "{frames 99999999999}\\n"},
       "{frames 99999999999} in the key script: at most 1000000 frames",
       "{frames 99999999999} in het toetsenscript: hoogstens 1000000 beelden"},
      {{"--headless", "--keys", "{frames 1000001}\\n"},
       "{frames 1000001} in the key script: at most 1000000 frames",
       "{frames 1000001} in het toetsenscript: hoogstens 1000000 beelden"},
      {{"--headless", "--keys", "6\\n0.5\\n{PgUp}"},
       "unknown token {PgUp} in the key script",
       "onbekende opdracht {PgUp} in het toetsenscript"},
      {{"--headless", "--keys", "{freeze }"},
       "unknown token {freeze } in the key script",
       "onbekende opdracht {freeze } in het toetsenscript"},
      {{"--headless", "--keys", "{click\n}"},
       "unclosed { in the key script",
       "{ zonder sluitende } in het toetsenscript"},
      {{"--headless", "--keys", "{sh\nift}"},
       "unclosed { in the key script",
       "{ zonder sluitende } in het toetsenscript"},
      {{"--headless", "--keys-file", folder},
       "cannot read the key script " + folder,
       "kan het toetsenscript " + folder + " niet lezen"},
      {{"--headless", "--keys-file", "/proc/self/mem"},  // opens, but no byte of it can be read
       "cannot read the key script /proc/self/mem",
       "kan het toetsenscript /proc/self/mem niet lezen"},
      {{"--headless", "--keys", "a", "--keys", "b"},
       "--keys given more than once",
       "--keys is meer dan eens opgegeven"},
      {{"--headless", "--headless"},
       "--headless given more than once",
       "--headless is meer dan eens opgegeven"},
      {{"--headless", "--keys-file", latin1, "--dump", "a", "--keys-file", latin1},
       "--keys-file given more than once",
       "--keys-file is meer dan eens opgegeven"},
      {{"--mute", "--scale", "2", "--mute"},
       "--mute given more than once",
       "--mute is meer dan eens opgegeven"},
      {{"-h", "--help"},
       "--help given more than once",
       "--help is meer dan eens opgegeven"},
  };
  for (const Case& c : cases) {
    const std::string label = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "") + " ...";
    const ChildRun en = run(ORVELTEN_PATH, c.args);
    EXPECT_EQ(en.status, 2) << label;
    EXPECT_EQ(en.err, "orvelten: " + c.en + "\n") << label;
    const ChildRun nl = run(ORVELTNL_PATH, c.args);
    EXPECT_EQ(nl.status, 2) << label;
    EXPECT_EQ(nl.err, "orveltnl: " + c.nl + "\n") << label;
  }
}

TEST_F(HostileInput, TheLargestScriptAndWaitAreTaken) {
  for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH}) {
    EXPECT_EQ(run(program, {"--headless", "--keys-file", path("largest.txt")}).status, 0);
    EXPECT_EQ(run(program, {"--headless", "--keys", "{frames 1000000}0\\n\\n"}).status, 0);
  }
}

// Keys that steer, pressed many times over or where they do nothing, end as any script does.
TEST_F(HostileInput, KeysThatSteerInAnyNumberEndTheRunAsAnyKeysDo) {
  std::string backs, toAndFro;
  for (int k = 0; k < 3000; ++k) backs += "{pgup}{up}{left}{freeze}{click}";
  for (int k = 0; k < 300; ++k) toAndFro += "{pgdn}{pgup}{down}{left}";
  for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH}) {
    EXPECT_EQ(run(program, {"--headless", "--keys", backs + "0\\n\\n"}).status, 0) << program;
    EXPECT_EQ(run(program, {"--headless", "--keys", "6\\n0.5\\n" + toAndFro + "\\e0\\n\\n"}).status, 0) << program;
    // The script runs out while an animation is frozen: the keys ran out, as at any wait.
    EXPECT_EQ(run(program, {"--headless", "--keys", "6\\n0.5\\n{frames 5}{freeze}"}).status, 3) << program;
    EXPECT_EQ(run(program, {"--headless", "--keys", "7\\n0.5\\n{frames 5}{click}{right}{right}"}).status, 3) << program;
  }
}

// At the exit prompt an invisible key and Enter is an empty answer, as the screen shows it: the
// exit is confirmed. Were the key taken, the answer would not be empty and the menu would return.
TEST_F(HostileInput, AnInvisibleKeyAtTheExitPromptLeavesTheAnswerEmpty) {
  for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH})
    for (const char* key : {"\u0085", "\u009b", "\x7f", "\x01", "\t", "\u0100", "€"}) {
      const ChildRun r = run(program, {"--headless", "--keys", std::string("0\\n") + key + "\\n"});
      EXPECT_EQ(r.status, 0) << program << " " << key << " " << r.err;
    }
}

}  // namespace
}  // namespace orvelt::testing
