#include "shell/lesson_plan.h"

#include <cmath>
#include <string>

#include "platform/number_entry.h"
#include "platform/user_message.h"
#include "platform/utf8.h"
#include "shell/dialogs.h"

namespace orvelt {

namespace {

// What one prompt takes.
enum class Prompt { Velocity, ClockPairVelocity, Length, Trail };

struct ItemPrompts {
  std::int16_t item;
  std::vector<Prompt> prompts;
  bool leavesWithZero;  // each answer (item 7) or the whole pass (item 9) is followed by a 0
  bool zeroAfterEach;
};

const ItemPrompts kItems[] = {
    {1, {}, false, false},
    {2, {}, false, false},
    {3, {}, false, false},
    {4, {}, false, false},
    {5, {Prompt::Velocity}, false, false},
    {6, {Prompt::Velocity}, false, false},
    {7, {Prompt::ClockPairVelocity, Prompt::ClockPairVelocity}, true, true},
    {8, {Prompt::Velocity}, false, false},
    {9, {Prompt::Velocity, Prompt::Length, Prompt::Trail}, true, false},
    {10, {Prompt::Velocity}, false, false},
};

// The longest answer a plan may give: it is typed at the prompt in full.
constexpr std::size_t kLongestAnswer = 32;

struct Word {
  std::string text;
  std::size_t column;  // from 1, in characters
};

std::vector<Word> wordsOf(std::string_view line) {
  std::vector<Word> words;
  const std::u32string chars = decodeUtf8(line);
  std::size_t k = 0;
  while (k < chars.size()) {
    while (k < chars.size() && (chars[k] == U' ' || chars[k] == U'\t')) ++k;
    if (k >= chars.size()) break;
    const std::size_t start = k;
    while (k < chars.size() && chars[k] != U' ' && chars[k] != U'\t') ++k;
    words.push_back({encodeUtf8(chars.substr(start, k - start)), start + 1});
  }
  return words;
}

bool takes(Prompt prompt, const Entry& entry) {
  switch (prompt) {
    case Prompt::Velocity: return VelocityInRange(entry.number);
    case Prompt::ClockPairVelocity: return !(entry.number > kClockPairFastest) && !(entry.number < kClockPairSlowest);
    case Prompt::Length: return !(entry.number > kLongestLength) && !(entry.number < 0);
    case Prompt::Trail: return entry.integer >= kNoTrail && entry.integer <= kLastTrail;
  }
  return false;
}

// The range a prompt takes, as the message shows it.
std::vector<std::string> rangeOf(Prompt prompt) {
  switch (prompt) {
    case Prompt::Velocity: return {"\u00b10.1", "\u00b10.9"};
    case Prompt::ClockPairVelocity: return {"0.02", "0.98"};
    case Prompt::Length: return {"0", "100"};
    case Prompt::Trail: return {"0", "3"};
  }
  return {};
}

}  // namespace

std::vector<Platform::PlanLine> parseLessonPlan(std::string_view text, std::string_view name) {
  std::vector<Platform::PlanLine> plan;
  std::size_t lineNumber = 0;
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<Word> words = wordsOf(line);
    const auto refuse = [&](MessageId id, std::size_t column, std::vector<std::string> more) {
      std::vector<std::string> blanks{std::string(name), std::to_string(lineNumber), std::to_string(column)};
      blanks.insert(blanks.end(), more.begin(), more.end());
      throw UsageError(id, blanks);
    };
    for (std::size_t at = 0, column = 1; at < line.size(); ++column) {
      const std::size_t length = wellFormedUtf8Length(line.substr(at));
      if (length == 0) refuse(MessageId::LessonPlanNotUtf8, column, {});
      at += length;
    }
    if (words.empty() || words[0].text[0] == '#') {
      if (text.empty()) break;
      continue;
    }
    const Entry item = judgeEntry(words[0].text, EntryKind::Integer);
    const ItemPrompts* prompts = nullptr;
    for (const ItemPrompts& candidate : kItems)
      if (item.verdict == EntryVerdict::Accepted && words[0].text.size() <= kLongestAnswer &&
          candidate.item == item.integer && words[0].text.find_first_not_of("0123456789") == std::string::npos)
        prompts = &candidate;
    if (!prompts) refuse(MessageId::LessonPlanNoItem, words[0].column, {words[0].text});
    const std::size_t given = words.size() - 1;
    if (given != prompts->prompts.size()) {
      const std::size_t column = given > prompts->prompts.size() ? words[prompts->prompts.size() + 1].column
                                                                 : decodeUtf8(line).size() + 1;
      refuse(MessageId::LessonPlanAnswerCount, column,
             {words[0].text, std::to_string(prompts->prompts.size()), std::to_string(given)});
    }
    Platform::PlanLine planLine;
    planLine.item = prompts->item;
    for (std::size_t k = 0; k < prompts->prompts.size(); ++k) {
      const Word& word = words[k + 1];
      const Prompt prompt = prompts->prompts[k];
      const Entry answer = judgeEntry(word.text, prompt == Prompt::Trail ? EntryKind::Integer : EntryKind::Number);
      const bool whole = prompt != Prompt::Trail || word.text.find_first_of(".eEdD") == std::string::npos;
      if (answer.verdict != EntryVerdict::Accepted || word.text.size() > kLongestAnswer || !whole)
        refuse(MessageId::LessonPlanNotANumber, word.column, {word.text});
      if (!takes(prompt, answer)) {
        std::vector<std::string> range = rangeOf(prompt);
        range.insert(range.begin(), word.text);
        refuse(MessageId::LessonPlanOutOfRange, word.column, range);
      }
      planLine.answers.push_back(word.text);
      if (prompts->zeroAfterEach) planLine.answers.push_back("0");
    }
    if (prompts->leavesWithZero && !prompts->zeroAfterEach) planLine.answers.push_back("0");
    plan.push_back(std::move(planLine));
    if (text.empty()) break;
  }
  return plan;
}

}  // namespace orvelt
