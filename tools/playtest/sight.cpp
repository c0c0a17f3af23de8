/*
 * Takes a snapshot of the live object pools as plain positions, velocities and radii, and projects
 * it in time. OfField filters the pools through IsInView and lets See measure the motion.
 * Extrapolated works on those copied values alone.
 */
#include "playtest/sight.h"

#include "world/obj_root.h"

namespace lumenwick {
namespace {

bool IsInView(const ColObj& obj) {
  const Vec2 size = kFieldSize + Vec2{2, 2} * obj._body_radius;
  return !obj.IsKilled() && !obj.IsDestroyed() && Rect::Around({}, size).Contains(obj._curpos);
}

// What has not had a step of its own yet shows no motion.
Sight::Thing See(const ColObj& obj) {
  // The second condition also keeps the division below from dividing by zero while the clock
  // stands still.
  const bool moves = obj._status() == eObjStatus::KEEP && SystemRoot::deltaTime() > 0;
  const Vec2 velocity = moves ? (obj._curpos - obj._prevpos) / SystemRoot::deltaTime() : Vec2{};
  return {obj._curpos, velocity, obj._atk_radius};
}

}  // namespace

Sight Sight::OfField() {
  Sight sight{.time = SystemRoot::time()};
  const ObjRoot& world = *ObjRoot::instance;
  world._bulletpool.ForEach([&](const BulletObj& bullet) {
    if (IsInView(bullet)) sight.threats.push_back(See(bullet));
  });
  world._obstaclepool.ForEach([&](const EnemyObj& obstacle) {
    if (!IsInView(obstacle)) return;
    sight.threats.push_back(See(obstacle));
    // Obstacles count as wider by the player's radius; bullets and enemies keep their bare
    // _atk_radius.
    sight.threats.back().radius += ColObj::playerradius;
  });
  world._enemypool.ForEach([&](const EnemyObj& enemy) {
    if (!IsInView(enemy)) return;
    if (enemy._power > 0) sight.threats.push_back(See(enemy));
    // An invincible enemy or a missile is no target but can still be a threat, hence after the
    // line above.
    if (enemy._invincible || enemy._data->type == eEnemyType::Missile) return;
    sight.targets.push_back(
        {See(enemy), enemy._stageboss || enemy._data->type == eEnemyType::Boss});
  });
  world._itempool.ForEach([&](const ItemObj& coin) {
    if (IsInView(coin)) sight.coins.push_back({coin._curpos, coin._velocity});
  });
  return sight;
}

Sight Sight::Extrapolated(float later) const {
  Sight sight = *this;
  sight.time = later;
  const auto advance = [ahead = later - time](auto& things) {
    // With time 2 and `later` 2.5, a velocity of {0, -100} moves a thing by {0, -50}.
    for (Thing& thing : things) thing.pos += thing.velocity * ahead;
  };
  advance(sight.threats);
  advance(sight.targets);
  advance(sight.coins);
  return sight;
}

}  // namespace lumenwick
