// What the player did, as the window or a test reports it.
#pragma once

#include "engine/vec2.h"

namespace lumenwick {

struct InputEvent {
  enum class eKind { PointerDown, PointerMove, PointerUp, Scroll, BackKey, Suspend };

  eKind kind;
  int pointer = 0;
  Vec2 screen;  // pixels from the lower left
  float notches = 0;
};

}  // namespace lumenwick
