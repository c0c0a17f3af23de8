// A circle that burns what it touches and can never be hit.
#pragma once

#include "app/field.h"
#include "world/col_obj.h"
#include "world/spr_obj.h"

namespace lumenwick {

class CircleHitArea final : public ColObj {
 public:
  CircleHitArea();

  SprObj _anisprobj{layer::kBlast};

  // `pow` is damage per second.
  void Init(float pow, float rad);
  void SetPos(Vec2 pos);

  bool _ghost() const override { return true; }

  void Draw(DrawList& list, const DrawState& field) const;
};

}  // namespace lumenwick
