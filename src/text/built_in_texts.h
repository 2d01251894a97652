#pragma once
// The texts a program carries built in, made at build time from its catalogue (po/<code>.po) by
// tools/texts/generate_texts, and the texts in use: those, or a catalogue's given with --texts.
#include <memory>
#include <span>

#include "text/text_sequence.h"
#include "text/text_source.h"

namespace orvelt {

// Defined by the generated texts_<code>.cpp of the edition the program is built as.
TextSequence builtInTextSequence();
std::span<const HeaderEntry> builtInHeader();
bool builtInTextsHaveSheet();

// The texts in use.
const EditionTexts& editionTexts();
// From now on the program shows `texts` (the --texts preview); called before anything is shown.
void useTexts(std::unique_ptr<FilledTexts> texts);

}  // namespace orvelt
