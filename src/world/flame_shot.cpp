/*
 * Grows a beam upward from its base, cuts it at the lowest blocker and deals damage through a
 * circle at each end. TryAttack sets the length before it places the tip's circle, so the tip
 * strikes where StopAtBlocker left it. TryAttack, Step and Draw do nothing while the flame is off.
 */
#include "world/flame_shot.h"

#include "world/obj_root.h"

namespace lumenwick {
namespace {

constexpr float aurapowerrate = 0.5f;
constexpr float kLongest = 1000;
constexpr float kBeamSpriteSize = 20;

}  // namespace

void FlameShot::Init() {
  _body.SetAni("flame_beam");
  hitarea._anisprobj.SetAni("flame_tip");
  auraarea._anisprobj.SetAni("flame_aura");
  SetEnable(false);
}

void FlameShot::SetEnable(bool enable) {
  if (enable != _enabled) _length = 0;
  _enabled = enable;
}

void FlameShot::TryAttack(Vec2 pos, float yoffset, float speed, float width, float power,
                          float aurarad) {
  if (!_enabled) return;
  // The length kept from the last call is already cut, so when a blocker goes the beam grows on
  // from there instead of jumping to its full reach.
  _length = Clamp(_length + SystemRoot::deltaTime() * speed, 0.0f, kLongest);
  _pos = {pos.x, pos.y + yoffset};
  UpdateSprOrder();
  const bool blocked = StopAtBlocker(width);

  _body.SetPos(_pos);
  _body.m_renderer.scale = Vec2{width, _length} / kBeamSpriteSize;
  hitarea.Init(power, 0.5f * width);
  hitarea.SetPos({_pos.x, _pos.y + _length});
  auraarea.Init(aurapowerrate * power, aurarad);
  auraarea.SetPos(_pos);

  ObjRoot::ForEachEnemyAndObstacle([&](EnemyObj& enemy) {
    auraarea.TryAttackEnemy(enemy, true);
    // The aura strikes at any length, but the tip only when something has stopped the beam.
    if (blocked) hitarea.TryAttackEnemy(enemy, true);
  });
}

bool FlameShot::StopAtBlocker(float width) {
  const float grown = _length;
  ObjRoot::ForEachEnemyAndObstacle([&](const EnemyObj& enemy) {
    if (enemy.IsDamageable()) {
      _length = std::min(_length, enemy.TryBlockFlame(_pos, _length, width));
    }
  });
  // Compared before the clamp below, so a blocker level with or under the base still counts.
  const bool blocked = _length < grown;
  _length = std::max(_length, 0.0f);
  return blocked;
}

void FlameShot::UpdateSprOrder() {
  _body.m_renderer.order = OrderAt(_pos.y + 10);
  hitarea._anisprobj.m_renderer.order = _body.m_renderer.order + 1;
  auraarea._anisprobj.m_renderer.order = OrderAt(_pos.y - 100);
}

void FlameShot::Step() {
  if (!_enabled) return;
  _body.Step();
  hitarea._anisprobj.Step();
  auraarea._anisprobj.Step();
}

void FlameShot::Draw(DrawList& list, const DrawState& field) const {
  if (!_enabled) return;
  _body.m_renderer.Draw(list, field);
  hitarea.Draw(list, field);
  auraarea.Draw(list, field);
}

}  // namespace lumenwick
