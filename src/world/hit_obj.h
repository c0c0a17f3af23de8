// A spark thrown off where an attack strikes.
#pragma once

#include "world/obj.h"

namespace lumenwick {

class HitObj final : public Obj {
 public:
  HitObj();

  // `type` is the direction, in whole degrees, in which most sparks fly.
  void Init(int type, Vec2 pos);
  void Draw(DrawList& list, const DrawState& field) const { DrawBody(list, field, _spr); }

 private:
  void UpdateKeep() override { UpdateParameters(); }
  void UpdateDelete() override;

  SpriteRenderer _spr;
};

}  // namespace lumenwick
