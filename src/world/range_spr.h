// The circle that shows a radius.
#pragma once

#include "app/field.h"
#include "engine/sprite_renderer.h"

namespace lumenwick {

struct RangeSpr {
  SpriteRenderer _renderer{.layer = layer::kShadow};

  // Picks the drawing nearest in size, so that the line keeps about its thickness.
  void SetRange(float range);
};

}  // namespace lumenwick
