/*
 * Decides hits between world objects and what follows from them. The attacker tests the distance
 * and calls Damaged on its target, which may lead to Killed and the hooks of the kind. The
 * player's hits take a path of their own through HitPlayer, and obstacles push the player out by
 * comparing this frame's positions with the previous ones.
 */
#include "world/col_obj.h"

#include "app/sound_mgr.h"
#include "app/vx_math.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"
#include "world/range_spr.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

// How far, in degrees, sparks stray around a target that is as large as its attacker.
constexpr float kSparkArc = 45;

// Where the player's square lies along one axis: -1 before the obstacle's, 1 past it, 0 in it.
int Side(float player, float obstacle, float half) {
  // With an obstacle at 100 and a half of 20, a player at 50 gives -1, at 51 gives 0 and at 150
  // gives 1. Edges that just touch count as outside, so the 50 or 150 from PushedOut is no
  // overlap.
  if (player + ColObj::playerradius <= obstacle - half) return -1;
  return player - ColObj::playerradius >= obstacle + half ? 1 : 0;
}

float PushedOut(int side, float obstacle, float half) {
  return side < 0 ? obstacle - ColObj::playerradius - half : obstacle + ColObj::playerradius + half;
}

}  // namespace

void ColObj::Damaged(float amount, bool byPlayer) {
  if (!_invincible) _curhp -= amount;
  // Called for an invincible target too, which can still react to the hit.
  OnDamaged(amount);
  if (_curhp <= 0) Killed(byPlayer);
}

void ColObj::Killed(bool byPlayer) {
  // Lets a death count once: a second hit in the same frame must not give the rewards again.
  if (IsKilled() || IsDestroyed()) return;
  Delete();
  OnKilled(byPlayer);
}

bool ColObj::TryAttackEnemy(ColObj& target, bool byPlayer) {
  if ((_curpos - target._curpos).SqrLength() > Squared(_atk_radius + target._body_radius) ||
      !target.IsDamageable()) {
    return false;
  }
  // An invincible attacker that is not at its full speed burns: a power of 60 takes 1.2 in a frame
  // of 0.02 seconds. Otherwise the whole power goes in one hit.
  const bool perSecond = _invincible && _curmovespeed != _movespeed;
  target.Damaged(perSecond ? _power * SystemRoot::deltaTime() : _power, byPlayer);
  OnHit();
  CreateHit(target, false);
  return true;
}

bool ColObj::TryLineAttackEnemy(ColObj& target, Vec2 pos2, bool byPlayer) {
  if (!target.IntersectLineCircle(_curpos, pos2)) return false;
  target.Damaged(_invincible ? _power * SystemRoot::deltaTime() : _power, byPlayer);
  CreateHit(target, true);
  return true;
}

bool ColObj::IntersectLineCircle(Vec2 lineStart, Vec2 lineEnd) const {
  const Vec2 line = lineEnd - lineStart;
  // A line without length would divide by zero below.
  if (!IsDamageable() || line.SqrLength() <= 0) return false;
  // Finds the nearest point of the line. From (0, 0) to (10, 0) with a target at (4, 3), `along`
  // is 0.4 and the squared distance 9, so a body radius of 3 is hit. The clamp keeps the point
  // between the ends.
  const float along = Clamp01((_curpos - lineStart).Dot(line) / line.SqrLength());
  return (_curpos - (lineStart + line * along)).SqrLength() <= Squared(_body_radius);
}

void ColObj::CreateHit(const ColObj& target, bool forcerange) const {
  if (_curhp < _hpmax) return;
  const Vec2 toAttacker = _curpos - target._curpos;
  const bool onOutline = forcerange || toAttacker.SqrLength() > Squared(target._body_radius);
  const float distance = onOutline ? target._body_radius : toAttacker.Length();
  Vec2 pos = target._curpos;
  if (distance > 0) {
    // Dividing by the distance keeps the arc about equally long on any target: an attack radius of
    // 10 strays 22.5 degrees at a distance of 20, and 11.25 at 40.
    const float angle = VXMath::Angle(toAttacker) + Scatter(_atk_radius * kSparkArc / distance);
    pos += VXMath::Heading(angle) * distance;
  }
  ObjRoot::CreateHit(_curdir + 180, pos);
}

void ColObj::HitPlayer(ColObj& player) {
  if (_status() != eObjStatus::KEEP || _power == 0 || !ObjRoot::IsPlayerDamagable ||
      !player.IsDamageable()) {
    return;
  }
  OnHit();
  const bool easy = UserData.stagemode == 0;
  // The order decides what a hit costs: a full gauge in stage mode 0 goes before a stored
  // power-up, and the player is damaged only when neither is there.
  if (UserData.invincible) {
    SoundMgr::PlaySound("miss");
  } else if (easy && UserData.powergauge >= RunState::kFullGauge && UserData.powertime <= 0) {
    UIPageGame::instance->PowerUp();
  } else if (UserData.autopowerup >= 1) {
    --UserData.autopowerup;
    UIPageGame::instance->PowerUp();
  } else {
    player.Damaged(_power * UserData.enemypowerrate, false);
    SoundMgr::PlaySound("miss");
  }
}

bool ColObj::IntersectObstacle(ColObj& player) {
  if (!_closed) {
    _curdist = (_curpos - player._curpos).SqrLength();
    Graze(player);
  }
  const float half = _body_radius;
  if (Side(player._curpos.x, _curpos.x, half) || Side(player._curpos.y, _curpos.y, half)) {
    return false;
  }
  // Back out through the side by which the player came in.
  if (const int side = Side(player._prevpos.x, _prevpos.x, half)) {
    // The x axis is asked first, so a player who came in across a corner is pushed out sideways.
    player._curpos.x = PushedOut(side, _curpos.x, half);
    return true;
  }
  if (const int side = Side(player._prevpos.y, _prevpos.y, half)) {
    player._curpos.y = PushedOut(side, _curpos.y, half);
    return true;
  }
  return false;
}

void ColObj::DrawRadius(DrawList& list, const DrawState& field) const {
  if (!UserData.showradius) return;
  RangeSpr range;
  range.SetRange(_atk_radius);
  range._renderer.layer = layer::kHitBox;
  DrawPart(list, field, range._renderer);
}

}  // namespace lumenwick
