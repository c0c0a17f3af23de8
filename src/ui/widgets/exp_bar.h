// A hero's experience within the level, and how much is missing to the next.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace lumenwick {

class UIExpBar final : public Node {
 public:
  explicit UIExpBar(Vec2 extent);

  Image& fill;
  Label& nextexp;

  void SetValues(float cur, float max);
};

}  // namespace lumenwick
