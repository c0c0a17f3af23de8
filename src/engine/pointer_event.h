// What a node is told about a finger.
#pragma once

#include "engine/vec2.h"

namespace lumenwick {

struct PointerEvent {
  int id = 0;
  Vec2 screen;  // pixels from the lower left
  Vec2 canvas;  // the same point in canvas units

  // On an up: the finger was not lifted but taken away, by a scroll view, by the node's own
  // deactivation or by the loss of focus. It is no click.
  bool cancelled = false;

  // Cleared in OnInitializePotentialDrag by a node that wants even the smallest movement.
  bool useDragThreshold = true;
};

}  // namespace lumenwick
