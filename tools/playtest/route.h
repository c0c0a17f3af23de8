// The bot's judgement: where to take the hero next.
#pragma once

#include "playtest/sight.h"

namespace lumenwick {

class PlayerObj;

// Weighs the places nearby by the danger of getting and staying there, by what can be shot from
// there, and by the coins that will fall there.
Vec2 ChooseRoute(const Sight& sight, const PlayerObj& hero, float speed);

}  // namespace lumenwick
