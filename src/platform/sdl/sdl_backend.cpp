#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstring>
#include <cmath>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_picture.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {

constexpr int kSampleRate = 44100;
constexpr float kVolume = 0.12f;

// The pointer hides after this long without moving (in full screen also over the picture at once).
constexpr Uint32 kPointerIdleMillis = 2000;
// Pointer movements this soon after a switch to or from full screen come from the window itself.
constexpr Uint32 kWindowSettleMillis = 500;

// The PC scan codes that the program sees, after a NUL, for keys without a character: the rows
// of the key table that the window has a key for.
int scanCodeFor(SDL_Keycode key) {
  for (const keys::KeyRow& row : keys::kKeyTable) {
    if (row.sdlName.empty() || row.key.size() != 2 || row.key[0] != '\0') continue;
    if (SDL_GetKeyFromName(std::string(row.sdlName).c_str()) == key) return static_cast<std::uint8_t>(row.key[1]);
  }
  return 0;
}

// Alt, AltGr, Ctrl and Super pressed alone are no key press for the program (Shift is).
bool IsModifierAlone(SDL_Keycode key) {
  switch (key) {
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE: return true;
    default: return false;
  }
}

std::int64_t timeOfDayMicros() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sinceSecond =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1'000'000LL + sinceSecond;
}

