// The sorcerer's laser: it locks onto an enemy that it crosses and hurts everything on its line.
#pragma once

#include <vector>

#include "world/enemy_obj.h"

namespace lumenwick {

class LockonLaser final : public ColObj {
 public:
  void Init();

  // It is drawn as `num` segments, whose joints jitter by `width` across and `height` along it.
  void SetSegments(int num, float width, float height);

  void SetEnable(bool enable);
  bool IsEnabled() const { return _enabled; }

  // `dir` holds until it has a target; `pow` is damage per second.
  void TryAttack(Vec2 pos, float dir, float pow);

  // Lets go of a target that is dying or gone.
  void CheckEnemy();

  bool IsLocked() const { return _enabled && lockedenemy.get(); }
  Vec2 LockedPos() const { return IsLocked() ? lockedenemy.get()->_curpos : _pos2; }

  bool _ghost() const override { return true; }

  void Draw(DrawList& list, const DrawState& field) const;

 private:
  void FindTarget();
  void Jitter();

  bool _enabled = false;
  ObjRef<EnemyObj> lockedenemy;
  Vec2 _pos2;  // the far end

  std::vector<Vec2> _offset;  // of the joints between the segments
  float _randomwidth = 0;
  float _randomheight = 0;
  float nextoffset = 0;  // the game time of the last jitter

  const Sprite* _segment = nullptr;
  const Sprite* _lockmark = nullptr;
};

}  // namespace lumenwick
