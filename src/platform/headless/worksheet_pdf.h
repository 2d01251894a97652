#pragma once
// Lays out a handout of a run as PDF pages: a title block, each run of an item with its pictures
// in print colours, what to look at and the values, its questions, and the answer key last.
#include <cstdio>
#include <string_view>

#include "platform/headless/worksheet_record.h"
#include "platform/sheet_texts.h"

namespace orvelt {

enum class Paper { A4, Letter };

struct SheetHeader {
  std::string_view programName;
  std::string_view version;
};

// Writes the whole document to `out`; throws std::runtime_error if the PDF cannot be made.
void writeWorksheetPdf(std::FILE* out, const WorksheetRecord& record, const SheetTexts& texts,
                       const SheetHeader& header, Paper paper);

}  // namespace orvelt
