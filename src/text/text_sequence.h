#pragma once
// The built-in texts as the generator lays them out: every text (padded, a page's lines joined by
// newlines) in the order the table of text fields walks them, and the length of each list. Filling
// an edition from this looks nothing up, so a program carries no contexts and no lookup for them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_fields.h"
#include "text/text_source.h"

namespace orvelt {

struct TextSequence {
  std::span<const std::string_view> texts;
  std::span<const std::uint16_t> counts;
};

void fillTextsInOrder(EditionTexts& out, const TextSequence& sequence, std::span<const HeaderEntry> header,
                      bool withSheet);

// The sequence of a filled edition, as the generator writes it out.
struct RecordedSequence {
  std::vector<std::string> texts;
  std::vector<std::uint16_t> counts;
};
RecordedSequence recordTextsInOrder(const EditionTexts& texts, bool withSheet);

}  // namespace orvelt
