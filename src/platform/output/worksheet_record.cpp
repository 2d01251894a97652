#include "platform/output/worksheet_record.h"

#include <cmath>
#include <cstring>

#include "platform/output/worksheet_scale.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {

void setValue(NamedValues& values, std::string_view name, double value) {
  for (auto& [n, v] : values)
    if (n == name) {
      v = value;
      return;
    }
  values.emplace_back(name, value);
}

// FNV-1a over eight pixels at a time: tells a picture from another without keeping it.
std::uint64_t digestOf(const Pixels& pixels) {
  static_assert(sizeof(pixels[0]) == 1 && kScreenWidth * kScreenHeight % 8 == 0);
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < pixels.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, &pixels[i], sizeof word);
    h = (h ^ word) * 1099511628211ull;
  }
  return h;
}

// Whether any lit pixel lies outside the text cells that hold a character: more than text.
bool hasGraphics(const Screen& screen) {
  const Pixels& pixels = screen.pixels();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
      // Eight dark pixels at a time are passed over at once.
      if (x % 8 == 0) {
        std::uint64_t word;
        std::memcpy(&word, &pixels[at], sizeof word);
        if (word == 0) {
          x += 7;
          continue;
        }
      }
      if (pixels[at] == 0) continue;
      const TextCell& cell = screen.cell(y / kCellHeight + 1, x / kCellWidth + 1);
      if (cell.color == 0 || cell.character == U' ') return true;
    }
  return false;
}

}  // namespace

// A new showing of a picture: numbered, told apart by its digest, handed to the tap.
void WorksheetRecord::show(SheetScreen& shown, const Pixels& pixels, const SheetDrawing& drawing) {
  setValue(shown.values, kMillimetresPerUnitName, MillimetresPerUnit(shown.pixelsPerUnitX, shown.pixelsPerUnitY));
  shown.showing = ++showings_;
  shown.pictureDigest = digestOf(pixels);
  if (keepPictures_) {
    shown.pixels = std::make_shared<const Pixels>(pixels);
    shown.drawing = std::make_shared<const SheetDrawing>(drawing);
  }
  if (tap_) tap_(shown.showing, pixels, drawing);
}

// What a kept screen costs the record, roughly; past the limit the run stops.
void WorksheetRecord::count(const SheetScreen& shown) {
  std::size_t bytes = sizeof(SheetScreen) + shown.name.size();
  for (const auto& [name, value] : shown.values) bytes += sizeof(std::pair<std::string, double>) + name.size();
  for (const std::string& row : shown.rows) bytes += row.size();
  if (shown.pixels) bytes += shown.pixels->size();
  if (shown.drawing) bytes += sizeof(SheetDrawing) + shown.drawing->steps.size() * sizeof(DrawStep);
  bytes_ += bytes;
  if (bytes_ > limit_) throw MessageError(MessageId::SheetTooLong, {std::to_string(limit_ >> 20)});
}

// The wait shown again after another key: the same screen, the same picture and values.
bool WorksheetRecord::sameAsLast(const SheetScreen& last, const SheetScreen& shown) const {
  if (last.name != shown.name || last.essay != shown.essay || last.values != shown.values) return false;
  if (last.essay) return last.rows == shown.rows;
  return last.pictureDigest == shown.pictureDigest;
}

std::optional<double> findValue(const NamedValues& values, std::string_view name) {
  for (const auto& [n, v] : values)
    if (n == name) return v;
  return std::nullopt;
}

SheetRun* WorksheetRecord::current() { return runs_.empty() ? nullptr : &runs_[current_]; }

void WorksheetRecord::begin(int item) {
  bytes_ += sizeof(SheetRun);
  if (bytes_ > limit_) throw MessageError(MessageId::SheetTooLong, {std::to_string(limit_ >> 20)});
  SheetRun run;
  run.item = item;
  runs_.push_back(std::move(run));
  current_ = runs_.size() - 1;
}

namespace {

// A row of the text grid, one character (as its UTF-8 bytes) a column, blank to the row's end.
std::vector<std::string> columnsOf(const std::string& row) {
  std::vector<std::string> columns;
  for (const char c : row) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || columns.empty()) columns.emplace_back();
    columns.back().push_back(c);
  }
  columns.resize(static_cast<std::size_t>(kTextColumns) > columns.size() ? kTextColumns : columns.size(), " ");
  return columns;
}