// The drivers that draw into memory only: SDL settles for one of them when it finds no display.
bool ShowsNothing(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Left to choose, SDL tries its drivers in turn. Without XDG_RUNTIME_DIR (and no socket named by
// full path in WAYLAND_DISPLAY) there is no Wayland compositor to find, and the Wayland library would
// say so on stderr: the choice goes on without it.
void LeaveOutWaylandWithoutItsRuntimeFolder() {
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  if ((runtime && *runtime) || (display && display[0] == '/')) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (driver == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

constexpr int kLargestScale = 16;  // as --scale allows

// The largest whole factor at which the picture fits: in full screen the whole screen, else the
// desktop's usable area with room for the window's frame. 1 when the display says nothing.
int LargestFittingScale(bool fullscreen) {
  SDL_Rect room{};
  int fitting = 1;
  if (fullscreen) {
    if (SDL_GetDisplayBounds(0, &room) == 0) fitting = std::min(room.w / kScreenWidth, room.h / kScreenHeight);
  } else if (SDL_GetDisplayUsableBounds(0, &room) == 0) {
    fitting = std::min((room.w - 16) / kScreenWidth, (room.h - 48) / kScreenHeight);
  }
  return std::clamp(fitting, 1, kLargestScale);
}

// SDL ends the program on SIGINT and SIGTERM as on closing the window; a hang-up (the terminal
// closed, ssh dropped) ends it the same way. Unless the program was started with it ignored.
void HandOnAsTerminate(int) { raise(SIGTERM); }
void EndOnHangUpAsOnTerminate() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = &HandOnAsTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

struct SdlBackend::Impl {
  // In the order they are made, so that they go in reverse, SDL itself last.
  std::optional<sdl::Library> library;
  sdl::Window window;
  std::unique_ptr<WindowPicture> picture;
  sdl::AudioDevice audio;
  Screen* screen = nullptr;
  Keyboard* keyboard = nullptr;
  int scale = 1;
  LiveTrace* trace = nullptr;
  std::function<void(const UserMessage&)> tell;
  int pauses = 0;
  long framesSincePause = 0;
  // The time of day when the program started, and a steady clock from then on: the clock keeps
  // its pace when the system time is set, and days keep counting past midnight.
  std::int64_t startOfDay = 0;
  std::chrono::steady_clock::time_point started;

  // A line of the trace as it happens. A trace whose reader went away (a pipe closed, a full
  // disk) or does not keep up (a full pipe) stops with one line; the lesson goes on.
  void traceLine(std::string_view line, std::int64_t micros) {
    if (!trace) return;
    try {
      trace->write(line, micros);
    } catch (const MessageError& e) {
      trace = nullptr;
      const UserMessage& why = e.message();
      if (tell) tell(why.id == MessageId::CannotWrite ? UserMessage{MessageId::TraceStopped, why.words} : why);
    }
  }

  // Shows what changed since the last present; `whole` repaints the window with its bars.
  void present(bool whole) {
    if (!screen) return;
    const ChangedRegion changed = screen->takeChangedRegion();
    if (blank) {
      static const Screen black;
      if (whole) picture->present(black, changed, true);
      return;
    }
    if (whole || !changed.empty()) picture->present(*screen, changed, whole);
  }
  bool sharp = false;  // --sharp: whole factors in full screen too
  bool blank = false;  // the teacher blanked the picture: black is presented, the screen is kept
  std::function<std::string(const Whereabouts&)> titleOf;
  std::string title;  // the window's title now

  bool fullscreen() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

  void toggleFullscreen() {
    const bool full = fullscreen();
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    picture->setFill(!full && !sharp);
    if (!full) pointerMoved = false;  // in full screen the pointer leaves the picture at once
    windowSettlesAt = SDL_GetTicks() + kWindowSettleMillis;
    present(true);
    updatePointer();
  }

  // The mouse pointer: shown while it moves, hidden after a while without moving, and in full
  // screen hidden over the picture at once (it stays over the bars).
  bool pointerMoved = false;  // within the last kPointerIdleMillis
  Uint32 lastMotion = 0;
  int pointerX = -1, pointerY = -1;  // in the window
  Uint32 windowSettlesAt = 0;
  bool pointerShown = true;
  bool overPicture(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Letterbox box = letterboxFor(width, height, picture->fill());
    return x >= box.left && y >= box.top && x < box.left + box.width && y < box.top + box.height;
  }

  void updatePointer() {
    if (pointerMoved && SDL_GetTicks() - lastMotion >= kPointerIdleMillis) pointerMoved = false;
    const bool show = pointerMoved || (fullscreen() && !overPicture(pointerX, pointerY));
    if (show == pointerShown) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    pointerShown = show;
  }

  // How long a wait for events may sleep before the pointer is due to hide (-1: no limit).
  int millisUntilPointerHides() const {
    if (!pointerMoved) return -1;
    const Uint32 idle = SDL_GetTicks() - lastMotion;
    return idle >= kPointerIdleMillis ? 0 : static_cast<int>(kPointerIdleMillis - idle);
  }

  // Takes one event; returns true when it was a key press for the program.
  bool handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramQuit{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          present(true);
        return false;
      case SDL_MOUSEMOTION: {
        pointerX = e.motion.x;
        pointerY = e.motion.y;
        // The window moving or growing under a still pointer (to or from full screen) is no
        // movement: what comes while it settles does not count.
        if (!SDL_TICKS_PASSED(e.motion.timestamp, windowSettlesAt)) {
          updatePointer();
          return false;
        }
        pointerMoved = true;
        lastMotion = SDL_GetTicks();
        updatePointer();
        return false;
      }
      case SDL_MOUSEBUTTONDOWN:
        // A left click or a tap on the picture; the wheel and the other buttons do nothing. The
        // click that gives the window the focus SDL keeps to itself.
        if (e.button.button != SDL_BUTTON_LEFT || !overPicture(e.button.x, e.button.y)) return false;
        keyboard->press(std::string(keys::kClick));
        return true;
      case SDL_TEXTINPUT:
        keyboard->push(e.text.text);
        return false;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        const Uint16 mod = e.key.keysym.mod;
        if ((key == SDLK_RETURN && (mod & KMOD_ALT)) || key == SDLK_F11) {
          if (!e.key.repeat) toggleFullscreen();
          return false;
        }
        if ((mod & KMOD_CTRL) && (key == SDLK_c || key == SDLK_PAUSE)) throw ProgramQuit{};
        if (IsModifierAlone(key)) return false;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard->press(keys::kEnter);
        else if (key == SDLK_BACKSPACE) keyboard->press(keys::kBackspace);
        else if (key == SDLK_ESCAPE) keyboard->press(keys::kEscape);
        else if (key == SDLK_TAB) keyboard->press("\t");
        else if (const int scan = scanCodeFor(key)) keyboard->press(keys::scanCode(static_cast<std::uint8_t>(scan)));
        else keyboard->notePress();  // a character key (its text follows) or a modifier
        return true;
      }
      default:
        return false;
    }
  }

  void drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    updatePointer();
  }
};

SdlBackend::SdlBackend(const Settings& settings) : impl_(std::make_unique<Impl>()) {
  // The window system takes a title beyond ASCII ("5 · 3/8") only in a UTF-8 character type; the
  // numbers the program reads and prints keep the C locale's forms (LC_NUMERIC is not touched).
  const char* ctype = std::setlocale(LC_CTYPE, "");
  if (!ctype || (!std::strstr(ctype, "UTF-8") && !std::strstr(ctype, "utf8"))) std::setlocale(LC_CTYPE, "C.UTF-8");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  Impl& s = *impl_;
  // A driver named in SDL_VIDEODRIVER is the user's choice, taken as given.
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool leftToChoose = !named || !*named;
  if (leftToChoose) LeaveOutWaylandWithoutItsRuntimeFolder();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw MessageError(MessageId::CannotOpenWindow, {SDL_GetError()});
  s.library.emplace();
  EndOnHangUpAsOnTerminate();
  // A window nobody sees would wait forever.
  if (leftToChoose && ShowsNothing(SDL_GetCurrentVideoDriver())) throw MessageError(MessageId::NoDisplay);
  s.trace = settings.trace;
  s.tell = settings.tell;
  s.titleOf = settings.titleOf;
  s.title = settings.title;
  const int fitting = LargestFittingScale(settings.fullscreen);
  s.scale = settings.scale == 0 ? fitting : std::min(settings.scale, fitting);
  const int scale = s.scale;
  s.window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kScreenWidth * scale, kScreenHeight * scale,
                                  SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
  if (!s.window) throw MessageError(MessageId::WindowDidNotOpen, {SDL_GetError()});
  s.picture = WindowPicture::choose(s.window.get());
  s.sharp = settings.sharp;
  s.picture->setFill(settings.fullscreen && !settings.sharp);
  SetWindowIcon(s.window.get());
  s.updatePointer();
  SDL_StartTextInput();

  if (!settings.mute && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    s.audio = sdl::AudioDevice(SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0));
    if (s.audio) SDL_PauseAudioDevice(s.audio.id(), 0);
  }
  // Without an audio device the program runs silent, at the same pace.
  s.startOfDay = timeOfDayMicros();
  s.started = std::chrono::steady_clock::now();
  if (s.trace) s.trace->start(now());
}

