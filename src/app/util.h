// Small helpers that every layer uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/build_settings.h"
#include "app/game_shape.h"

namespace lumenwick {

struct Sprite;

namespace Util {

inline constexpr std::string_view gameLink = build::kStoreLink;
inline constexpr std::array<std::string_view, kModeCount> _modetext{"Easy", "Normal", "Hard"};

// A finite decimal number with nothing but white space around it. None of these allocates or minds
// the locale.
template <class Number>  // int, std::int64_t or float
std::optional<Number> Parse(std::string_view str);
inline int Str2Int(std::string_view str, int def) { return Parse<int>(str).value_or(def); }
inline float Str2Float(std::string_view str, float def) { return Parse<float>(str).value_or(def); }

// From 0 to `max` - 1.
int Rand(int max);

// The longer side, or 0 when there is no such sprite.
float GetSprWidth(const Sprite* spr);
float GetSprWidth(std::string_view sprname);
float GetAniWidth(std::string_view aniname);  // of the first frame, or of a sprite of that name

// "3" in the first loop, "2-3" in the second.
std::string StageTextFormat(int loop, int stage);
std::string StageTextFormat(int loopstage);

// A notice with an OK button.
void ShowMsgDlg(std::string_view title, std::string_view msg);
inline void ShowMsgDlg(std::string_view msg) { ShowMsgDlg("", msg); }

}  // namespace Util
}  // namespace lumenwick
