// Played again, the journal hands an animation its keys at the frames they came, however many
// polls found nothing before each (an item that polls in a loop with no clear screen after it
// would show a key at another frame as another picture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_journal.h"

namespace orvelt::testing {
namespace {

// Polls of an animation (each "" found nothing) and keys taken at waits, in the order they came.
struct Step {
  bool polled;
  std::string key;
};

void Record(InputJournal& journal, const std::vector<Step>& steps) {
  for (const Step& s : steps) s.polled ? journal.polled(s.key) : journal.taken(s.key);
}

// What the journal hands back for the same polls and waits, played again from `position`.
std::vector<std::string> Played(InputJournal& journal, std::size_t position, const std::vector<Step>& steps) {
  journal.replayFrom(position);
  std::vector<std::string> keys;
  for (const Step& s : steps) keys.push_back(s.polled ? journal.nextPolled() : journal.nextTaken());
  journal.endReplay();
  return keys;
}

std::vector<std::string> KeysOf(const std::vector<Step>& steps) {
  std::vector<std::string> keys;
  for (const Step& s : steps) keys.push_back(s.key);
  return keys;
}

TEST(InputJournal, PlayedAgainEachPollFindsWhatItFoundThen) {
  // A wait's key, then an animation: three empty polls, a key, none, one, a key at once, a key at
  // the next wait, and another animation with a key after two empty polls.
  const std::vector<Step> run = {{false, "6"}, {true, ""}, {true, ""}, {true, ""}, {true, "a"}, {true, ""},
                                 {true, "b"}, {true, "c"}, {false, " "}, {true, ""}, {true, ""}, {true, "d"}};
  InputJournal journal;
  Record(journal, run);
  EXPECT_EQ(journal.position(), 6u);
  EXPECT_EQ(Played(journal, 0, run), KeysOf(run));
  // From the wait's key on: the second animation's empty polls are counted from that key.
  const std::vector<Step> fromWait(run.begin() + 8, run.end());
  EXPECT_EQ(Played(journal, 4, fromWait), KeysOf(fromWait));
}

TEST(InputJournal, KeysRecordedAfterGoingBackCountTheirOwnEmptyPolls) {
  InputJournal journal;
  Record(journal, {{false, "7"}, {true, "x"}, {true, ""}, {true, ""}});
  journal.truncate(1);
  // Empty polls before the cut belong to the run that was gone back over, not to the next key.
  journal.polled("");
  const std::vector<Step> after = {{true, ""}, {true, "y"}};
  Record(journal, {{true, "y"}});
  EXPECT_EQ(Played(journal, 1, after), KeysOf(after));
}

}  // namespace
}  // namespace orvelt::testing