SdlBackend::~SdlBackend() = default;

int SdlBackend::windowScale() const { return impl_->scale; }

void SdlBackend::attach(Screen& screen, Keyboard& keyboard) {
  impl_->screen = &screen;
  impl_->keyboard = &keyboard;
}

std::int64_t SdlBackend::now() {
  const auto elapsed = std::chrono::steady_clock::now() - impl_->started;
  return impl_->startOfDay + std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

void SdlBackend::waitUntil(std::int64_t micros) {
  impl_->present(false);
  while (true) {
    const std::int64_t left = micros - now();
    if (left <= 0) return;
    SDL_Event e;
    // Round up, so that the loop sleeps to the moment instead of spinning on its last millisecond.
    int timeout = static_cast<int>(std::min<std::int64_t>((left + 999) / 1000, 1000));
    const int hides = impl_->millisUntilPointerHides();
    if (hides >= 0) timeout = std::min(timeout, hides + 1);
    if (SDL_WaitEventTimeout(&e, timeout)) {
      impl_->handle(e);
      impl_->present(false);
    }
    impl_->updatePointer();
  }
}

void SdlBackend::waitForKey() {
  impl_->present(false);
  while (true) {
    SDL_Event e;
    const int hides = impl_->millisUntilPointerHides();
    const bool got = hides >= 0 ? SDL_WaitEventTimeout(&e, hides + 1) : SDL_WaitEvent(&e);
    if (got && impl_->handle(e)) break;
    impl_->present(false);
    impl_->updatePointer();
  }
  // The text of a character key comes in an event right behind its press.
  impl_->drain();
}

void SdlBackend::pollKeys() { impl_->drain(); }

void SdlBackend::pauseBegins(PauseKind kind) {
  Impl& s = *impl_;
  ++s.pauses;
  // Written once the wait has begun: a key pressed after this line is the wait's.
  s.traceLine(pauseLine(s.pauses, PauseKindName(kind), s.framesSincePause), now());
  s.framesSincePause = 0;
}

void SdlBackend::frameDelayEnded() { ++impl_->framesSincePause; }

void SdlBackend::whereabouts(const Whereabouts& where) {
  Impl& s = *impl_;
  if (!s.titleOf) return;
  const std::string title = s.titleOf(where);
  if (title == s.title) return;
  s.title = title;
  SDL_SetWindowTitle(s.window.get(), title.c_str());
}

void SdlBackend::blanked(bool on) {
  impl_->blank = on;
  impl_->present(true);
}

void SdlBackend::waitShownAgain() {
  impl_->traceLine("back", now());
}

void SdlBackend::finish(std::string_view how) {
  impl_->traceLine("end " + std::string(how), now());
}

void SdlBackend::play(std::string_view music, const std::vector<Tone>& tones) {
  impl_->traceLine("cue " + std::string(music), now());
  if (impl_->audio) {
    // A square wave for each tone, silence for the rest of its length.
    std::vector<float> samples;
    double phase = 0;
    for (const Tone& t : tones) {
      const auto total = static_cast<std::size_t>(std::llround(t.totalSeconds * kSampleRate));
      const auto sounding = static_cast<std::size_t>(std::llround(t.soundSeconds * kSampleRate));
      for (std::size_t i = 0; i < total; ++i) {
        float v = 0;
        if (i < sounding && t.frequency > 0) {
          phase += t.frequency / kSampleRate;
          phase -= std::floor(phase);
          v = phase < 0.5 ? kVolume : -kVolume;
        }
        samples.push_back(v);
      }
    }
    SDL_ClearQueuedAudio(impl_->audio.id());
    if (SDL_QueueAudio(impl_->audio.id(), samples.data(), static_cast<Uint32>(samples.size() * sizeof(float))) != 0) {
      // Said once; from then on the program runs silent, at the same pace, as without a device.
      if (impl_->tell) impl_->tell(UserMessage{MessageId::SoundFailed, {SDL_GetError()}});
      impl_->audio = sdl::AudioDevice();
    }
  }
  double seconds = 0;
  for (const Tone& t : tones) seconds += t.totalSeconds;
  waitUntil(now() + static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

}  // namespace orvelt
