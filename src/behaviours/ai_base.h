// What every behaviour steers and fires with: its carrier's state, the orders and the spawners.
#pragma once

#include "app/game_time.h"
#include "app/system_root.h"
#include "app/vx_math.h"
#include "behaviours/params_for_ai.h"
#include "behaviours/spec.h"
#include "behaviours/volley.h"
#include "engine/engine.h"
#include "world/ai_obj.h"
#include "world/behaviour.h"
#include "world/wait_for_speed_rate.h"

namespace lumenwick {

class AIBase : public Behaviour {
 public:
  void Init(AIObj& obj, Vec2 pos, float dir, std::string_view ai, std::string_view atk) final;

  void PreCreate() override {}
  void PostCreate() override {}
  void MoveKeep() override { _obj->StopMovingInKeep(); }  // nothing, in any frame
  void MoveDelete() override { Destroy(); }

  bool HasAttack(std::string_view name) const { return FindAttack(name) != nullptr; }

  void SpeedDown() { _obj->SpeedDown(); }
  void EnableCreatreAni() { _obj->EnableCreateAni(); }

 protected:
  using AttackRoutine = Routine (AIBase::*)();

  template <class Class>
  static constexpr AttackRoutine AsAttack(Routine (Class::*routine)()) {
    return static_cast<AttackRoutine>(routine);
  }

  // The routine that an attack spec of this name means, or null.
  virtual AttackRoutine FindAttack(std::string_view name) const = 0;

  // Starts one more run of the attack spec's routine, if it names one.
  void Attack();

  RoutineHandle StartRoutine(Routine routine) { return _obj->StartRoutine(std::move(routine)); }
  static void StopRoutine(RoutineHandle routine) { routine.Stop(); }

  // The carrier's state. What can be set is a reference: `_curdir() += 5`.
  Vec2& _curpos() { return _obj->_curpos; }
  float& _curposx() { return _obj->_curpos.x; }
  float& _curposy() { return _obj->_curpos.y; }
  float& _curdir() { return _obj->_curdir; }
  float& _curmovespeed() { return _obj->_curmovespeed; }
  float& _targetmovespeed() { return _obj->_targetmovespeed; }
  float& _accelmovespeed() { return _obj->_accelmovespeed; }
  float& _curturnspeed() { return _obj->_curturnspeed; }
  float& _speeddownrate() { return _obj->_speeddownrate; }
  float& _cursprdir() { return _obj->_cursprdir; }
  float& _cursprturnspeed() { return _obj->_cursprturnspeed; }
  eSprDirType _sprdirtype() const { return _obj->_sprdirtype(); }
  void SetSprDirType(eSprDirType type) { _obj->SetSprDirType(type); }
  float _statustime() const { return _obj->_statustime(); }
  Vec2 _destpos() const { return _obj->_destpos; }
  Vec2 _playerpos() const { return _obj->_playerpos(); }
  float _movespeed() const { return _obj->_movespeed; }
  float _turnspeed() const { return _obj->_turnspeed; }
  float _rotate() const { return _obj->_rotate(); }
  float _curhp() const { return _obj->_curhp; }
  float _hpmax() const { return _obj->_hpmax; }
  float _hprate() const { return _curhp() / _hpmax(); }
  Vec2 _parentpos() const { return _obj->_parentpos(); }
  bool _parentexists() const { return _obj->_parentexists(); }

  void Custom() { _obj->Custom(); }
  void MoveToPoint(Vec2 dest) { _obj->MoveToPoint(dest); }
  void MoveToPlayer() { _obj->MoveToPlayer(); }
  void DirToPoint(Vec2 dest) { _obj->DirToPoint(dest); }
  void DirToPlayer() { _obj->DirToPlayer(); }
  void DirToEnemy() { _obj->DirToEnemy(); }
  void Keep() { _obj->Keep(); }
  void Delete() { _obj->Delete(); }
  void Destroy() { _obj->Destroy(); }

  // Each gives its order and ends, in a later frame, once the carrier is at its destination.
  Routine MoveToPointProc(Vec2 dest);
  Routine DirToPointProc(Vec2 dest);

  // Fans and rows of a bullet kind, of an enemy kind, and of what the carrier's own row shoots.
  void BulletSpread(std::string_view bullet, const Volley& volley);
  void BulletStraight(std::string_view bullet, const Volley& volley);
  void EnemySpread(std::string_view enemy, const Volley& volley);
  void EnemyStraight(std::string_view enemy, const Volley& volley);
  void ShootSpread(const Volley& volley);
  void ShootStraight(const Volley& volley);
  void Ring(std::string_view bullet, const Volley& volley) { BulletSpread(bullet, AsRing(volley)); }

  float AngleToPlayer() { return VXMath::Angle(_curpos(), _playerpos()); }
  static float RandomRange(float min, float max) { return Engine::random().Float(min, max); }

  // Skips the ramp from rest.
  void FullSpeed() { _curmovespeed() = _movespeed(); }
  void Smoke(int puffs = 1);

  // Rules to apply in every frame.
  void DieWithParent();
  void RideTheGround();
  void BounceInField(float jitter);  // each bounce adds a random turn of up to `jitter` degrees

  AIObj* _obj = nullptr;
  ParamsforAI _aiparam;
  ParamsforAI _atkparam;

 private:
  static constexpr float _distepsilon = 10;  // squared pixels

  Routine Arrive();

  AttackRoutine atkmethodinfo = nullptr;
};

// The heading with its up and down exchanged, from -180 to 180.
inline float MirrorVertically(float dir) {
  return VXMath::Angle(VXMath::Sin(dir), -VXMath::Cos(dir));
}

}  // namespace lumenwick
