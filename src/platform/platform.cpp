#include "platform/platform.h"

#include <vector>

#include "platform/clock.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

Platform* installed = nullptr;

// What the line input takes: the characters the font can show. Other control keys (the rest of
// C0, DEL, C1) and characters beyond Latin-1 would be echoed as blanks or "?" yet stored as
// something else, so they count as not pressed at all.
bool fontShows(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

}  // namespace

Platform& platform() {
  if (!installed) throw std::logic_error("no platform installed");
  return *installed;
}

void installPlatform(Platform* p) { installed = p; }

Platform::Platform(Backend& b) : backend(b) { backend.attach(screen, keyboard); }

std::string Platform::readKey() {
  pollsKeys_ = true;
  if (replaying()) return journal_.nextPolled();
  backend.pollKeys();
  return steerPolled();
}

// Kept apart from the waits above (here nothing waits), for a smaller browser edition.
std::string Platform::steerPolled() {
  // Polled once a frame, the keys come in the order they were pressed.
  std::string key = takeKey();
  if (keys::steers(key)) {
    keyboard.clear();
    const keys::Steer steer = keys::steerOf(key);
    key.clear();
    if (steer == keys::Steer::Next) key.push_back(' ');
    if (steer == keys::Steer::Back) stepBack(false);
    if (steer == keys::Steer::Leave) leaveToMenu();
    if (steer == keys::Steer::Freeze || steer == keys::Steer::Click) frozen_ = true;  // from the next delay on
  }
  journal_.polled(key);
  return key;
}

std::string Platform::takeKey() { return keyboard.take().value_or(""); }

void Platform::waitForKeyPress() {
  const std::uint64_t before = keyboard.presses();
  backend.pauseBegins(PauseKind::Space);
  while (keyboard.presses() == before) backend.waitForKey();
}

bool Platform::awaitSpace(bool first) {
  if (first) beginWait();
  if (replaying()) return journal_.nextTaken() == " ";
  std::uint64_t before = keyboard.presses();
  backend.pauseBegins(PauseKind::Space);
  // A key that steers acts at once, even one pressed before the wait began (during its cue);
  // any other key waits for the next press, as the space bar always did.
  while (true) {
    if (const std::optional<std::string> steering = keyboard.takeFirst(keys::steers)) {
      if (steerAtSpaceWait(*steering)) return true;
      before = keyboard.presses();  // what did nothing was no press either
      continue;
    }
    if (keyboard.presses() != before) break;
    backend.waitForKey();
  }
  std::string key = takeKey();
  journal_.taken(key);
  return key == " ";
}

bool Platform::steerAtSpaceWait(const std::string& key) {
  switch (keys::steerOf(key)) {
    case keys::Steer::Next:
    case keys::Steer::Click:
      keyboard.clear();
      journal_.taken(" ");
      return true;
    case keys::Steer::Back: stepBack(true); return false;
    case keys::Steer::Leave: leaveToMenu();
    default: return false;  // the Pause key does nothing at a wait
  }
}

void Platform::beginWait() {
  const std::size_t index = waits_.size();
  waits_.push_back(journal_.position());
  frozen_ = false;
  pollsKeys_ = false;
  if (replayTarget_ && index == *replayTarget_) {
    replayTarget_.reset();
    journal_.endReplay();
    keyboard.clear();
    backend.waitShownAgain();
    if (!cueBeforeWait_.empty()) {
      music = musicBeforeCue_;
      play(cueBeforeWait_);
    }
  }
  cueBeforeWait_.clear();
}

void Platform::stepBack(bool fromWait) {
  // The wait under way is the last one begun; an animation comes after the last wait.
  const std::size_t current = waits_.size() - (fromWait ? 1 : 0);
  if (current == 0) return;  // the first wait of the run: nothing before it
  keyboard.clear();
  throw StepBack{current - 1};
}

void Platform::replayTo(RunMark from, std::size_t target) {
  if (target < from.waits || target >= waits_.size()) throw std::logic_error("no such wait to go back to");
  journal_.truncate(waits_[target]);
  waits_.resize(from.waits);
  journal_.replayFrom(from.inputs);
  replayTarget_ = target;
  cueBeforeWait_.clear();
  frozen_ = false;
  pollsKeys_ = false;
  keyboard.clear();
}

