/*
 * Writes each pause of a run to numbered files, or keeps it in memory. The text and the trace are
 * written at once on the calling thread, so their failures throw there. Pictures and animations go
 * to the background writer, and their failures surface only when close drains it.
 */
#include "platform/headless/dump_sink.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/headless/background_writer.h"
#include "platform/headless/gif_recorder.h"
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

FileDumpSink::FileDumpSink(std::string directory, DumpSettings settings)
    : directory_(std::move(directory)), settings_(settings) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  // The folder itself is tested rather than the error code, so one that already exists will do.
  if (!std::filesystem::is_directory(directory_))
    throw MessageError(MessageId::CannotCreateDumpFolder, {directory_});
  trace_.open(directory_ + "/trace.txt", std::ios::binary | std::ios::trunc);
  if (!trace_) throw MessageError(MessageId::CannotWrite, {directory_ + "/trace.txt"});
  writer_ = std::make_unique<BackgroundWriter>();
  if (settings_.animations) animation_ = std::make_unique<GifRecorder>(*writer_, settings_.scale);
}

// Defined here, where the writer and recorder types are complete. Members go in reverse order: the
// recorder before the writer it refers to, whose destructor then finishes the queued work.
FileDumpSink::~FileDumpSink() = default;

// Pads to at least four digits: 7 with "png" gives "/0007.png", and 12345 simply grows to five.
std::string FileDumpSink::path(int number, const char* extension) const {
  char name[24];
  std::snprintf(name, sizeof name, "/%04d.%s", number, extension);
  return directory_ + name;
}

void FileDumpSink::snapshot(int number, const Screen& screen) {
  // The pixels are copied now because the screen may change before a thread compresses them; the
  // shared pointer keeps copies of the work cheap.
  writer_->submit([png = path(number, "png"), pixels = std::make_shared<const Pixels>(screen.pixels()), scale = settings_.scale] {
    writeScreenPng(png, *pixels, scale);
  });
  const std::string textPath = path(number, "txt");
  std::ofstream text(textPath, std::ios::binary | std::ios::trunc);
  text << screenText(screen);
  if (!text.flush()) throw MessageError(MessageId::CannotWrite, {textPath});
}

void FileDumpSink::close() { writer_->drain(); }

void FileDumpSink::animationFrame(const Screen& screen, std::int64_t ticks) {
  if (animation_) animation_->addFrame(screen.pixels(), ticks);
}

void FileDumpSink::animationEnds(int number, const Screen& screen) {
  // A wait with no frames since the last one gets no GIF.
  if (animation_ && animation_->frames() > 0) animation_->finish(path(number, "gif"), screen.pixels());
}

void FileDumpSink::trace(std::string_view line) {
  trace_ << line << '\n';
  // Flushed line by line, so a write failure shows at the line that caused it and earlier lines
  // are already handed to the system.
  if (!trace_.flush()) throw MessageError(MessageId::CannotWrite, {directory_ + "/trace.txt"});
}

void MemoryDumpSink::snapshot(int, const Screen& screen) {
  Snapshot s;
  s.pixels = screen.pixels();
  // Screen rows and columns count from 1, the arrays from 0: row 1, column 80 lands in
  // cells[0][79].
  for (int row = 1; row <= kTextRows; ++row) {
    s.rows[row - 1] = screen.textRow(row);
    for (int column = 1; column <= kTextColumns; ++column) s.cells[row - 1][column - 1] = screen.cell(row, column);
  }
  snapshots.push_back(std::move(s));
}

}  // namespace orvelt
