/*
 * Holds a 1000-pixel line on a locked enemy, or along a given direction while there is none, and
 * attacks along it. TryAttack sets the line first, because FindTarget, Jitter and the attack all
 * read it. An enemy locked in one call bends the line only from the next. Draw works relative to
 * the laser's own position, which DrawPart adds.
 */
#include "world/lockon_laser.h"

#include "world/obj_root.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr float kTotalLength = 1000;
constexpr float kSegmentScalePerPixel = 0.0103f;

}  // namespace

void LockonLaser::Init() {
  Keep();
  _curhp = _hpmax = 10000;
  _invincible = true;
  _segment = ResourceMgr.Spr("lolb");
  _lockmark = ResourceMgr.Spr("lockmark");
  nextoffset = 0;  // time() may have started again
  SetEnable(false);
}

void LockonLaser::SetSegments(int num, float width, float height) {
  // Five segments have four joints; one or none leaves no joints and a straight line.
  _offset.resize(std::max(num - 1, 0));
  _randomwidth = width;
  _randomheight = height;
}

void LockonLaser::SetEnable(bool enable) {
  // Only a real change drops the lock, so repeating the same value keeps the target.
  if (enable != _enabled) lockedenemy = {};
  _enabled = enable;
}

void LockonLaser::CheckEnemy() {
  const EnemyObj* target = lockedenemy.get();
  if (target && (target->IsKilled() || target->IsDestroyed())) lockedenemy = {};
}

void LockonLaser::TryAttack(Vec2 pos, float dir, float pow) {
  _curpos = pos;
  _power = pow;
  const EnemyObj* target = lockedenemy.get();
  const float aim = target ? VXMath::Angle(pos, target->drawnPos()) : dir;
  // The line keeps its full length however near the target is, so it also reaches enemies behind
  // it.
  _pos2 = pos + VXMath::Heading(aim) * kTotalLength;
  if (!target) FindTarget();

  SetTransform();
  _curdir = VXMath::Angle(pos, _pos2);
  // The joints move only once game time has passed since the last jitter, so they hold still while
  // it stands.
  if (nextoffset < SystemRoot::time()) Jitter();
  ObjRoot::ForEachEnemyAndObstacle(
      [this](EnemyObj& enemy) { TryLineAttackEnemy(enemy, _pos2, true); });
}

// Of those on the line, the nearest to the player.
void LockonLaser::FindTarget() {
  float nearest = kFarAway;
  ObjRoot::ForEachEnemyAndObstacle([&](EnemyObj& enemy) {
    const float distance = enemy.TryBlockLockonLaser(_curpos, _pos2);
    // A miss returns kFarAway, the starting value, so it is turned away here too.
    if (distance >= nearest) return;
    nearest = distance;
    lockedenemy = &enemy;
  });
}

void LockonLaser::Jitter() {
  const Vec2 along = VXMath::Heading(_curdir);
  const Vec2 across{along.y, -along.x};
  for (Vec2& offset : _offset) {
    const Vec2 stray = Scatter(_randomwidth, _randomheight);
    offset = across * stray.x + along * stray.y;
  }
  nextoffset = SystemRoot::time();
}

void LockonLaser::Draw(DrawList& list, const DrawState& field) const {
  if (!_enabled) return;
  const Vec2 line = _pos2 - _curpos;
  const Vec2 stride = line / static_cast<float>(_offset.size() + 1);
  Vec2 start;
  for (std::size_t i = 0; i <= _offset.size(); ++i) {
    // With four joints on a line of 1000 pixels, they sit near 200, 400, 600 and 800; the last
    // segment ends exactly on the line's end, without jitter.
    const Vec2 end = i < _offset.size() ? stride * static_cast<float>(i + 1) + _offset[i] : line;
    DrawPart(list, field,
             {.sprite = _segment,
              .layer = layer::kGround,
              .order = OrderAt(_curpos.y + 1),
              .position = start,
              .scale = {1, VXMath::Dist(start, end) * kSegmentScalePerPixel},
              .rotation = -VXMath::Angle(start, end)});
    start = end;
  }
  if (IsLocked()) {
    DrawPart(list, field,
             {.sprite = _lockmark,
              .layer = layer::kEffect,
              .position = LockedPos() - _curpos,
              .rotation = SystemRoot::time() * 360});
  }
}

}  // namespace lumenwick
