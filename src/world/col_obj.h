// A world object that hits or is hit: hit points, two radii, and the tests between two of them.
#pragma once

#include "engine/rect.h"
#include "world/obj.h"
#include "world/obj_ref.h"

namespace lumenwick {

class ColObj : public Obj {
 public:
  static constexpr float playerradius = 30;   // half the side of the square that obstacles push
  static constexpr float kFarAway = 1000000;  // a squared distance

  // What the kind is like. Each kind sets them when a life begins.
  float _hpmax = 1;
  float _power = 1;
  float _body_radius = 1;  // where it is hit
  float _atk_radius = 1;   // where it hits; for the player, where it grazes and picks up
  bool _invincible = false;
  bool _obstacle = false;
  bool _dmgbyobstacle = false;

  bool _closed = false;  // grazed by the player
  float _curhp = 0;
  float _curdist = kFarAway;  // to the player, squared, as last tested
  ObjRef<ColObj> _parent;     // the spawner

  bool IsFriendly() const { return _friendly; }
  void SetFriendly(bool flag) { _friendly = flag; }

  virtual bool _ghost() const { return !_activated; }
  bool IsDamageable() const { return _status() == eObjStatus::KEEP && !_ghost(); }

  bool _parentexists() const { return _parent.get() != nullptr; }
  Vec2 _parentpos() const { return _parentexists() ? _parent.get()->_curpos : Vec2{}; }

  // Only a kill by the player gives rewards.
  void Damaged(float amount, bool byPlayer);
  void Killed(bool byPlayer);

  // Called on the attacker; true for a hit. The line runs from the attacker to `pos2`.
  bool TryAttackEnemy(ColObj& target, bool byPlayer);
  bool TryLineAttackEnemy(ColObj& target, Vec2 pos2, bool byPlayer);
  void TryAttackPlayer(ColObj& player) {
    _curdist = (_curpos - player._curpos).SqrLength();
    Graze(player);
    if (_curdist <= Squared(_atk_radius + player._body_radius)) HitPlayer(player);
  }

  // Called on the player.
  void TryCatchItem(ColObj& item) {
    if (_status() == eObjStatus::KEEP && item._status() == eObjStatus::KEEP &&
        (_curpos - item._curpos).SqrLength() < Squared(_atk_radius + item._body_radius)) {
      OnHit();
      item.Delete();
    }
  }

  // Called on an obstacle; true when it pushed the player out.
  bool IntersectObstacle(ColObj& player);

  bool IntersectLineCircle(Vec2 lineStart, Vec2 lineEnd) const;

 protected:
  virtual void OnHit() {}  // on the attacker
  virtual void OnDamaged(float /*amount*/) {}
  virtual void OnKilled(bool /*byPlayer*/) {}

  // Activates an object that has entered the field, and destroys one that is far outside it. In
  // every frame of every object, hence here.
  void PostUpdate() {
    if (_status() != eObjStatus::KEEP) return;
    if (!_activated) _activated = SquareTouches(_curpos, _body_radius, kActivationBox);
    if (!SquareTouches(_curpos, _sprwidth, kLivingArea)) Destroy();
  }

  // The development view of a radius.
  void DrawRadius(DrawList& list, const DrawState& field) const;

 private:
  // The field below the status bar.
  static constexpr Rect kActivationBox{{-320, -480}, {320, 365}};
  static constexpr Rect kLivingArea{{-420, -580}, {420, 580}};

  static constexpr float Squared(float value) { return value * value; }
  static bool SquareTouches(Vec2 centre, float half, const Rect& box) {
    return centre.x + half >= box.min.x && centre.x - half <= box.max.x &&
           centre.y + half >= box.min.y && centre.y - half <= box.max.y;
  }

  void Graze(const ColObj& player) {
    if (_curdist < Squared(_atk_radius + player._atk_radius)) _closed = true;
  }
  void HitPlayer(ColObj& player);
  void CreateHit(const ColObj& target, bool forcerange) const;

  bool _friendly = false;
};

}  // namespace lumenwick
