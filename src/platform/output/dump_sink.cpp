#include "platform/output/dump_sink.h"


#include "platform/output/background_writer.h"
#include "platform/output/dump_folder.h"
#include "platform/output/gif_recorder.h"
#include "platform/output/png_writer.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {
constexpr int kFramesBetweenFolderChecks = 16;
}  // namespace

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
  lastNumber_ = number;
  expect(number);
  expect(number);
  writer_->submit([this, number, pixels = std::make_shared<const Pixels>(screen.pixels()), scale = settings_.scale] {
    const std::string name = DumpFolder::numbered(number, "png");
    folder_->write(name, encodeScreenPng(*pixels, scale));
    written(number, name);
  });
  const std::string name = DumpFolder::numbered(number, "txt");
  folder_->write(name, screenText(screen));
  written(number, name);
}

void FileDumpSink::close() {
  writer_->drain();
  folder_->write("trace.txt", trace_);
}

int FileDumpSink::abandon(std::string_view how, int) {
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
  std::string trace = trace_.substr(0, complete > 0 ? traceAfterPause_[complete] : 0);
  trace += "end " + std::string(how) + "\n";
  try {
    folder_->write("trace.txt", trace);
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
void FileDumpSink::animationEnds(int number, const Screen& screen) {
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
  }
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
