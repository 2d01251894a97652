#include "platform/headless/dump_sink.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/headless/png_writer.h"
#include "platform/user_message.h"

namespace orvelt {

std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    text += screen.textRow(row);
    text += '\n';
  }
  return text;
}

FileDumpSink::FileDumpSink(std::string directory) : directory_(std::move(directory)) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (!std::filesystem::is_directory(directory_))
    throw MessageError(MessageId::CannotCreateDumpFolder, {directory_});
  trace_.open(directory_ + "/trace.txt", std::ios::binary | std::ios::trunc);
  if (!trace_) throw MessageError(MessageId::CannotWrite, {directory_ + "/trace.txt"});
}

void FileDumpSink::snapshot(int number, const Screen& screen) {
  char name[16];
  std::snprintf(name, sizeof name, "/%04d", number);
  const std::string base = directory_ + name;
  writeScreenPng(base + ".png", screen.pixels());
  std::ofstream text(base + ".txt", std::ios::binary | std::ios::trunc);
  text << screenText(screen);
  if (!text.flush()) throw MessageError(MessageId::CannotWrite, {base + ".txt"});
}

void FileDumpSink::trace(std::string_view line) {
  trace_ << line << '\n';
  if (!trace_.flush()) throw MessageError(MessageId::CannotWrite, {directory_ + "/trace.txt"});
}

void MemoryDumpSink::snapshot(int, const Screen& screen) {
  Snapshot s;
  s.pixels = screen.pixels();
  for (int row = 1; row <= kTextRows; ++row) {
    s.rows[row - 1] = screen.textRow(row);
    for (int column = 1; column <= kTextColumns; ++column) s.cells[row - 1][column - 1] = screen.cell(row, column);
  }
  snapshots.push_back(std::move(s));
}

}  // namespace orvelt
