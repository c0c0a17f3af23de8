// Enemies on a path that is a formula of their age, and those that only fire. Each comment begins
// with the spec's parameters; a rate is in degrees a second, and `vy` counts downward.
#pragma once

#include <cmath>

#include "behaviours/scripted.h"

namespace lumenwick {

// interval. Flies straight on and attacks by the clock.
class AIdef : public Ticking<AIAttackBase, 0> {};
class AIshotatonce final : public AIdef {};

// Attacks once, as it comes alive.
class AIdef_ex final : public AIAttackBase {
  void PostCreate() override { Attack(); }
};

class Mover : public AIAttackBase {
 public:
  // It stands on the first point of its path when it is first drawn.
  void PreCreate() override {
    startpos = _curpos();
    MoveKeep();
  }

  void MoveKeep() final { Follow(_aiparam, _statustime()); }

 protected:
  static constexpr float kTop = 480;
  static constexpr float kSide = 320;

  virtual void Follow(const ParamsforAI& p, float t) = 0;

  // At `offset` from a centre that has drifted for `t` seconds.
  void Place(Vec2 offset, float vx, float vy, float t) {
    _curpos() = {startpos.x + offset.x + vx * t, startpos.y - vy * t + offset.y};
  }

  Vec2 startpos;
};

// radius;rate;vy;interval;vx. Clockwise circles.
class AIdaikaiten final : public Ticking<Mover, 3> {
  void Follow(const ParamsforAI& p, float t) override {
    Place(VXMath::Heading(p[1] * t) * p[0], p[4], p[2], t);
  }
};

// radius;rate;vx;vy;interval. Loops with flattened sides.
class AIdaikaiten_ex final : public Ticking<Mover, 4> {
  void Follow(const ParamsforAI& p, float t) override {
    const Vec2 turn = VXMath::Heading(p[1] * t);
    Place(Vec2{VXMath::Sin(100 * turn.x), turn.y} * p[0], p[2], p[3], t);
  }
};

// growth;rate;vx;vy;interval. Winds outward.
class AIspiral final : public Ticking<Mover, 4> {
  void Follow(const ParamsforAI& p, float t) override {
    Place(-VXMath::Heading(p[1] * t) * (p[0] * t), p[2], p[3], t);
  }
};

// radius;rate;swing;vx;vy;interval. A pendulum, standing on its pivot.
class AIwave_ex1 final : public Ticking<Mover, 5> {
  void Follow(const ParamsforAI& p, float t) override {
    Place(VXMath::Heading(p[2] * VXMath::Sin(p[1] * t) + 1) * p[0], p[3], p[4], t);
  }
};

// radius;rate;swing;vx;vy;interval. Sways, and dips at each side.
class AIwave_ex2 final : public Ticking<Mover, 5> {
  void Follow(const ParamsforAI& p, float t) override {
    const float sway = VXMath::Sin(p[1] * t);
    Place(Vec2{sway, VXMath::Cos(p[2] * sway + 1)} * p[0], p[3], p[4], t);
  }
};

// radius;rate;vy;interval. Snakes down from the top edge.
class AIwave_h final : public Ticking<Mover, 3> {
  void Follow(const ParamsforAI& p, float t) override {
    _curpos() = {startpos.x + p[0] * VXMath::Cos(p[1] * t), kTop - p[2] * t};
    _curdir() = std::fmod(p[1] * t + 50, 360.0f);
  }
};

// radius;rate;vx;interval. Snakes across from the nearer side edge.
class AIwave_v final : public Ticking<Mover, 3> {
  void Follow(const ParamsforAI& p, float t) override {
    _curposx() = startpos.x > 0 ? kSide - p[2] * t : p[2] * t - kSide;
    _curposy() = startpos.y + p[0] * VXMath::Cos(p[1] * t);
  }
};

// Sweeps the whole width on its way down, wherever it was spawned, and snipes.
class Sweeper : public Mover {
 protected:
  Sweeper(float phase, std::string_view shot) : _phase(phase), _shot(shot) {}

 private:
  void PreCreate() override {
    Mover::PreCreate();
    StartRoutine(Shoot());
  }

  void Follow(const ParamsforAI&, float t) override {
    _curpos() = {300 * VXMath::Cos(100 * t + _phase), kTop - 100 * t};
    _curdir() = std::fmod(100 * t + (_phase + 50), 360.0f);
  }

  Routine Shoot() {
    co_await WaitForGameTime(1.5f);
    for (;;) {
      ShootAimed(_shot, 500);
      co_await WaitForGameTime(3);
    }
  }

  float _phase;
  std::string_view _shot;
};

class AIwave1 final : public Sweeper {
 public:
  AIwave1() : Sweeper(0, "bullet") {}
};

class AIwave2 final : public Sweeper {
 public:
  AIwave2() : Sweeper(180, "homing") {}
};

}  // namespace lumenwick
