/*
 * Sets a behaviour up on its carrier, starts its attacks and turns volleys into spawned bullets or
 * enemies. Motion state lives in the carrier, so Init must run before anything that steers or
 * fires. The fan and row methods all end in FireFan or FireRow, where a formation works out the
 * places and the Spawner callback creates one member at each.
 */
#include "behaviours/ai_base.h"

#include "world/formation.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr Rect kBounceBox{{-290, -470}, {290, 370}};

enum class eKind { Bullet, Enemy };

// Spawns each member that a formation places. One that is refused does not stop the rest.
auto Spawner(AIObj* parent, eKind kind, std::string_view id, const Volley& volley) {
  // `volley` is held by reference, so the callback must not outlive the call that fires it.
  // Refused members count towards the limit too, and false on reaching it asks the formation to
  // stop.
  return [=, &volley, left = kMostInAFrame](Vec2 pos, float dir) mutable {
    if (kind == eKind::Enemy) {
      ObjRoot::CreateEnemy(parent, id, volley.ai, volley.atk, pos, dir, volley.speed);
    } else {
      ObjRoot::BulletStraight(parent, id, volley.ai, volley.atk, pos, dir, volley.speed);
    }
    return --left > 0;
  };
}

void FireFan(AIObj* carrier, eKind kind, std::string_view id, const Volley& fan) {
  ForFan(carrier->_curpos + fan.from, fan.angle, fan.count, fan.width, fan.adjust,
         Spawner(carrier, kind, id, fan));
}

void FireRow(AIObj* carrier, eKind kind, std::string_view id, const Volley& row) {
  ForRow(carrier->_curpos + row.from, row.angle, row.count, row.width,
         Spawner(carrier, kind, id, row));
}

eKind OwnKind(const AIObj& carrier) {
  return carrier.BulletIsEnemy() ? eKind::Enemy : eKind::Bullet;
}

}  // namespace

void AIBase::Init(AIObj& obj, Vec2 pos, float dir, std::string_view ai, std::string_view atk) {
  _obj = &obj;
  _curpos() = pos;
  _curdir() = dir;
  _curmovespeed() = 0;

  _aiparam.Init(ai);
  if (!atk.empty()) {
    _atkparam.Init(atk);
    // The name ends at the first semicolon, or is the whole spec when there is none. An unknown
    // name gives null, and Attack then does nothing.
    atkmethodinfo = FindAttack(atk.substr(0, atk.find(';')));
  }

  _targetmovespeed() = _movespeed();
  _accelmovespeed() = 3 * _movespeed();  // from rest to full speed in a third of a second
  _curturnspeed() = _turnspeed();
  _cursprdir() = 0;
  _cursprturnspeed() = _rotate();
  // This runs after the defaults above, so nothing they set overwrites it.
  Custom();

  PreCreate();
  obj.SetTransform();
}

void AIBase::Attack() {
  if (atkmethodinfo) StartRoutine((this->*atkmethodinfo)());
}

Routine AIBase::MoveToPointProc(Vec2 dest) {
  MoveToPoint(dest);
  co_await Arrive();
}

Routine AIBase::DirToPointProc(Vec2 dest) {
  DirToPoint(dest);
  co_await Arrive();
}

Routine AIBase::Arrive() {
  do {
    // The limit is squared, so arrival means within about 3.2 pixels. The destination is read anew
    // in each frame, so a later order also moves the goal of a routine already waiting.
    co_await NextFrame();
  } while (!((_destpos() - _curpos()).SqrLength() < _distepsilon));
}

void AIBase::BulletSpread(std::string_view bullet, const Volley& volley) {
  FireFan(_obj, eKind::Bullet, bullet, volley);
}

void AIBase::BulletStraight(std::string_view bullet, const Volley& volley) {
  FireRow(_obj, eKind::Bullet, bullet, volley);
}

void AIBase::EnemySpread(std::string_view enemy, const Volley& volley) {
  FireFan(_obj, eKind::Enemy, enemy, volley);
}

void AIBase::EnemyStraight(std::string_view enemy, const Volley& volley) {
  FireRow(_obj, eKind::Enemy, enemy, volley);
}

void AIBase::ShootSpread(const Volley& volley) {
  FireFan(_obj, OwnKind(*_obj), _obj->_bullet(), volley);
}

void AIBase::ShootStraight(const Volley& volley) {
  FireRow(_obj, OwnKind(*_obj), _obj->_bullet(), volley);
}

void AIBase::Smoke(int puffs) { ObjRoot::CreateEffect(PtclObj::kSmoke, _curpos(), puffs); }

void AIBase::DieWithParent() {
  if (_parentexists()) return;
  Smoke();
  Delete();
}

void AIBase::RideTheGround() { _curposy() -= UIPageGame::_scrollspeed * SystemRoot::deltaTime(); }

void AIBase::BounceInField(float jitter) {
  const auto [low, high] = kBounceBox;
  if (_curposx() < low.x || _curposx() > high.x) {
    // Back on the edge the carrier no longer counts as outside, so it does not bounce again in the
    // next frame.
    _curposx() = Clamp(_curposx(), low.x, high.x);
    // With 0 pointing up, a change of sign swaps left and right: 30 becomes -30, before the
    // jitter.
    _curdir() = RandomRange(-jitter, jitter) - _curdir();
  }
  if (_curposy() < low.y || _curposy() > high.y) {
    _curposy() = Clamp(_curposy(), low.y, high.y);
    // Here up and down are swapped: 30 becomes 150. In a corner both turns apply, and 30 ends as
    // -150, straight back.
    _curdir() = MirrorVertically(_curdir()) + RandomRange(-jitter, jitter);
  }
}

}  // namespace lumenwick
