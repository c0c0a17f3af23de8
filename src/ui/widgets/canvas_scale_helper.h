// Keeps the canvas at the top of a screen that is taller than it, so that the spare room lies below
// the field, under the player's thumb.
#pragma once

#include "engine/engine.h"

namespace lumenwick {

class CanvasScaleHelper final : public Node {
 private:
  void OnCreate() override { Engine::SetCanvasLift(1); }
};

}  // namespace lumenwick
