#include "platform/run_steering.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/user_message.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

// The browser edition goes back by drawing the way there again, as lessons typed by hand keep that
// way short, and keeps its download small: it keeps no screen at each wait and no round's top.
#ifdef ORVELT_NO_SCREEN_VALUES
constexpr bool kShortWaysBack = false;
#else
constexpr bool kShortWaysBack = true;
#endif

}  // namespace

std::string RunSteering::readKey() {
  pollsKeys_ = true;
  if (replaying()) return journal_.nextPolled();
  backend.pollKeys();
  return steerPolled();
}

// Kept apart from the waits above (here nothing waits), for a smaller browser edition.
std::string RunSteering::steerPolled() {
  // Polled once a frame, the keys come in the order they were pressed.
  std::string key = spaceEndsHold_ ? " " : takeKey();
  spaceEndsHold_ = false;
  if (keys::blanks(key)) {
    blankUntilNextKey();
    key.clear();
  }
  if (keys::steers(key)) {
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


bool RunSteering::awaitSpace(bool first, LayerKey* layer) {
  if (first) {
    if (where_.item != 0) ++where_.screen;
    beginWait(false);
  }
  if (replaying()) {
    while (true) {
      const std::string key = journal_.nextTaken();
      if (!(layer && layer->take(key))) return key == " ";
    }
  }
  std::uint64_t before = keyboard.presses();
  backend.pauseBegins(PauseKind::Space);
  keepOutputsOfWait();
  // A key that steers acts at once, even one pressed before the wait began (during its cue);
  // any other key waits for the next press, as the space bar always did.
  while (true) {
    if (const std::optional<std::string> steering = keyboard.takeSteering(keys::blanks)) {
      if (keys::blanks(*steering)) blankUntilNextKey();
      else if (steerAtSpaceWait(*steering)) return true;
      before = keyboard.presses();  // what did nothing was no press either
      continue;
    }
    if (keyboard.presses() != before) {
      std::string key = takeKey();
      journal_.taken(key);
      if (!(layer && layer->take(key))) return key == " ";
      before = keyboard.presses();
      continue;
    }
    backend.waitForKey();
  }
}

bool RunSteering::steerAtSpaceWait(const std::string& key) {
  switch (keys::steerOf(key)) {
    case keys::Steer::Next:
    case keys::Steer::Click:
      journal_.taken(" ");
      return true;
    case keys::Steer::Back: stepBack(true); return false;
    case keys::Steer::Leave: leaveToMenu();
    default: return false;  // the Pause key does nothing at a wait
  }
}

void RunSteering::beginWait(bool line) {
  const std::size_t index = waits_.size();
  waits_.push_back({journal_.position(), line});
  if (replayTarget_ && index >= replayFrom_ && index - replayFrom_ < replayedOutputs_.size())
    waits_.back().outputs = replayedOutputs_[index - replayFrom_];
  frozen_ = false;
  pollsKeys_ = false;
  skipping_ = false;
  tellWhereabouts();
  if (replayTarget_ && index == *replayTarget_) {
    // The keys pressed meanwhile stay: each is taken here, in its order.
    replayTarget_.reset();
    journal_.endReplay();
    if (screen.drawsUnseen()) {
      screen.drawUnseen(false);
      waitPictures_.at(index)->restoreInto(screen);
    }
    backend.waitShownAgain();
    backend.outputsBackTo(waits_.back().outputs);
    replayedOutputs_.clear();
    tellWhereabouts();
    if (!cueBeforeWait_.empty()) {
      music = musicBeforeCue_;
      play(cueBeforeWait_);
    }
  }
  cueBeforeWait_.clear();
  if (kShortWaysBack && !replaying()) {
    waitPictures_.keep(index, screen);
    checkKept();
  }
}

void RunSteering::stepBack(bool fromWait) {
  // The wait under way is the last one begun; an animation comes after the last wait.
  const std::size_t current = waits_.size() - (fromWait ? 1 : 0);
  if (current == 0) return;  // the first wait of the run: nothing before it
  skipping_ = false;
  throw StepBack{current - 1};
}

void RunSteering::replayTo(RunMark from, std::size_t target) {
  if (target < from.waits || target >= waits_.size()) throw std::logic_error("no such wait to go back to");
  rememberAnswersFrom(target);
  journal_.truncate(waits_[target].position);
  // A restart point of an animation after the wait gone back to belongs to the run that is left.
  std::erase_if(restarts_, [target](const Restart& r) { return r.waits > target; });
  // With the screen of the wait gone back to kept, the way there draws nothing.
  if (kShortWaysBack) {
    waitPictures_.forgetFrom(target + 1);
    screen.drawUnseen(waitPictures_.at(target) != nullptr);
    loopRestarts_.forgetAfter(target);
    replayedWaits_.assign(waits_.begin() + static_cast<std::ptrdiff_t>(from.waits), waits_.begin() + static_cast<std::ptrdiff_t>(target));
  }
  replayFrom_ = from.waits;
  replayedOutputs_.clear();
  for (std::size_t w = from.waits; w <= target; ++w) replayedOutputs_.push_back(waits_[w].outputs);
  waits_.resize(from.waits);
  journal_.replayFrom(from.inputs);
  replayTarget_ = target;
  planNext_ = from.planNext;
  planLine_.reset();
  role_ = PromptRole::Other;
  cueBeforeWait_.clear();
  frozen_ = false;
  pollsKeys_ = false;
  skipping_ = false;
}

void RunSteering::rememberAnswersFrom(std::size_t target) {
  // A wait whose answer is no longer in the journal (an earlier Back found it) keeps it.
  for (std::size_t w = target; w < waits_.size(); ++w) {
    if (!waits_[w].line) continue;
    Answer answer;
    bool entered = false;
    for (std::size_t k = waits_[w].position; k < journal_.size() && !entered; ++k) {
      const std::string& key = journal_.keyAt(k);
      if (key == keys::scanCode(keys::kScanPlanAnswer)) answer.fromPlan = true;
      else if (key == keys::kEnter) entered = true;
      else if (key == keys::kEscape) answer.text.clear();
      else if (key == keys::kBackspace) {
        const std::u32string line = decodeUtf8(answer.text);
        answer.text = encodeUtf8(line.substr(0, line.empty() ? 0 : line.size() - 1));
      } else if (!key.empty() && key[0] != '\0') {
        for (char32_t c : decodeUtf8(key))
          if (fontShows(c)) answer.text += encodeUtf8(std::u32string(1, c));
      }
    }
    if (!entered || answer.text.empty()) continue;
    if (w >= remembered_.size()) remembered_.resize(w + 1);
    remembered_[w] = answer;
  }
}

std::size_t RunSteering::keptBytes() const {
  std::size_t restarts = 0;
  for (const Restart& r : restarts_) restarts += sizeof(Restart) + r.screen->bytes() + r.state.size();
  return journal_.keptBytes() + waits_.capacity() * sizeof(WaitStart) + restarts + waitPictures_.keptBytes() +
         loopRestarts_.keptBytes() + replayedWaits_.capacity() * sizeof(WaitStart);
}

void RunSteering::keptElsewhere(std::size_t bytes) {
  keptElsewhere_ = bytes;
  checkKept();
}

void RunSteering::checkKept() const {
  if (keptBytes() + keptElsewhere_ > kKeptLimitMiB << 20)
    throw MessageError(MessageId::TooLongToKeep, {std::to_string(kKeptLimitMiB)});
}

bool RunSteering::restartPoint(AnimationRestart& at, void* state, std::size_t size) {
  // Played again, this many frames take well under a tenth of a second.
  constexpr long kFramesBetweenRestarts = 2000;
  const InputJournal::Place here = journal_.place();
  if (!at.begun) at = {true, waits_.size(), here, 0};
  const auto same = [&](const Restart& r) { return r.waits == at.waits && r.start == at.start; };
  if (replaying()) {
    for (const Restart& r : restarts_) {
      if (!same(r) || !(here < r.place) || r.state.size() != size) continue;
      std::memcpy(state, r.state.data(), size);
      r.screen->restoreInto(screen);
      music = r.music;
      journal_.jumpTo(r.place);
      return true;
    }
    return false;
  }
  if (++at.frames % kFramesBetweenRestarts != 0) return false;
  Restart* slot = nullptr;
  for (Restart& r : restarts_)
    if (same(r)) slot = &r;
  if (!slot) slot = &restarts_.emplace_back();
  const auto* bytes = static_cast<const unsigned char*>(state);
  *slot = {at.waits, at.start, here, std::make_shared<const PackedScreen>(screen), music, {bytes, bytes + size}};
  checkKept();
  return false;
}

bool RunSteering::loopRestartPoint(LoopRestart& at, void* state, std::size_t size) {
  if (!kShortWaysBack) return false;
  const InputJournal::Place here = journal_.place();
  if (!at.begun) at = {true, {waits_.size(), here}};
  if (!replaying()) {
    const auto* bytes = static_cast<const unsigned char*>(state);
    loopRestarts_.keep({at.loop, here, waits_.size(), nullptr, {}, music, where_, planAnswer_, {bytes, bytes + size}}, screen);
    checkKept();
    return false;
  }
  const LoopRestarts::Point* p = replayTarget_ ? loopRestarts_.latest(at.loop, here, *replayTarget_) : nullptr;
  if (!p || p->state.size() != size || p->waits < waits_.size()) return false;
  if (size != 0) std::memcpy(state, p->state.data(), size);
  p->screen->restoreInto(screen, p->counts);
  music = p->music;
  where_ = p->where;
  planAnswer_ = p->planAnswer;
  const auto gone = [this](std::size_t wait) { return replayedWaits_.begin() + static_cast<std::ptrdiff_t>(wait - replayFrom_); };
  waits_.insert(waits_.end(), gone(waits_.size()), gone(p->waits));
  cueBeforeWait_.clear();  // a round begins after the wait before it
  journal_.jumpTo(p->place);
  return true;
}

void RunSteering::menuShown() {
  role_ = PromptRole::Menu;
  planLine_.reset();
  where_ = {};
  tellWhereabouts();
}

void RunSteering::tellWhereabouts() {
  if (replaying()) return;  // told once the wait gone back to is shown
  Backend::Whereabouts now = where_;
  now.frozen = frozen_;
  if (now.item != 0 && now.screen == 0) now.screen = 1;
  backend.whereabouts(now);
}

void RunSteering::itemChosen(int item, int screens) {
  const bool isItem = item != 0;
  where_ = {item, 0, screens, false};
  tellWhereabouts();
  role_ = isItem ? PromptRole::Item : PromptRole::Other;
  planLine_.reset();
  planAnswer_ = 0;
  if (isItem && entryFromPlan_ && planNext_ < plan_.size()) planLine_ = planNext_++;
  entryFromPlan_ = false;
}

std::optional<RunSteering::Answer> RunSteering::answerForNext() const {
  const std::size_t here = waits_.size() - 1;
  if (here < remembered_.size() && remembered_[here]) return *remembered_[here];
  if (role_ == PromptRole::Menu && planNext_ < plan_.size())
    return Answer{std::to_string(plan_[planNext_].item), true};
  if (role_ == PromptRole::Item && planLine_ && planAnswer_ < plan_[*planLine_].answers.size())
    return Answer{plan_[*planLine_].answers[planAnswer_], false};
  return std::nullopt;
}

void RunSteering::holdAnswer() {
  constexpr int kAnswerShownFrames = 6;
  for (int k = 0; k < kAnswerShownFrames; ++k) backend.waitUntil(nextTickAfter(backend.now()));
  backend.answerShown();
}


float RunSteering::clockSeconds() { return clockAt(backend.now()); }

void RunSteering::delay(float seconds) {
  if (replaying()) return;  // played again: no time passes
  if (skipping_) {
    backend.frameDelaySkipped();
    return;
  }
  if (frozen_) {
    tellWhereabouts();
    holdFrozen();
  }
  float t0 = clockSeconds();
  while (true) {
    double elapsed = static_cast<double>(clockSeconds()) - t0;
    // Past midnight the clock starts again at 0: count the day's length in.
    if (elapsed < 0) elapsed += static_cast<double>(clockReading(ticksAt(kMicrosPerDay - 1) + 1));
    if (!(elapsed < seconds)) break;
    backend.waitUntil(nextTickAfter(backend.now()));
    // Frozen time is no animation time: the delay starts again once the animation moves on.
    if (steerAnimation()) t0 = clockSeconds();
    if (skipping_) break;
  }
  backend.frameDelayEnded();
  steerAnimation();
}

bool RunSteering::steerAnimation() {
  if (skipping_) return false;  // the keys behind the Next that ended it are for its wait
  if (pollsKeys_) {
    // An animation that reads the keyboard takes the other keys that steer itself, in its polls.
    if (!keyboard.takeFirst([](const std::string& k) {
          const keys::Steer s = keys::steerOf(k);
          return s == keys::Steer::Freeze || s == keys::Steer::Click;
        }))
      return false;
  } else {
    const std::optional<std::string> key = keyboard.takeSteering(keys::blanks);
    if (!key) return false;
    if (keys::blanks(*key)) {
      blankUntilNextKey();  // the animation's clock stands still meanwhile
      return true;
    }
    switch (keys::steerOf(*key)) {
      case keys::Steer::Next: skipping_ = true; return false;  // the rest unseen, up to its wait
      case keys::Steer::Back: stepBack(false); return false;
      case keys::Steer::Leave: leaveToMenu();
      default: break;  // the Pause key or a click: frozen
    }
  }
  frozen_ = true;
  tellWhereabouts();
  holdFrozen();
  return true;
}

void RunSteering::blankUntilNextKey() {
  backend.blanked(true);
  // A key already pressed after the blank key is the next one.
  const std::uint64_t before = keyboard.presses();
  while (keyboard.empty() && keyboard.presses() == before) backend.waitForKey();
  keyboard.take();
  backend.blanked(false);
}

void RunSteering::holdFrozen() {
  // What acts while frozen: another freeze, a step of one frame, back and leave, and in an
  // animation that reads the keyboard also the space bar, which ends it there.
  const auto holdsPolled = [](const std::string& k) { return keys::steers(k) || keys::blanks(k) || k == " "; };
  while (true) {
    // For the runner this is a wait on the keyboard: the next key of the script comes at once.
    backend.waitForKey();
    const std::optional<std::string> key =
        pollsKeys_ ? keyboard.takeFirst(holdsPolled) : keyboard.takeSteering(keys::blanks);
    if (!key) {
      // A full buffer would lose the press that lets go: the oldest key that does nothing makes room.
      if (keyboard.size() >= Keyboard::kCapacity) keyboard.take();
      continue;
    }
    if (keys::blanks(*key)) {
      blankUntilNextKey();  // and frozen still
      continue;
    }
    endHold(*key);
    return;
  }
}

void RunSteering::endHold(const std::string& key) {
  const keys::Steer steer = keys::steerOf(key);
  if (steer == keys::Steer::Freeze || steer == keys::Steer::Click) {
    frozen_ = false;
    tellWhereabouts();
    return;
  }
  if (steer == keys::Steer::Next) return;  // one more frame, then held again
  if (steer == keys::Steer::Back) stepBack(false);
  if (steer == keys::Steer::Leave) leaveToMenu();
  // The space bar ends the animation: its next poll takes it.
  spaceEndsHold_ = true;
  frozen_ = false;
}

void RunSteering::play(std::string_view musicString) {
  if (skipping_) {
    music.parse(musicString);  // an animation played on unseen sounds no cue
    return;
  }
  if (replaying()) {
    musicBeforeCue_ = music;
    cueBeforeWait_ = musicString;
    music.parse(musicString);
    return;
  }
  backend.play(musicString, music.parse(musicString));
}

void RunSteering::publish(Publication what, std::string_view name, double value) {
  if (!replaying()) backend.published(what, name, value);
}

// Once a wait's pause has begun (its first, for a space wait that asks again).
void RunSteering::keepOutputsOfWait() {
  if (!waits_.empty() && !waits_.back().outputs) waits_.back().outputs = backend.outputsAtWait();
}

void RunSteering::leaveToMenu() {
  skipping_ = false;
  frozen_ = false;
  // What was remembered ahead of this wait belongs to the run that is left.
  if (!waits_.empty() && remembered_.size() > waits_.size()) remembered_.resize(waits_.size());
  throw LeaveToMenu{};
}

void RunSteering::lineWaitBegins(PauseKind kind) {
  skipping_ = false;
  beginWait(true);
  entryFromPlan_ = false;
  if (!replaying()) {
    backend.pauseBegins(kind);
    keepOutputsOfWait();
  }
}

std::string RunSteering::replayedLineKey() {
  const std::string planMark = keys::scanCode(keys::kScanPlanAnswer);
  while (true) {
    std::string key = journal_.nextTaken();
    if (key != planMark) return key;
    entryFromPlan_ = true;
  }
}

RunSteering::LineKey RunSteering::lineKey(const std::string& key, bool nothingTyped) {
  // The keys that steer act only while nothing has been typed: after that the arrows do not
  // edit the line.
  const keys::Steer steer = keys::steerOf(key);
  if (nothingTyped && steer == keys::Steer::Back) {
    stepBack(true);
    return {LineKey::Kind::Ignore, {}};
  }
  if (nothingTyped && key == keys::kEscape && role_ == PromptRole::Item) leaveToMenu();
  if (nothingTyped && (steer == keys::Steer::Next || steer == keys::Steer::Click)) {
    const std::optional<Answer> answer = answerForNext();
    if (!answer) return {LineKey::Kind::Ignore, {}};
    if (answer->fromPlan) {
      journal_.taken(keys::scanCode(keys::kScanPlanAnswer));
      entryFromPlan_ = true;
    }
    return {LineKey::Kind::Answer, answer->text};
  }
  journal_.taken(key);
  return {LineKey::Kind::Edit, {}};
}

void RunSteering::answerShown() {
  holdAnswer();
  journal_.taken(keys::kEnter);
}

void RunSteering::lineEntered(const std::string& line, bool accepted) {
  const std::size_t here = waits_.size() - 1;
  // Another answer than the one given here before going back: what came after it is another run.
  if (here < remembered_.size() && remembered_[here] && remembered_[here]->text != line) remembered_.resize(here);
  if (accepted && role_ == PromptRole::Item && planLine_) ++planAnswer_;
}

}  // namespace orvelt
