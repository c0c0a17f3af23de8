// What a player sees of the field at one moment.
#pragma once

#include <vector>

#include "engine/vec2.h"

namespace lumenwick {

struct Sight {
  struct Thing {
    Vec2 pos;
    Vec2 velocity;
    float radius = 0;
  };

  struct Target : Thing {
    bool boss = false;
  };

  float time = 0;              // on the game clock
  std::vector<Thing> threats;  // bullets, enemies and obstacles
  std::vector<Target> targets;
  std::vector<Thing> coins;

  // Only what is on the screen.
  static Sight OfField();

  // Where everything will be at `later`, should it fly straight on.
  Sight Extrapolated(float later) const;
};

}  // namespace lumenwick
