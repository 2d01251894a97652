#pragma once
// A worksheet as the teacher's PDF reader sees its words: written with the edition's sheet texts,
// then read back by pdftotext, every run of blanks and line breaks one blank.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/worksheet_pdf.h"
#include "platform/output/worksheet_record.h"
#include "shell/program.h"
#include "support/child_process.h"
#include "support/read_file.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {

inline std::string SheetText(const WorksheetRecord& record, const std::filesystem::path& folder) {
  const std::filesystem::path pdf = folder / "sheet.pdf";
  std::FILE* out = std::fopen(pdf.c_str(), "wb");
  writeWorksheetPdf(out, record, worksheetTexts(), {"orvelten", "test"}, Paper::A4);
  std::fclose(out);
  const ChildRun r = RunChild("/usr/bin/pdftotext", {pdf.string(), (folder / "sheet.txt").string()},
                              CleanEnvironment(folder / "home"));
  EXPECT_EQ(r.status, 0) << r.err;
  std::string text;
  for (char c : slurp(folder / "sheet.txt")) {
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (!blank) text += c;
    else if (!text.empty() && text.back() != ' ') text += ' ';
  }
  return text;
}

// The worksheet's record of a whole key script, its pictures kept as a run keeps them.
inline WorksheetRecord RecordRun(const std::string& keys) {
  WorksheetRecord record;
  record.keepPictures(true);
  HeadlessBackend backend(parseKeyScript(keys), parseTimeOfDay("12:00:00").value(), nullptr);
  backend.addOutput(&record);
  const ProgramEnd end = RunProgram(backend);
  backend.finish(end == ProgramEnd::Exit ? "exit" : "keys");
  return record;
}

// The sheet of a whole key script.
inline std::string SheetOf(const std::string& keys, const std::filesystem::path& folder) {
  return SheetText(RecordRun(keys), folder);
}

}  // namespace orvelt::testing
