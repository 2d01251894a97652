#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "platform/colors.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

// The calls into the page (web_page.js). Only the sleep yields: it is the one place where the
// program's stack is put aside while the browser runs.
EM_JS(void, orvelt_page_set_title, (const char* title), { Module.orvelt.setTitle(UTF8ToString(title)); });
EM_JS(double, orvelt_page_time_of_day_millis, (), { return Module.orvelt.timeOfDayMillis(); });
EM_JS(void, orvelt_page_present, (const std::uint8_t* rgba, const int* rects, int count), {
  Module.orvelt.present(rgba, HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
});
EM_JS(int, orvelt_page_next_key, (char* buffer, int capacity), { return Module.orvelt.nextKey(buffer, capacity); });
EM_ASYNC_JS(void, orvelt_page_sleep, (double millis, int wakeOnKey), {
  await Module.orvelt.sleep(millis, wakeOnKey);
});
EM_JS(void, orvelt_page_play, (const char* music, const double* tones, int count), {
  Module.orvelt.play(UTF8ToString(music), HEAPF64.subarray(tones >> 3, (tones >> 3) + 3 * count));
});
EM_JS(void, orvelt_page_animation_starts, (), { Module.orvelt.animationStarts(); });
EM_JS(void, orvelt_page_wait_shown_again, (), { Module.orvelt.waitShownAgain(); });
EM_JS(void, orvelt_page_pause, (const char* kind, const char* text), {
  Module.orvelt.notePause(UTF8ToString(kind), UTF8ToString(text));
});
EM_JS(int, orvelt_page_address_keys_size, (), { return lengthBytesUTF8(Module.orvelt.addressKeys()); });
EM_JS(void, orvelt_page_address_keys, (char* buffer, int capacity), {
  stringToUTF8(Module.orvelt.addressKeys(), buffer, capacity);
});
EM_JS(int, orvelt_page_address_lesson_size, (), { return lengthBytesUTF8(Module.orvelt.addressLesson()); });
EM_JS(void, orvelt_page_address_lesson, (char* buffer, int capacity), {
  stringToUTF8(Module.orvelt.addressLesson(), buffer, capacity);
});
EM_JS(void, orvelt_page_refuse_keys, (int tooLong, const char* detail), {
  Module.orvelt.refuseKeys(tooLong !== 0, UTF8ToString(detail));
});
EM_JS(void, orvelt_page_ended, (const char* failure), { Module.orvelt.ended(UTF8ToString(failure)); });

namespace orvelt {

namespace {

// What the page hands over for one key event (the same codes as in web_page.js).
enum PageKey { kNoKey = 0, kPressOnly = 1, kText = 2, kScanCode = 3 };
constexpr int kKeyBufferSize = 16;

}  // namespace

WebBackend::WebBackend(std::string_view title)
    : startOfDay_(std::llround(orvelt_page_time_of_day_millis() * 1000)),
      startedMillis_(emscripten_get_now()),
      rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {
  title_ = title;
  orvelt_page_set_title(title_.c_str());
}

void WebBackend::whereabouts(const Whereabouts& where) {
  if (!titleOf_) return;
  const std::string title = titleOf_(where);
  if (title == title_) return;
  title_ = title;
  orvelt_page_set_title(title_.c_str());
}

void WebBackend::blanked(bool on) {
  blank_ = on;
  present(true);
}

void WebBackend::attach(Screen& screen, Keyboard& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
}

std::int64_t WebBackend::now() {
  return startOfDay_ + std::llround((emscripten_get_now() - startedMillis_) * 1000);
}

void WebBackend::present(bool force) {
  if (!screen_ || (!force && screen_->version() == presentedVersion_)) return;
  presentedVersion_ = blank_ ? ~0ULL : screen_->version();  // the screen again once it is back
  // Only what changed since the last frame is converted and reaches the canvas, as in the window
  // (the page's picture starts black, as the screen does); black while blanked, and the whole
  // screen once it is back.
  const ChangedRegion changed = screen_->takeChangedRegion();
  int rects[4 * ChangedRegion::kMaxRects];
  int count = 0;
  if (blank_ || showWhole_) {
    static const Screen black;
    const Pixels& pixels = (blank_ ? black : *screen_).pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const Rgb& colour = kPalette[pixels[i]];
      rgba_[4 * i] = colour.red;
      rgba_[4 * i + 1] = colour.green;
      rgba_[4 * i + 2] = colour.blue;
      rgba_[4 * i + 3] = 255;
    }
    rects[0] = 0;
    rects[1] = 0;
    rects[2] = kScreenWidth;
    rects[3] = kScreenHeight;
    count = 1;
    showWhole_ = blank_;
    orvelt_page_present(rgba_.data(), rects, count);
    return;
  }
  const Pixels& pixels = screen_->pixels();
  for (const PixelRect& r : changed.rects()) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
        const Rgb& colour = kPalette[pixels[i]];
        rgba_[4 * i] = colour.red;
        rgba_[4 * i + 1] = colour.green;
        rgba_[4 * i + 2] = colour.blue;
        rgba_[4 * i + 3] = 255;
      }
    }
    int* rect = rects + 4 * count++;
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right - r.left;
    rect[3] = r.bottom - r.top;
  }
  if (count) orvelt_page_present(rgba_.data(), rects, count);
}

