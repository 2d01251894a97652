#pragma once
// The runs of a lesson steered back and forth, for both editions: a table of items at a spread
// of velocities, each given as the answers that end its waits one by one, and the checks that
// going back from any wait shows the wait before exactly and goes on from there as before.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {

struct SteeredRun {
  const char* name;
  std::vector<std::string> answers;  // what ends each wait of the run, from the menu to the menu
};

// A case reads as what it runs in test names and failures: its name and the answers it gives
// ("Geometry: 1 Enter, 3 x space").
inline void PrintTo(const SteeredRun& run, std::ostream* out) {
  *out << run.name << ":";
  for (std::size_t k = 0; k < run.answers.size();) {
    std::size_t same = 1;
    while (k + same < run.answers.size() && run.answers[k + same] == run.answers[k]) ++same;
    std::string shown = run.answers[k] == " " ? "space" : "";
    if (shown.empty())
      for (const char c : run.answers[k]) shown += c == '\n' ? std::string(" Enter") : std::string(1, c);
    *out << (k ? ", " : " ");
    if (same > 1) *out << same << " x ";
    *out << shown;
    k += same;
  }
}

inline std::vector<std::string> Answers(std::vector<std::string> start, int spaces, std::vector<std::string> end = {}) {
  for (int k = 0; k < spaces; ++k) start.push_back(" ");
  start.insert(start.end(), end.begin(), end.end());
  return start;
}

// Every item, the items with a velocity at two or three of them, each from the menu back to it.
inline std::vector<SteeredRun> SteeredRuns() {
  return {
      {"Geometry", Answers({"1\n"}, 3)},
      {"SoundAndLight", Answers({"2\n"}, 3)},
      {"SpaceTime", Answers({"3\n"}, 4)},
      {"HippoThesis", Answers({"4\n"}, 2)},
      {"WorldLines0_1", Answers({"5\n", "0.1\n"}, 3)},
      {"WorldLinesMinus0_7", Answers({"5\n", "-0.7\n"}, 3)},
      {"LightClocks0_5", Answers({"6\n", "0.5\n"}, 8)},
      {"LightClocksMinus0_9", Answers({"6\n", "-0.9\n"}, 8)},
      {"Dilatation", {"7\n", "0.6\n{frames 30}{shot} ", "0\n", "0.9\n{frames 140}{shot} ", "0\n"}},
      {"DilatationSlow", {"7\n", "0.02\n{frames 5} ", "0.98\n{frames 3}{shot} ", "0\n", "0.5\n ", "0\n"}},
      {"Fabric0_3", Answers({"8\n", "0.3\n"}, 13)},
      {"FabricMinus0_6", Answers({"8\n", "-0.6\n"}, 13)},
      {"Watching0_5", {"9\n", "0.5\n", " ", " ", "40\n", "1\n", " ", "0\n"}},
      {"WatchingMinus0_8", {"9\n", "-0.8\n", " ", " ", "30\n", "2\n", " ", "0\n"}},
      // Rounds of the items that ask again: going back into a later round starts from its top.
      {"WatchingRounds",
       {"9\n", "0.5\n", " ", " ", "40\n", "1\n", " ", "-0.3\n", " ", " ", "60\n", "3\n", " ", "0.8\n", " ", " ", "20\n",
        "2\n", " ", "0\n"}},
      {"DilatationRounds",
       {"7\n", "0.6\n{frames 30} ", "0.3\n{frames 20} ", "0.9\n{frames 10} ", "0\n", "0.5\n{frames 10} ",
        "0.7\n{frames 5}{shot} ", "0\n"}},
      {"Twins0_6", Answers({"10\n", "0.6\n"}, 11)},
      {"TwinsMinus0_2", Answers({"10\n", "-0.2\n"}, 11)},
  };
}

inline std::string Joined(const std::vector<std::string>& answers, std::size_t from, std::size_t to) {
  std::string keys;
  for (std::size_t k = from; k < to && k < answers.size(); ++k) keys += answers[k];
  return keys;
}

inline void ExpectSameScreen(const Pause& seen, const Pause& expected, const std::string& where) {
  EXPECT_EQ(seen.kind, expected.kind) << where;
  EXPECT_TRUE(seen.screen.pixels == expected.screen.pixels) << where;
  EXPECT_EQ(seen.screen.rows, expected.screen.rows) << where;
}

// From each wait k in turn, back once: wait k - 1 is shown again exactly as it was, after a line
// "back" and with its cue, and its answer given again, the run goes on with the same pauses and
// frames as the run without back. At the menu's first wait back does nothing at all.
inline void CheckBackAtEveryWait(const SteeredRun& run) {
  const std::vector<std::string>& answers = run.answers;
  const Session whole = RunSession(Joined(answers, 0, answers.size()));
  ASSERT_FALSE(whole.pauses.empty());
  ASSERT_EQ(whole.pauses.back().kind, "int") << run.name << ": the run ends at the menu";

  const Session untouched = RunSession("{pgup}{up}{left}" + Joined(answers, 0, answers.size()));
  ASSERT_EQ(untouched.trace, whole.trace) << run.name << ": back at the first wait does nothing";

  // How many pauses the run shows up to the beginning of each wait.
  std::vector<std::size_t> pausesTo(answers.size() + 1);
  for (std::size_t k = 0; k <= answers.size(); ++k) pausesTo[k] = RunSession(Joined(answers, 0, k)).pauses.size();

  for (std::size_t k = 1; k < answers.size(); ++k) {
    const std::string where = std::string(run.name) + ", back at wait " + std::to_string(k);
    const Session back = RunSession(Joined(answers, 0, k) + "{pgup}" + Joined(answers, k - 1, answers.size()));
    const std::size_t before = pausesTo[k];            // the pauses up to wait k, which is shown
    const std::size_t again = pausesTo[k - 1] - 1;     // wait k - 1 in the run without back
    ASSERT_EQ(back.pauses.size(), before + whole.pauses.size() - again) << where;
    for (std::size_t p = 0; p < before; ++p) ExpectSameScreen(back.pauses[p], whole.pauses[p], where);
    for (std::size_t p = again; p < whole.pauses.size(); ++p) {
      const Pause& seen = back.pauses[before + p - again];
      ExpectSameScreen(seen, whole.pauses[p], where + ", pause " + std::to_string(p + 1));
      if (p > again) {
        EXPECT_EQ(seen.frames, whole.pauses[p].frames) << where;
      }
    }
    EXPECT_EQ(back.pauses[before].frames, 0) << where << ": shown at once";
    // The trace: "back", then the cue that sounded before that wait, then its pause.
    std::size_t line = 0, pauses = 0;
    while (line < back.trace.size() && pauses < before)
      pauses += back.trace[line++].rfind("pause ", 0) == 0;
    ASSERT_LT(line + 1, back.trace.size()) << where;
    EXPECT_EQ(back.trace[line], "back") << where;
    std::size_t wholeLine = 0;
    for (std::size_t seen = 0; wholeLine < whole.trace.size(); ++wholeLine)
      if (whole.trace[wholeLine].rfind("pause ", 0) == 0 && seen++ == again) break;
    const std::string& cueThen = whole.trace[wholeLine - 1];
    if (cueThen.rfind("cue ", 0) == 0) {
      EXPECT_EQ(back.trace[line + 1], cueThen) << where;
    } else {
      EXPECT_EQ(back.trace[line + 1].rfind("pause ", 0), 0u) << where << ": no cue sounded then";
    }
  }
}

}  // namespace orvelt::testing
