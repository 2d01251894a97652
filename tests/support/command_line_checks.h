#pragma once
// Checks of the command-line texts that hold for every edition; each edition's test program runs
// them on the catalogue it was built with.
#include <gtest/gtest.h>

#include <string_view>

#include "text/catalogue.h"
#include "text/command_line_texts.h"

namespace orvelt {

inline void ExpectCommandLineTextsComplete() {
  const CommandLineTexts& texts = catalogue().commandLine;
  for (int id = 0; id < kMessageCount; ++id) {
    const std::string_view wording = texts.messages[static_cast<std::size_t>(id)];
    EXPECT_FALSE(wording.empty()) << "message " << id << " has no wording";
    EXPECT_EQ(wording.find('\n'), std::string_view::npos) << "message " << id << " takes more than one line";
  }
  EXPECT_NE(texts.usage.find("%1"), std::string_view::npos);
  EXPECT_NE(texts.versionLine.find("%2"), std::string_view::npos);
}

}  // namespace orvelt
