// Enemies that walk legs, turn toward a point or bounce. Each comment begins with the parameters.
#pragma once

#include <cmath>

#include "behaviours/scripted.h"

namespace lumenwick {

// A coordinate scaled by a script's divisor: 1 keeps it, -1 mirrors it, 2 halves it. 0 keeps it
// too.
inline float Divided(float coordinate, float divisor) {
  return std::abs(divisor) < 1e-6f ? coordinate : coordinate / divisor;
}

// dx;dy. Walks down between corners `dx` right and left of where it came in.
class AIzigzagex : public Scripted {
  virtual void OnCorner() {}

  Routine MoveProc() override {
    Vec2 nextpos = _curpos();
    for (float side = 1;; side = -side) {
      nextpos.y -= _aiparam[1];
      const Vec2 corner{nextpos.x + side * _aiparam[0], nextpos.y};
      co_await MoveToPointProc(corner);
      OnCorner();
    }
  }

  // As its own attack this endless script would double at every corner.
  AttackRoutine FindAttack(std::string_view name) const override {
    return AIAttackBase::FindAttack(name);  // NOLINT(bugprone-parent-virtual-call)
  }
};

// dx;dy. Attacks at each corner.
class AIatkex : public AIzigzagex {
  void OnCorner() override { Attack(); }
};

// dx;dy;interval. Attacks by the clock as well.
class AIzigzag final : public Ticking<AIatkex, 2> {};

// delay;x;y;interval;turn rate. After the delay, curves toward the point.
class AIdirMove : public AIAttackBase {
  virtual Vec2 Origin() { return {}; }

  void PostCreate() override {
    _curturnspeed() = _aiparam[4] != 0 ? _aiparam[4] : _turnspeed();
    StartRoutine(Move());
    StartRoutine(ShootAtOnce(_aiparam[3]));
  }

  Routine Move() {
    co_await WaitForGameTime(_aiparam[0]);
    DirToPoint(Origin() + Vec2{_aiparam[1], _aiparam[2]});
  }

  AttackRoutine FindAttack(std::string_view name) const override {
    return name == "Move" ? AsAttack(&AIdirMove::Move) : AIAttackBase::FindAttack(name);
  }
};

// The same, with the point measured from where it is when the delay ends.
class AIdirMove2 final : public AIdirMove {
  Vec2 Origin() override { return _curpos(); }
};

// kx;ky;x;y;interval;turn rate. Curves to its own position divided by k, then toward the point.
class AIdirMoveEx final : public Ticking<Scripted, 4> {
  void PostCreate() override {
    _curturnspeed() = _aiparam[5] != 0 ? _aiparam[5] : _turnspeed();
    Ticking::PostCreate();
  }

  Routine MoveProc() override {
    const Vec2 via{Divided(_curposx(), _aiparam[0]), Divided(_curposy(), _aiparam[1])};
    co_await DirToPointProc(via);
    DirToPoint({_aiparam[2], _aiparam[3]});
  }
};

// interval;jitter. Bounces around the field.
class AIhanekaeri final : public Ticking<AIAttackBase, 0> {
  void PostCreate() override {
    Ticking::PostCreate();
    MoveKeep();
  }

  void MoveKeep() override { BounceInField(_aiparam[1]); }
};

// Flies on until it is in line with the player, then turns on them, once.
class Ambusher : public AIAttackBase {
 protected:
  static constexpr float kInLine = 26;  // pixels

  // Whether it turned. `gap` runs from the carrier to the player.
  virtual bool TurnIfInLine(Vec2 gap) = 0;

 private:
  void PreCreate() override { MoveKeep(); }
  void MoveKeep() override { tm = tm || TurnIfInLine(_playerpos() - _curpos()); }

  bool tm = false;  // it has turned
};

// Level with the player, it turns sideways.
class AIyokogiri final : public Ambusher {
  bool TurnIfInLine(Vec2 gap) override {
    if (!(std::abs(gap.y) < kInLine)) return false;
    _curdir() = gap.x > 0 ? 90 : -90;
    return true;
  }
};

// Above or below the player, it turns down or up.
class AIyokogiri2 final : public Ambusher {
  bool TurnIfInLine(Vec2 gap) override {
    if (!(std::abs(gap.x) < kInLine)) return false;
    _curdir() = gap.y > 0 ? 0 : 180;
    return true;
  }
};

// Does nothing of its own; gives the staircase its burst.
class AIvariableexbase : public AIAttackBase {
 protected:
  Routine Shoot() {
    for (int shot = 0; shot < 3; ++shot) {
      ShootStraight({.angle = _curdir(), .speed = 500, .ai = "bullet"});
      co_await WaitForGameTime(0.1f);
    }
  }
};

// A staircase to the lower right, one step a second, with a burst from the second step on.
class AIvariableex1 final : public AIvariableexbase {
  static constexpr Vec2 kRight{100, 0};
  static constexpr Vec2 kDown{0, -100};

  void PostCreate() override { StartRoutine(MoveProc()); }

  Routine MoveProc() {
    Vec2 nextpos = _curpos();
    for (bool right = true;; right = !right) {
      nextpos += right ? kRight : kDown;
      DirToPoint(nextpos);
      co_await WaitForGameTime(1);
      StartRoutine(Shoot());
    }
  }
};

}  // namespace lumenwick
