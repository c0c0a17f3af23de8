/*
 * Floats a score away from where it was earned, then squashes it out of sight. Init sets the
 * style, motion and digits and starts the timed change to DELETE, where UpdateDelete takes over
 * until it destroys the popup.
 */
#include "world/text_obj.h"

#include "app/field.h"
#include "app/vx_math.h"

namespace lumenwick {
namespace {

struct Style {
  float scale;
  float speed;
  float easing;
  float lifetime;
};

constexpr Style kSmall{.scale = 1, .speed = 300, .easing = 400, .lifetime = 1};
constexpr Style kLarge{.scale = 1.5f, .speed = 500, .easing = 500, .lifetime = 2};
constexpr Vec2 kDriftsToward{50, 0};
constexpr float kTopSpeed = 1000;
constexpr float kDeleteTime = 0.3f;

}  // namespace

void TextObj::Init(int type, int score, int multiplier, Vec2 pos) {
  const Style& style = type == kBoss ? kLarge : kSmall;
  _curpos = pos;
  _curdir = VXMath::Angle(pos, kDriftsToward);
  _movespeed = kTopSpeed;
  _curmovespeed = style.speed;
  _targetmovespeed = 0;
  _accelmovespeed = style.easing;
  _scale = style.scale;
  _stretch = {1, 1};
  Set(score, multiplier);

  StartRoutine(DelayedChangeStatus(eObjStatus::DELETE, style.lifetime));
  Keep();
  SetTransform();
}

void TextObj::Set(int score, int multiplier) {
  _left.Set(score);
  // A multiplier of 1 changes nothing, so only the points are shown.
  _showsMultiplier = multiplier >= 2;
  if (_showsMultiplier) _right.Set(multiplier);
  // Both halves share one order, and the counter moves on, so a later popup lies wholly above this
  // one.
  _left.order = _right.order = _order++;
}

void TextObj::OnChangeStatus(eObjStatus status) {
  if (status == eObjStatus::DELETE) _targetmovespeed = 0;
}

// It widens while it flattens to nothing.
void TextObj::UpdateDelete() {
  const float t = _statustime() / kDeleteTime;
  // Halfway, at 0.15 s, t is 0.5 and the text is 1.5 times as wide and half as high.
  _stretch = {t + 1, Lerp(1, 0, t)};
  Move();
  UpdateParameters();
  if (_statustime() > kDeleteTime) Destroy();
}

void TextObj::Draw(DrawList& list, const DrawState& field) const {
  DrawState state = field;
  state.transform = field.transform * Transform::Of(drawnPos(), _stretch * _scale);
  state.layer = layer::kScore;
  _left.Draw(list, state);
  if (_showsMultiplier) _right.Draw(list, state);
}

}  // namespace lumenwick
