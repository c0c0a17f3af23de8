/*
 * Advances an object by one frame according to its status. In KEEP, Move picks the steering for
 * the move type, which sets direction and speed, and UpdateParameters then applies them to the
 * position and the sprite's angle. SetTransform comes last in Step, after whatever the status has
 * changed.
 */
#include "world/obj.h"

#include "app/game_time.h"
#include "app/vx_math.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// The speed allowed for each pixel that is left to a destination, so that none is overshot.
constexpr float kApproachRate = 5;

}  // namespace

Vec2 Obj::_playerpos() { return UIPageGame::_playerpos(); }

void Obj::Enable() {
  _activated = false;
  // An object that is already awake keeps its life number; only waking one starts a new life.
  if (IsAwake()) return;
  ++_life;
  SetAwake(true);
}

void Obj::SetStatus(eObjStatus status) {
  // Setting the current status again neither restarts its clock nor calls OnChangeStatus.
  if (status == m_status) return;
  m_status = status;
  _statusstarttime = SystemRoot::time();
  OnChangeStatus(status);
}

Routine Obj::DelayedChangeStatus(eObjStatus status, float delaytime) {
  co_await WaitForGameTime(delaytime);
  SetStatus(status);
}

void Obj::SpeedDown() {
  // This is a cap, not a factor on the current speed: with _movespeed 200 and a rate of 0.5, a
  // speed of 150 drops to 100 and one of 80 stays.
  if (_speeddownrate > 0) _curmovespeed = std::min(_curmovespeed, _movespeed * _speeddownrate);
}

void Obj::Accel(float x, float y) {
  // The push is added as a vector and split again into direction and speed: {0, 300} with {400, 0}
  // added gives a speed of 500.
  const Vec2 velocity = Heading() * _curmovespeed + Vec2{x, y} * SystemRoot::deltaTime();
  _curdir = VXMath::Angle(velocity);
  _curmovespeed = velocity.Length();
}

void Obj::SetSprDirType(eSprDirType type) {
  if (type == eSprDirType::ALWAYS_UP) _cursprdir = _drawnRotation = 0;
  sprdirtype = type;
}

// The hottest call of a frame: a step with its moves in one piece.
[[gnu::flatten]] void Obj::Step() {
  _prevpos = _curpos;
  switch (m_status) {
    case eObjStatus::CREATE: UpdateCreate(); break;
    case eObjStatus::KEEP:
      // UpdateKeep runs before Move, so a direction or speed that it sets counts in the same
      // frame.
      if (_keepsUpdating) UpdateKeep();
      Move();
      break;
    case eObjStatus::DELETE: UpdateDelete(); break;
    case eObjStatus::DESTROYED: break;
  }
  SetTransform();
}

void Obj::Move() {
  switch (_movetype) {
    case eMoveType::CUSTOM:
    case eMoveType::NONE: break;
    case eMoveType::MOVETO_POINT: MoveToDest(_destpos); break;
    case eMoveType::MOVETO_PLAYER: MoveToDest(_playerpos()); break;
    case eMoveType::DIRTO_POINT: TurnToDest(_destpos); break;
    case eMoveType::DIRTO_PLAYER: TurnToDest(_playerpos()); break;
    case eMoveType::DIRTO_ENEMY: {
      const Vec2 target = ObjRoot::GetNearestEnemyPos(_curpos);
      // A position beyond kFarthestTargetX means no target: the object keeps its direction and
      // only adjusts its speed.
      target.x > ObjRoot::kFarthestTargetX ? UpdateSpeed(_targetmovespeed) : TurnToDest(target);
    }
  }
  // This runs for NONE as well, so such an object flies on at its current speed.
  UpdateParameters();
}

void Obj::MoveToDest(Vec2 dest) {
  _curdir = VXMath::Angle(_curpos, dest);
  SlowToward(dest);
}

void Obj::TurnToDest(Vec2 dest) {
  const float wanted = VXMath::Angle(_curpos, dest);
  const float left = VXMath::DeltaAngle(_curdir, wanted);
  const float turn = _curturnspeed * SystemRoot::deltaTime() * UserData.enemytbulletspeedrate;
  // Snapping on the last step keeps it from swinging about the target: with 10 degrees left and
  // 1.8 a frame, five steps leave 1, which is then taken whole.
  if (std::abs(left) < turn) {
    _curdir = wanted;
  } else {
    _curdir += left >= 0 ? turn : -turn;
  }
  SlowToward(dest);
}

void Obj::SlowToward(Vec2 dest) {
  // At 20 pixels from the destination the speed is held to 100, at 10 pixels to 50.
  UpdateSpeed(std::min(_targetmovespeed, kApproachRate * VXMath::Dist(_curpos, dest)));
}

void Obj::UpdateSpeed(float targetspeed) {
  const float rate = _speedadj ? UserData.enemytbulletspeedrate : 1;
  const float target = targetspeed * rate;
  const float most = _movespeed * rate;
  const float change = _accelmovespeed * rate * SystemRoot::deltaTime();
  // Neither branch passes the target. A speed above _movespeed falls to it at once when slowing:
  // 500 with a most of 300 becomes 300, however small the change.
  _curmovespeed = _curmovespeed > target
                      ? Clamp(_curmovespeed - change, target, most)
                      : Clamp(_curmovespeed + change, 0.0f, std::min(target, most));
}

void Obj::UpdateParameters() {
  _curpos += Heading() * _curmovespeed * SystemRoot::deltaTime();
  // Move does not touch the speed of CUSTOM, so it is adjusted here, after the position, and first
  // shows in the next frame.
  if (_movetype == eMoveType::CUSTOM) UpdateSpeed(_targetmovespeed);
  UpdateSprDir();
}

void Obj::UpdateSprDir() {
  if (sprdirtype == eSprDirType::SYNC_DIR) {
    _cursprdir = -_curdir;
  } else if (sprdirtype == eSprDirType::BY_SETTINGS) {
    _cursprdir += _cursprturnspeed * SystemRoot::deltaTime();
  }
}

Vec2 Obj::Heading() {
  // The vector is worked out again only when the direction has changed, so read it through this
  // method after setting _curdir.
  if (_curdir != _headingDir) {
    _headingDir = _curdir;
    _heading = VXMath::Heading(_curdir);
  }
  return _heading;
}

void Obj::DrawBody(DrawList& list, const DrawState& field, SpriteRenderer body) const {
  body.rotation = _drawnRotation;
  DrawPart(list, field, body);
}

void Obj::DrawPart(DrawList& list, const DrawState& field, SpriteRenderer part) const {
  part.position += _drawnPos;
  part.Draw(list, field);
}

}  // namespace lumenwick
