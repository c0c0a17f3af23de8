/*
 * Sets up a circle that is in KEEP from Init on; the hits themselves come from the tests in
 * ColObj.
 */
#include "world/circle_hit_area.h"

namespace lumenwick {
namespace {

constexpr float kDrawingRadius = 100;

}  // namespace

CircleHitArea::CircleHitArea() {
  _curhp = _hpmax = 10000;
  _invincible = true;
  _movespeed = 100;  // never reached, which makes its power count per second
}

void CircleHitArea::Init(float pow, float rad) {
  Keep();
  _power = pow;
  _atk_radius = rad;
  // The drawing has a radius of 100, so a `rad` of 150 gives a scale of 1.5.
  _anisprobj.SetScale(rad / kDrawingRadius);
}

void CircleHitArea::SetPos(Vec2 pos) {
  _curpos = pos;
  SetTransform();
}

void CircleHitArea::Draw(DrawList& list, const DrawState& field) const {
  DrawPart(list, field, _anisprobj.m_renderer);
  DrawRadius(list, field);
}

}  // namespace lumenwick
