#pragma once
// The texts of the command line: help, version line and every message the program prints,
// in the edition's language.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

struct CommandLineTexts {
  std::string_view versionLine;  // %1 program, %2 version
  std::string_view usage;        // %1 program
  std::array<std::string_view, kMessageCount> messages;  // by MessageId
};

// The wordings by id, so that each edition lists them as pairs and a missing one stays empty
// (a test holds every edition to a wording for every id).
constexpr std::array<std::string_view, kMessageCount> messageTable(
    std::initializer_list<std::pair<MessageId, std::string_view>> wordings) {
  std::array<std::string_view, kMessageCount> table{};
  for (const auto& [id, text] : wordings) table[static_cast<std::size_t>(id)] = text;
  return table;
}

// Fills the blanks %1 to %9 of a wording; "%%" is a percent sign.
std::string fillBlanks(std::string_view wording, const std::vector<std::string>& words);

extern const CommandLineTexts commandLineTextsEn;
extern const CommandLineTexts commandLineTextsNl;
extern const CommandLineTexts commandLineTextsDe;

}  // namespace orvelt