// Reads keys until Enter, echoing them. Each echoed character remembers its cell, so that
// Backspace can blank it even after the line has wrapped or the screen has scrolled.
std::u32string Platform::editLine() {
  struct Echo {
    char32_t character;
    int row, column;
    std::uint64_t scrolls;
  };
  std::vector<Echo> typed;
  const auto erase = [&](const Echo& e) {
    const int row = e.row - static_cast<int>(screen.scrollCount() - e.scrolls);
    if (row < 1) return;
    const int keepRow = screen.row(), keepColumn = screen.column();
    screen.locate(row, e.column);
    screen.print(U" ", false);
    screen.locate(keepRow, keepColumn);
  };
  while (true) {
    std::string key;
    if (replaying()) {
      key = journal_.nextTaken();
    } else {
      if (keyboard.empty()) {
        backend.waitForKey();
        continue;
      }
      key = *keyboard.take();
      // Back only while nothing has been typed: after that the arrows do not edit the line.
      if (typed.empty() && keys::steerOf(key) == keys::Steer::Back) {
        stepBack(true);
        continue;
      }
      journal_.taken(key);
    }
    if (key == keys::kEnter) break;
    if (key == keys::kBackspace || key == keys::kEscape) {
      const std::size_t keep = key == keys::kBackspace && !typed.empty() ? typed.size() - 1 : 0;
      while (typed.size() > keep) {
        const Echo last = typed.back();
        typed.pop_back();
        erase(last);
        const int row = last.row - static_cast<int>(screen.scrollCount() - last.scrolls);
        screen.locate(row < 1 ? 1 : row, last.column);
      }
      continue;
    }
    if (key[0] == '\0') continue;  // arrows and function keys do not edit the line
    for (char32_t c : decodeUtf8(key)) {
      if (!fontShows(c) || typed.size() >= kMaxEntryLength) continue;
      if (screen.column() > kTextColumns) screen.newLine();
      typed.push_back({c, screen.row(), screen.column(), screen.scrollCount()});
      const char32_t text[1] = {c};
      screen.print(std::u32string_view(text, 1), false);
    }
  }
  screen.newLine();
  std::u32string line;
  for (const Echo& e : typed) line.push_back(e.character);
  return line;
}

Entry Platform::lineInput(std::string_view prompt, EntryKind kind) {
  static constexpr PauseKind kPause[] = {PauseKind::Integer, PauseKind::Number, PauseKind::Text};
  while (true) {
    screen.print(prompt, false);
    beginWait();
    if (!replaying()) backend.pauseBegins(kPause[static_cast<int>(kind)]);
    Entry entry = judgeEntry(encodeUtf8(editLine()), kind);
    if (entry.verdict == EntryVerdict::Accepted) return entry;
    if (entry.verdict == EntryVerdict::Overflow) screen.print("Overflow", true);
    screen.print("Redo from start", true);
  }
}

std::int16_t Platform::inputInteger(std::string_view prompt) { return lineInput(prompt, EntryKind::Integer).integer; }
float Platform::inputNumber(std::string_view prompt) { return lineInput(prompt, EntryKind::Number).number; }
std::string Platform::inputText(std::string_view prompt) { return lineInput(prompt, EntryKind::Text).text; }

float Platform::clockSeconds() { return clockAt(backend.now()); }

void Platform::delay(float seconds) {
  if (replaying()) return;  // played again: no time passes
  if (frozen_) holdFrozen();
  float t0 = clockSeconds();
  while (true) {
    double elapsed = static_cast<double>(clockSeconds()) - t0;
    // Past midnight the clock starts again at 0: count the day's length in.
    if (elapsed < 0) elapsed += static_cast<double>(clockReading(ticksAt(kMicrosPerDay - 1) + 1));
    if (!(elapsed < seconds)) break;
    backend.waitUntil(nextTickAfter(backend.now()));
    // Frozen time is no animation time: the delay starts again once the animation moves on.
    if (steerAnimation()) t0 = clockSeconds();
  }
  backend.frameDelayEnded();
  steerAnimation();
}

bool Platform::steerAnimation() {
  if (!pollsKeys_) keyboard.dropSteering();
  if (!keyboard.takeFirst([](const std::string& k) {
        const keys::Steer s = keys::steerOf(k);
        return s == keys::Steer::Freeze || s == keys::Steer::Click;
      }))
    return false;
  keyboard.clear();
  frozen_ = true;
  holdFrozen();
  return true;
}

void Platform::holdFrozen() {
  // What acts while frozen: another freeze, a step of one frame, and in an animation that reads
  // the keyboard also what ends it there.
  const auto holds = [](const std::string& k) {
    const keys::Steer s = keys::steerOf(k);
    return s == keys::Steer::Freeze || s == keys::Steer::Click || k == keys::kRight || k == keys::kPageDown;
  };
  const auto holdsPolled = [](const std::string& k) { return keys::steers(k) || k == " "; };
  bool (*const acts)(const std::string&) = pollsKeys_ ? +holdsPolled : +holds;
  while (true) {
    // For the runner this is a wait on the keyboard: the next key of the script comes at once.
    backend.waitForKey();
    const std::optional<std::string> key = keyboard.takeFirst(acts);
    if (!pollsKeys_) keyboard.dropSteering();
    if (!key) {
      // A full buffer would lose the press that lets go: the oldest key that does nothing makes room.
      if (keyboard.size() >= Keyboard::kCapacity) keyboard.take();
      continue;
    }
    endHold(*key);
    return;
  }
}

void Platform::endHold(const std::string& key) {
  keyboard.clear();
  const keys::Steer steer = keys::steerOf(key);
  if (steer == keys::Steer::Freeze || steer == keys::Steer::Click) {
    frozen_ = false;
    return;
  }
  if (key == keys::kRight || key == keys::kPageDown) return;  // one more frame, then held again
  if (steer == keys::Steer::Back) stepBack(false);
  if (steer == keys::Steer::Leave) leaveToMenu();
  // A space or Down ends the animation: its next poll takes it as the space bar.
  keyboard.push(" ");
  frozen_ = false;
}

void Platform::play(std::string_view musicString) {
  if (replaying()) {
    musicBeforeCue_ = music;
    cueBeforeWait_ = musicString;
    music.parse(musicString);
    return;
  }
  backend.play(musicString, music.parse(musicString));
}

void Platform::leaveToMenu() {
  keyboard.clear();
  throw LeaveToMenu{};
}

}  // namespace orvelt
