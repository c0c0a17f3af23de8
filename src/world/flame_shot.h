// The wizard's flame: a beam that grows until something stops it, and an aura around its base.
#pragma once

#include "world/circle_hit_area.h"

namespace lumenwick {

class FlameShot {
 public:
  void Init();

  // A flame that is switched on grows again from its base.
  void SetEnable(bool enable);
  bool IsEnabled() const { return _enabled; }
  float length() const { return _length; }

  // `power` is the tip's damage per second.
  void TryAttack(Vec2 pos, float yoffset, float speed, float width, float power, float aurarad);

  void Step();
  void Draw(DrawList& list, const DrawState& field) const;

 private:
  bool StopAtBlocker(float width);
  void UpdateSprOrder();

  bool _enabled = false;
  float _length = 0;
  Vec2 _pos;  // of the base
  SprObj _body{layer::kGround};
  CircleHitArea hitarea;
  CircleHitArea auraarea;
};

}  // namespace lumenwick
