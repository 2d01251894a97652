/*
 * Turns the text of a lesson plan into lines of answers ready to be entered at the prompts.
 * parseLessonPlan takes one line at a time, checks its encoding, splits it with wordsOf, finds the
 * item in kItems and judges each answer by that item's prompts. The first slip throws, so a caller
 * gets a whole plan or none. Columns are counted in characters from 1, so that a message points at
 * what an editor shows.
 */
#include "shell/lesson_plan.h"

#include <string>

#include "platform/number_entry.h"
#include "platform/user_message.h"
#include "platform/utf8.h"
#include "shell/dialogs.h"

namespace orvelt {

namespace {

// What one prompt takes.
enum class Prompt { Velocity, ClockPairVelocity, Length, Trail };

// Only the first `count` entries of `prompts` mean anything; the rest are zero-filled and read as
// Velocity.
struct ItemPrompts {
  std::int16_t item;
  int count;  // of answers
  Prompt prompts[3];
  bool zeroAfterEach;  // item 7: each part asks again until 0
  bool zeroAfterAll;   // item 9: its velocity prompt asks again until 0
};

constexpr ItemPrompts kItems[] = {
    {1, 0, {}, false, false},
    {2, 0, {}, false, false},
    {3, 0, {}, false, false},
    {4, 0, {}, false, false},
    {5, 1, {Prompt::Velocity}, false, false},
    {6, 1, {Prompt::Velocity}, false, false},
    {7, 2, {Prompt::ClockPairVelocity, Prompt::ClockPairVelocity}, true, false},
    {8, 1, {Prompt::Velocity}, false, false},
    {9, 3, {Prompt::Velocity, Prompt::Length, Prompt::Trail}, false, true},
    {10, 1, {Prompt::Velocity}, false, false},
};

// The bounds each prompt takes, as the message shows them.
constexpr const char* kBounds[][2] = {{"\u00b10.1", "\u00b10.9"}, {"0.02", "0.98"}, {"0", "100"}, {"0", "3"}};

// The longest answer a plan may give: it is typed at the prompt in full.
constexpr std::size_t kLongestAnswer = 32;

// The text is a view into the plan's own text and must not outlive it.
struct Word {
  std::string_view text;
  std::size_t column;  // from 1, in characters
};

bool blank(char c) { return c == ' ' || c == '\t'; }
// The later bytes of a UTF-8 sequence start no character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::vector<Word> wordsOf(std::string_view line) {
  std::vector<Word> words;
  std::size_t column = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (startsCharacter(line[k])) ++column;
    // A word starts at a non-blank byte that is first in the line or follows a blank; other bytes
    // only advance the column. A tab counts as one column.
    if (blank(line[k]) || (k > 0 && !blank(line[k - 1]))) continue;
    std::size_t end = k;
    while (end < line.size() && !blank(line[end])) ++end;
    words.push_back({line.substr(k, end - k), column});
  }
  return words;
}

// Trail is judged by the entry's integer and the others by its number, so the entry must come from
// judgeEntry with the matching kind.
bool takes(Prompt prompt, const Entry& entry) {
  switch (prompt) {
    case Prompt::Velocity: return VelocityInRange(entry.number);
    case Prompt::ClockPairVelocity: return !(entry.number > kClockPairFastest) && !(entry.number < kClockPairSlowest);
    case Prompt::Length: return !(entry.number > kLongestLength) && !(entry.number < 0);
    case Prompt::Trail: return entry.integer >= kNoTrail && entry.integer <= kLastTrail;
  }
  return false;
}

}  // namespace

std::vector<Platform::PlanLine> parseLessonPlan(std::string_view text, std::string_view name) {
  std::vector<Platform::PlanLine> plan;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline the rest becomes empty, which ends the loop after this last line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Always throws, so the code after a call may rely on the check having passed, as with `item`
    // below. The name, line and column go before the message's own details.
    const auto refuse = [&](MessageId id, std::size_t column, std::vector<std::string> more) {
      more.insert(more.begin(), {std::string(name), std::to_string(lineNumber), std::to_string(column)});
      throw UsageError(id, std::move(more));
    };
    // Runs before the words are split, so comment lines must be well-formed too and the later
    // character counts can rely on it.
    for (std::size_t at = 0, column = 1; at < line.size(); ++column) {
      const std::size_t length = wellFormedUtf8Length(line.substr(at));
      if (length == 0) refuse(MessageId::LessonPlanNotUtf8, column, {});
      at += length;
    }
    const std::vector<Word> words = wordsOf(line);
    if (words.empty() || words[0].text[0] == '#') continue;
    const std::string first(words[0].text);
    const ItemPrompts* item = nullptr;
    // The number must be spelled as in the table: "7" is found, "07" is not.
    if (first.size() <= 2 && first.find_first_not_of("0123456789") == std::string::npos)
      for (const ItemPrompts& candidate : kItems)
        if (std::to_string(candidate.item) == first) item = &candidate;
    if (!item) refuse(MessageId::LessonPlanNoItem, words[0].column, {first});
    const std::size_t wanted = static_cast<std::size_t>(item->count), given = words.size() - 1;
    if (given != wanted) {
      // Points at the first surplus answer, or just past the last word when some are missing: "6
      // 0.6 0.7" gives column 7, "9 0.5" gives 3 + 3 = 6.
      const std::size_t column =
          given > wanted ? words[wanted + 1].column : words.back().column + decodeUtf8(words.back().text).size();
      refuse(MessageId::LessonPlanAnswerCount, column, {first, std::to_string(wanted), std::to_string(given)});
    }
    Platform::PlanLine planLine;
    planLine.item = item->item;
    for (std::size_t k = 0; k < wanted; ++k) {
      const Word& word = words[k + 1];
      const Prompt prompt = item->prompts[k];
      const std::string answer(word.text);
      const Entry entry = judgeEntry(answer, prompt == Prompt::Trail ? EntryKind::Integer : EntryKind::Number);
      // A trail must be written as a plain integer, so "1.0" and "1e0" are refused even if the
      // entry is accepted.
      const bool whole = prompt != Prompt::Trail || answer.find_first_of(".eEdD") == std::string::npos;
      if (entry.verdict != EntryVerdict::Accepted || answer.size() > kLongestAnswer || !whole)
        refuse(MessageId::LessonPlanNotANumber, word.column, {answer});
      if (!takes(prompt, entry)) {
        // The rows of kBounds must stand in the order of the Prompt enumerators.
        const auto& bounds = kBounds[static_cast<int>(prompt)];
        refuse(MessageId::LessonPlanOutOfRange, word.column, {answer, bounds[0], bounds[1]});
      }
      planLine.answers.push_back(answer);
      // "7 0.8 0.5" becomes 0.8, 0, 0.5, 0.
      if (item->zeroAfterEach) planLine.answers.push_back("0");
    }
    if (item->zeroAfterAll) planLine.answers.push_back("0");
    plan.push_back(std::move(planLine));
  }
  return plan;
}

}  // namespace orvelt
