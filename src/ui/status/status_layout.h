// The places in the status bar, which the top bar, the two gauges and the game page share.
#pragma once

#include "ui/theme.h"

namespace lumenwick::status_layout {

inline constexpr float kBarBottom = 365;

// On the left, each with its sign before it.
inline constexpr Vec2 kHpRow{-182, 447};
inline constexpr Vec2 kPowerRow{-182, 397};
inline constexpr float kGaugeWidth = 148;
inline constexpr Vec2 kGaugeSign{-104, 0};

// In the middle, from the top: the score, the high score or the boss time, the stage.
inline constexpr float kScoreX = 13;
inline constexpr float kScoreWidth = 206;
inline constexpr Vec2 kRecordRow{kScoreX, 419};
inline constexpr Vec2 kRecordIcon{-92, 1};
inline constexpr float kRecordIconSide = 24;
inline constexpr Vec2 kRecordText{12, 0};
inline constexpr Vec2 kRecordTextSize{182, 30};
inline constexpr theme::TextLook kRecordLook = theme::kNote.In(theme::kGold);
inline constexpr Vec2 kStageRow{kScoreX, 387};

}  // namespace lumenwick::status_layout
