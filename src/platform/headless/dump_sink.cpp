#include "platform/headless/dump_sink.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/headless/png_writer.h"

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
    throw std::runtime_error("cannot create the dump folder " + directory_);
  trace_.open(directory_ + "/trace.txt", std::ios::binary | std::ios::trunc);
  if (!trace_) throw std::runtime_error("cannot write " + directory_ + "/trace.txt");
}

void FileDumpSink::snapshot(int number, const Screen& screen) {
  char name[16];
  std::snprintf(name, sizeof name, "/%04d", number);
  const std::string base = directory_ + name;
  writeScreenPng(base + ".png", screen.pixels());
  std::ofstream text(base + ".txt", std::ios::binary | std::ios::trunc);
  text << screenText(screen);
  if (!text.flush()) throw std::runtime_error("cannot write " + base + ".txt");
}

void FileDumpSink::trace(std::string_view line) {
  trace_ << line << '\n';
  if (!trace_.flush()) throw std::runtime_error("cannot write " + directory_ + "/trace.txt");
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
