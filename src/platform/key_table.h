#pragma once
// Every key the program knows, one row each: its name in key scripts ({pgdn}), the key as the
// program reads it, the window system's name for it (SDL_GetKeyFromName), the browser's
// KeyboardEvent.key, and its label for people. The window, the page and the key-script parser
// take what they need from here: adding a key is one row.
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace orvelt::keys {

struct KeyRow {
  std::string_view scriptName;  // {name} in a key script; "" for a key typed as itself there
  std::string_view key;         // as the program reads it
  std::string_view sdlName;     // "" where the window has no such key (a click is a mouse button)
  std::string_view browserKey;  // KeyboardEvent.key, or the page's own name
  std::string_view label;
};

namespace detail {
template <std::uint8_t code>
inline constexpr std::string_view kScan{kScanKey<code>, 2};
}  // namespace detail

inline constexpr KeyRow kKeyTable[] = {
    {"pgup", kPageUp, "PageUp", "PageUp", "Page Up"},
    {"pgdn", kPageDown, "PageDown", "PageDown", "Page Down"},
    {"left", kLeft, "Left", "ArrowLeft", "Left"},
    {"right", kRight, "Right", "ArrowRight", "Right"},
    {"up", kUp, "Up", "ArrowUp", "Up"},
    {"down", kDown, "Down", "ArrowDown", "Down"},
    {"freeze", kFreeze, "Pause", "Pause", "Pause"},
    {"click", kClick, "", "PictureClick", "a click or tap on the picture"},
    {"", detail::kScan<kScanHome>, "Home", "Home", "Home"},
    {"", detail::kScan<kScanEnd>, "End", "End", "End"},
    {"", detail::kScan<kScanInsert>, "Insert", "Insert", "Insert"},
    {"", detail::kScan<kScanDelete>, "Delete", "Delete", "Delete"},
    {"", detail::kScan<kScanF1>, "F1", "F1", "F1"},
    {"", detail::kScan<kScanF1 + 1>, "F2", "F2", "F2"},
    {"", detail::kScan<kScanF1 + 2>, "F3", "F3", "F3"},
    {"", detail::kScan<kScanF1 + 3>, "F4", "F4", "F4"},
    {"", detail::kScan<kScanF1 + 4>, "F5", "F5", "F5"},
    {"", detail::kScan<kScanF1 + 5>, "F6", "F6", "F6"},
    {"", detail::kScan<kScanF1 + 6>, "F7", "F7", "F7"},
    {"", detail::kScan<kScanF1 + 7>, "F8", "F8", "F8"},
    {"", detail::kScan<kScanF1 + 8>, "F9", "F9", "F9"},
    {"", detail::kScan<kScanF1 + 9>, "F10", "F10", "F10"},
    {"", detail::kScan<kScanF12>, "F12", "F12", "F12"},
    // Typed as themselves, with a meaning of their own at a space wait: the echo layer, and a
    // clicker's blank-screen key.
    {"", "e", "E", "e", "e"},
    {"", "E", "", "E", "E (Shift+e)"},
    {"", "b", "B", "b", "b"},
    {"", "B", "", "B", "B (Shift+b)"},
    {"", ".", ".", ".", ". (full stop)"},
};

// The row of a key script's {name}; nothing for no such name.
inline std::optional<KeyRow> keyNamedInScripts(std::string_view name) {
  for (const KeyRow& row : kKeyTable)
    if (!row.scriptName.empty() && row.scriptName == name) return row;
  return std::nullopt;
}

}  // namespace orvelt::keys