bool WebBackend::drainKeys() {
  bool pressed = false;
  char buffer[kKeyBufferSize];
  while (true) {
    const int kind = orvelt_page_next_key(buffer, kKeyBufferSize);
    if (kind == kNoKey) return pressed;
    pressed = true;
    if (kind == kText) keyboard_->press(buffer);
    else if (kind == kScanCode) keyboard_->press(keys::scanCode(static_cast<std::uint8_t>(buffer[0])));
    else keyboard_->notePress();  // Shift and the other keys without a character
  }
}

void WebBackend::waitUntil(std::int64_t micros) {
  present(false);
  while (true) {
    drainKeys();
    const std::int64_t left = micros - now();
    if (left <= 0) return;
    // Round up, so that the loop sleeps to the moment instead of spinning on its last millisecond.
    orvelt_page_sleep(static_cast<double>((left + 999) / 1000), 0);
  }
}

void WebBackend::waitForKey() {
  present(false);
  if (typeStartKey()) return;
  while (!drainKeys()) orvelt_page_sleep(-1, 1);
}

void WebBackend::pollKeys() {
  typeStartKey();
  drainKeys();
}

std::string WebBackend::addressKeys() {
  std::string text(static_cast<std::size_t>(orvelt_page_address_keys_size()) + 1, '\0');
  orvelt_page_address_keys(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return text;
}

std::string WebBackend::addressLesson() {
  std::string text(static_cast<std::size_t>(orvelt_page_address_lesson_size()) + 1, '\0');
  orvelt_page_address_lesson(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return text;
}

void WebBackend::typeAtStart(std::vector<std::string> keys) {
  startKeys_ = std::move(keys);
  nextStartKey_ = 0;
}

bool WebBackend::typeStartKey() {
  if (nextStartKey_ >= startKeys_.size()) return false;
  keyboard_->press(startKeys_[nextStartKey_++]);
  return true;
}

void WebBackend::refuseAddressKeys(KeysRefused why, std::string_view detail) {
  orvelt_page_refuse_keys(why == KeysRefused::TooLong, std::string(detail).c_str());
}

void WebBackend::play(std::string_view music, const std::vector<Tone>& tones) {
  std::vector<double> flat;
  flat.reserve(3 * tones.size());
  for (const Tone& t : tones) {
    flat.push_back(t.frequency);
    flat.push_back(t.soundSeconds);
    flat.push_back(t.totalSeconds);
  }
  orvelt_page_play(std::string(music).c_str(), flat.data(), static_cast<int>(tones.size()));
  // The page may have no sound (not started yet, or none at all): the wait is the same.
  waitUntil(now() + std::llround(totalSeconds(tones) * 1e6));
}

void WebBackend::waitShownAgain() { orvelt_page_wait_shown_again(); }

void WebBackend::pauseBegins(PauseKind kind) {
  // The screen as the user sees it when the program starts to wait, and its text for a screen
  // reader, row by row as the dumps give it.
  present(true);
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) text += screen_->textRow(row) + '\n';
  orvelt_page_pause(std::string(PauseKindName(kind)).c_str(), text.c_str());
  animating_ = false;
}

void WebBackend::frameDelayEnded() {
  if (animating_) return;
  animating_ = true;
  orvelt_page_animation_starts();
}

void WebBackend::programEnded(std::string_view failure) { orvelt_page_ended(std::string(failure).c_str()); }

}  // namespace orvelt
