#pragma once
// The five sound cues, as music strings.
#include <string_view>

namespace orvelt {

inline constexpr std::string_view CueAsk = "l21o3gp21fp21ep21d";       // falling: a question
inline constexpr std::string_view CueGo = "l21o3cp21cp21dp21e";        // rising: off we go
inline constexpr std::string_view CueMenu = "l21o3ep21ep21fp21g";      // the main menu
inline constexpr std::string_view CueFarewell = "l21o3cp21cp21dp21ep21l10d.l21cl5c";
inline constexpr std::string_view CueBeep = "l12o4d";                  // the space prompt

}  // namespace orvelt
