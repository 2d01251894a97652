#include "platform/output/dump_sink.h"

#include <algorithm>
#include <utility>

#include "platform/output/background_writer.h"
#include "platform/output/dump_folder.h"
#include "platform/output/gif_recorder.h"
#include "platform/output/png_writer.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {
constexpr int kFramesBetweenFolderChecks = 16;
}  // namespace

struct DumpFileHolder {
  DumpFile file;
};

std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    text += screen.textRow(row);
    text += '\n';
  }
  return text;
}

FileDumpSink::FileDumpSink(std::string directory, DumpSettings settings)
    : settings_(settings), folder_(std::make_unique<DumpFolder>(std::move(directory))) {
  writer_ = std::make_unique<BackgroundWriter>();
  if (settings_.animations)
    animation_ = std::make_unique<GifRecorder>(
        *writer_, *folder_, [this] { return DumpFolder::numbered(lastNumber_ + 1, "gif"); }, settings_.scale);
}

// The recorder and the writer go first: their work still refers to the folder.
FileDumpSink::~FileDumpSink() {
  animation_.reset();
  writer_.reset();
}

void FileDumpSink::expect(int number) {
  const std::lock_guard lock(mutex_);
  if (outstanding_.size() <= static_cast<std::size_t>(number)) outstanding_.resize(number + 1, 0);
  ++outstanding_[number];
}

void FileDumpSink::written(int number, std::string name) {
  const std::lock_guard lock(mutex_);
  --outstanding_[number];
  placed_.emplace_back(number, std::move(name));
}

int FileDumpSink::lastComplete() {
  const std::lock_guard lock(mutex_);
  int complete = 0;
  while (complete < lastNumber_ && outstanding_[complete + 1] == 0) ++complete;
  return complete;
}

void FileDumpSink::snapshot(int number, const Screen& screen) {
  writer_->check();
  folder_->checkStillThere(DumpFolder::numbered(number, "png"));
  if (pendingNumber_ != 0) placePendingPause();
  lastNumber_ = number;
  expect(number);
  expect(number);
  const std::string name = DumpFolder::numbered(number, "txt");
  pendingText_ = std::make_unique<DumpFileHolder>(DumpFileHolder{folder_->create(name)});
  const std::string text = screenText(screen);
  pendingText_->file.write(text.data(), text.size());
  pendingPixels_ = std::make_shared<const Pixels>(screen.pixels());
  pendingNumber_ = number;
}

void FileDumpSink::placePendingPause() {
  if (traceWritten_ < trace_.size()) {
    folder_->appendTrace(std::string_view(trace_).substr(traceWritten_));
    traceWritten_ = trace_.size();
  }
  if (pendingNumber_ == 0) return;
  const int number = std::exchange(pendingNumber_, 0);
  const std::unique_ptr<DumpFileHolder> text = std::move(pendingText_);
  text->file.commit();
  written(number, DumpFolder::numbered(number, "txt"));
  writer_->submit([this, number, pixels = std::move(pendingPixels_), scale = settings_.scale] {
    const std::string name = DumpFolder::numbered(number, "png");
    folder_->write(name, encodeScreenPng(*pixels, scale));
    written(number, name);
  });
}

void FileDumpSink::close() {
  writer_->drain();
  placePendingPause();  // the trace's last lines
  writer_->drain();
}

int FileDumpSink::abandon(std::string_view how, int) {
  // A pause whose trace line is not yet in the file: its files are never placed.
  pendingNumber_ = 0;
  pendingText_.reset();
  pendingPixels_.reset();
  // A run stopped for a reason of its own (not a write failure) keeps what is already under way.
  if (how == "failed") {
    try {
      writer_->drain();
    } catch (...) {
      // A failure of the writing itself: what is under way is dropped below.
    }
  }
  animation_.reset();
  writer_->cancel();
  folder_->removeUnfinished();
  const int complete = lastComplete();
  for (const auto& [number, name] : placed_)
    if (number > complete) folder_->remove(name);
  const std::size_t kept = complete > 0 ? traceAfterPause_[complete] : 0;
  const std::string end = "end " + std::string(how) + "\n";
  try {
    // Every placed file's pause line is in the file already, so the cut is within it.
    folder_->cutTrace(std::min(kept, traceWritten_));
    folder_->appendTrace(end);
  } catch (const MessageError&) {
    // The failure that stopped the run is the one reported.
  }
  return complete;
}

void FileDumpSink::animationFrame(const Screen& screen, std::int64_t ticks) {
  if (!animation_) return;
  writer_->check();
  // A removed folder takes the GIF being written with it, unseen until its name is given.
  if (++framesSinceFolderCheck_ >= kFramesBetweenFolderChecks) {
    framesSinceFolderCheck_ = 0;
    folder_->checkStillThere(DumpFolder::numbered(lastNumber_ + 1, "gif"));
  }
  animation_->addFrame(screen.pixels(), ticks);
  clearsAtLastFrame_ = screen.clearCount();
}

// Item 7 clears the screen for its next prompt: then the pause no longer shows the animation,
// and the GIF ends on the animation's own last frame.
void FileDumpSink::waitBegins(int number, PauseKind, const Screen& screen) {
  if (!animation_ || animation_->frames() == 0) return;
  const bool stillTheAnimations = screen.clearCount() == clearsAtLastFrame_;
  expect(number);
  const std::string name = DumpFolder::numbered(number, "gif");
  animation_->finish(name, stillTheAnimations ? &screen.pixels() : nullptr, [this, number, name] { written(number, name); });
}

void FileDumpSink::trace(std::string_view line) {
  trace_ += line;
  trace_ += '\n';
  if (line.starts_with("pause ")) {
    if (traceAfterPause_.size() <= static_cast<std::size_t>(lastNumber_)) traceAfterPause_.resize(lastNumber_ + 1, 0);
    traceAfterPause_[lastNumber_] = trace_.size();
    placePendingPause();
  }
}

void MemoryDumpSink::snapshot(int, const Screen& screen) {
  Snapshot s;
  s.pixels = screen.pixels();
  s.wraps = screen.wrapCount();
  s.scrolls = screen.scrollCount();
  for (int row = 1; row <= kTextRows; ++row) {
    s.rows[row - 1] = screen.textRow(row);
    for (int column = 1; column <= kTextColumns; ++column) s.cells[row - 1][column - 1] = screen.cell(row, column);
  }
  snapshots.push_back(std::move(s));
}

}  // namespace orvelt