// The rows the layer printed: of each row that differs from the picture without it, the columns
// from the first difference to the last.
std::vector<std::string> layerRows(const Screen& screen, const std::array<std::string, kTextRows>& plain) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kTextRows; ++row) {
    const std::vector<std::string> layered = columnsOf(screen.textRow(row)), before = columnsOf(plain[row - 1]);
    std::size_t from = 0, to = layered.size();
    while (from < to && layered[from] == before[from]) ++from;
    while (to > from && layered[to - 1] == before[to - 1]) --to;
    std::string text;
    for (std::size_t column = from; column < to; ++column) text += layered[column];
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    text.erase(0, first);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace

// The layer switched on or off at the wait under way: the sheet shows the wait as it was last.
void WorksheetRecord::layer(bool drawn, const Screen& screen) {
  if (!waitOpen_ || waitRun_ >= runs_.size() || waitScreen_ >= runs_[waitRun_].screens.size()) return;
  SheetScreen& kept = runs_[waitRun_].screens[waitScreen_];
  if (!drawn) {
    if (plainOfWait_) kept = std::move(*plainOfWait_);
    plainOfWait_.reset();
    return;
  }
  if (plainOfWait_ || kept.essay) return;
  SheetScreen layered = kept;
  layered.echo = true;
  layered.echoRows = layerRows(screen, *pictureRows_);
  layered.pixels.reset();
  show(layered, screen.pixels(), screen.sheetDrawing());
  count(layered);
  plainOfWait_ = std::move(kept);
  kept = std::move(layered);
}

void WorksheetRecord::published(Publication what, std::string_view name, double value, const Screen& screen) {
  if (what != Publication::Value && what != Publication::Layer) waitOpen_ = false;
  switch (what) {
    case Publication::Layer:
      layer(value != 0, screen);
      break;
    case Publication::Item:
      waitShownAgain_ = false;
      keepAnimationLeft(screen);
      begin(static_cast<int>(value));
      screenName_.clear();
      screenValues_.clear();
      hasPicture_ = false;
      break;
    case Publication::Input:
      if (!current()) return;
      // The same value given again at a prompt gone back to goes on with the run it went to then:
      // the one begun there, or the one under way.
      if (reentered_ && reenterFrom_ < runs_.size() && runs_[reenterFrom_].item == current()->item &&
          findValue(runs_[reenterFrom_].inputs, name) == value)
        current_ = reenterFrom_;
      // An input given again after the run has shown something: the item runs again.
      else if (const auto earlier = findValue(current()->inputs, name);
          earlier && !current()->screens.empty() && !(reentered_ && *earlier == value))
        begin(current()->item);
      reentered_ = false;
      setValue(current()->inputs, name, value);
      break;
    case Publication::Essay:
      if (current()) current()->essay = true;
      break;
    case Publication::Refused:
      if (!current()) return;
      // Refused in a run that showed something or took this input already: a new run of the item.
      if (!current()->screens.empty() && findValue(current()->inputs, name)) begin(current()->item);
      reentered_ = false;
      setValue(current()->refused, name, value);
      break;
    case Publication::Screen:
      waitShownAgain_ = false;
      keepAnimationLeft(screen);
      screenName_ = std::string(name);
      screenValues_.clear();
      hasPicture_ = false;
      waitsOfScreen_ = 0;
      framesOfScreen_ = 0;
      leftByKey_ = value != 0;
      break;
    case Publication::Value:
      setValue(screenValues_, name, value);
      break;
    case Publication::Picture:
      waitShownAgain_ = false;
      if (!picture_) picture_ = std::make_shared<Pixels>();
      *picture_ = screen.pixels();
      pictureDrawing_ = screen.sheetDrawing();
      {
        auto rows = std::make_shared<TextRows>();
        for (int row = 1; row <= kTextRows; ++row) (*rows)[row - 1] = screen.textRow(row);
        pictureRows_ = std::move(rows);
      }
      pictureGraphics_ = hasGraphics(screen);
      hasPicture_ = true;
      break;
  }
}

void WorksheetRecord::waitBegins(int, PauseKind kind, const Screen& screen) {
  pauseBegins(kind != PauseKind::Space);
  if (kind == PauseKind::Space) spaceWait(screen);
}

void WorksheetRecord::spaceWait(const Screen& screen) {
  SheetRun* run = current();
  if (!run || run->item < 1) return;
  if (waitShownAgain_) return;  // the same picture as first kept here, with the values it had
  SheetScreen shown;
  shown.name = screenName_;
  shown.values = screenValues_;
  shown.essay = run->essay;
  if (shown.essay) {
    for (int row = 1; row <= kTextRows; ++row) shown.rows[row - 1] = hasPicture_ ? (*pictureRows_)[row - 1] : screen.textRow(row);
  } else {
    shown.graphics = hasPicture_ ? pictureGraphics_ : hasGraphics(screen);
    shown.pixelsPerUnitX = std::fabs(screen.window().scaleX);
    shown.pixelsPerUnitY = std::fabs(screen.window().scaleY);
    if (hasPicture_) show(shown, *picture_, pictureDrawing_);
    else show(shown, screen.pixels(), screen.sheetDrawing());
  }
  // A key other than the space bar asks again: the same wait, unless the screen changed meanwhile;
  // with the layer on, it stays on.
  if (waitOpen_ && plainOfWait_ && current_ == waitRun_ && sameAsLast(*plainOfWait_, shown)) return;
  plainOfWait_.reset();
  waitOpen_ = true;
  waitRun_ = current_;
  if (!run->screens.empty() && sameAsLast(run->screens.back(), shown)) {
    shown.wait = run->screens.back().wait;
    run->screens.back() = std::move(shown);
    waitScreen_ = run->screens.size() - 1;
    return;
  }
  shown.wait = waitsOfScreen_++;
  waitScreen_ = keep(std::move(shown));
}

// A screen shown again (after going back) takes the place of the earlier showing.
std::size_t WorksheetRecord::keep(SheetScreen shown) {
  count(shown);
  std::vector<SheetScreen>& screens = current()->screens;
  if (shown.name.empty()) {
    shown.wait = -++unnamed_;
  } else {
    for (std::size_t i = 0; i < screens.size(); ++i)
      if (screens[i].name == shown.name && screens[i].wait == shown.wait) {
        screens[i] = std::move(shown);
        return i;
      }
  }
  screens.push_back(std::move(shown));
  return screens.size() - 1;
}

void WorksheetRecord::animationFrame(const Screen& screen) {
  ++framesOfScreen_;
  if (!leftByKey_) return;
  // The frame as the animation's GIF shows it, with the values shown with it.
  // A place kept at a wait may share the frame before: this one is then a copy of its own.
  if (!lastFrame_ || lastFrame_.use_count() > 1) lastFrame_ = std::make_shared<Pixels>(screen.pixels());
  else *lastFrame_ = screen.pixels();
  lastFrameDrawing_ = screen.sheetDrawing();
  lastFrameValues_ = screenValues_;
}

// An animation left without a space wait (item 7's, ended by a key while it runs): its picture is
// its last frame (or, for another screen without a wait, the screen as the next one is announced).
void WorksheetRecord::keepAnimationLeft(const Screen& screen) {
  SheetRun* run = current();
  if (run && !screenName_.empty() && waitsOfScreen_ == 0 && framesOfScreen_ > 0 && !run->essay) {
    SheetScreen shown;
    shown.name = screenName_;
    shown.pixelsPerUnitX = std::fabs(screen.window().scaleX);
    shown.pixelsPerUnitY = std::fabs(screen.window().scaleY);
    if (leftByKey_ && lastFrame_) {
      shown.values = lastFrameValues_;
      show(shown, *lastFrame_, lastFrameDrawing_);
    } else {
      shown.values = screenValues_;
      show(shown, screen.pixels(), screen.sheetDrawing());
    }
    keep(std::move(shown));
  }
  waitsOfScreen_ = 0;
  framesOfScreen_ = 0;
  leftByKey_ = false;
}

void WorksheetRecord::finish(const Screen& screen, bool stoppedEarly) {
  keepAnimationLeft(screen);
  screenName_.clear();
  stoppedEarly_ = stoppedEarly;
  if (SheetRun* run = current(); run && stoppedEarly && atPrompt_ && run->item >= 1) run->leftAtPrompt = true;
}

void WorksheetRecord::pauseBegins(bool atPrompt) {
  atPrompt_ = atPrompt;
  // Past the prompt gone back to, the inputs are new ones again.
  if (++pausesSinceBack_ > 1) reentered_ = false;
}

struct WorksheetRecord::Place {
  std::size_t run = 0, runs = 0;
  std::string screenName;
  NamedValues screenValues;
  int waitsOfScreen = 0;
  long framesOfScreen = 0;
  bool leftByKey = false;
  // The last frame of an animation left by a key, while it is still to be kept (at the screen
  // after the prompt that follows it); null at most waits, as the pointers below.
  struct LastFrame {
    std::shared_ptr<const Pixels> pixels;
    SheetDrawing drawing;
    NamedValues values;
  };
  std::shared_ptr<const LastFrame> lastFrame;
  bool pictureGraphics = true;
  std::shared_ptr<const std::array<std::string, kTextRows>> pictureRows;
  bool waitOpen = false;
  std::size_t waitRun = 0, waitScreen = 0;
  // The wait's screen as kept, and without the layer.
  std::shared_ptr<const SheetScreen> waitKept, plainOfWait;
  bool atPrompt = false;
};

std::shared_ptr<const WorksheetRecord::Place> WorksheetRecord::place() const {
  auto at = std::make_shared<Place>();
  at->run = current_;
  at->runs = runs_.size();
  at->screenName = screenName_;
  at->screenValues = screenValues_;
  at->waitsOfScreen = waitsOfScreen_;
  at->framesOfScreen = framesOfScreen_;
  at->leftByKey = leftByKey_;
  if (leftByKey_ && waitsOfScreen_ == 0 && framesOfScreen_ > 0 && lastFrame_)
    at->lastFrame = std::make_shared<const Place::LastFrame>(Place::LastFrame{lastFrame_, lastFrameDrawing_, lastFrameValues_});
  at->pictureGraphics = pictureGraphics_;
  at->pictureRows = pictureRows_;
  at->waitOpen = waitOpen_;
  at->waitRun = waitRun_;
  at->waitScreen = waitScreen_;
  if (waitOpen_ && waitRun_ < runs_.size() && waitScreen_ < runs_[waitRun_].screens.size())
    at->waitKept = std::make_shared<const SheetScreen>(runs_[waitRun_].screens[waitScreen_]);
  if (plainOfWait_) at->plainOfWait = std::make_shared<const SheetScreen>(*plainOfWait_);
  at->atPrompt = atPrompt_;
  return at;
}

// What was shown after the wait gone back to stays kept; an animation under way, not yet kept,
// is withdrawn with the screen.
void WorksheetRecord::backTo(const Place& at) {
  current_ = at.run;
  reentered_ = at.atPrompt;
  reenterFrom_ = at.runs;
  pausesSinceBack_ = 0;
  screenName_ = at.screenName;
  screenValues_ = at.screenValues;
  waitsOfScreen_ = at.waitsOfScreen;
  framesOfScreen_ = at.framesOfScreen;
  leftByKey_ = at.leftByKey;
  if (at.lastFrame) {
    lastFrame_ = std::make_shared<Pixels>(*at.lastFrame->pixels);
    lastFrameDrawing_ = at.lastFrame->drawing;
    lastFrameValues_ = at.lastFrame->values;
  }
  pictureGraphics_ = at.pictureGraphics;
  pictureRows_ = at.pictureRows;
  hasPicture_ = false;
  waitOpen_ = at.waitOpen;
  waitRun_ = at.waitRun;
  waitScreen_ = at.waitScreen;
  if (at.waitKept && waitRun_ < runs_.size() && waitScreen_ < runs_[waitRun_].screens.size())
    runs_[waitRun_].screens[waitScreen_] = *at.waitKept;
  plainOfWait_.reset();
  if (at.plainOfWait) plainOfWait_ = *at.plainOfWait;
  atPrompt_ = at.atPrompt;
  waitShownAgain_ = !at.atPrompt;
}

const SheetRun* WorksheetRecord::lastItemRun() const {
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
    if (run->item >= 1) return &*run;
  return nullptr;
}

std::vector<SheetRun> WorksheetRecord::runs() const {
  std::vector<SheetRun> shown;
  for (const SheetRun& run : runs_)
    if (!run.screens.empty() || !run.refused.empty() || run.leftAtPrompt) shown.push_back(run);
  return shown;
}

}  // namespace orvelt
