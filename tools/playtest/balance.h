// What the stages are tuned for.
#pragma once

#include <array>

#include "app/game_shape.h"

namespace lumenwick {

// The hero's level, as the player sees it, for each stage of the first loop.
inline constexpr std::array<int, kStageCount> kTunedLevels{1, 4, 7, 10, 13, 16, 19, 22, 25, 28};

}  // namespace lumenwick
