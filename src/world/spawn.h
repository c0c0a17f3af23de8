// Everything that an enemy or a bullet is created with.
#pragma once

#include <functional>
#include <string_view>

#include "engine/vec2.h"

namespace lumenwick {

class AIObj;
class ColObj;

struct Spawn {
  ColObj* parent = nullptr;
  std::string_view id;   // of its table row
  std::string_view ai;   // the behaviour spec
  std::string_view atk;  // the attack spec
  Vec2 pos;
  float dir = 0;
  float speedmax = 0;

  Spawn At(Vec2 newPos, float newDir) const {
    return {parent, id, ai, atk, newPos, newDir, speedmax};
  }
};

using SpawnObserver = std::function<void(AIObj& host, const Spawn& spawn)>;

}  // namespace lumenwick
