// The heroes' shots that do more than fly straight.
#pragma once

#include "behaviours/scripted.h"

namespace lumenwick {

// slow-down rate. Drops back, swings round to point up, and then takes off.
class AIp_missile final : public Scripted {
  void PreCreate() override {
    _curposy() -= 40;
    _curmovespeed() = 600;
    _targetmovespeed() = 80;
  }

  Routine MoveProc() override {
    _speeddownrate() = _aiparam[0];
    co_await WaitForGameTime(0.15f);
    for (;;) {
      const float delta = 0 - _curdir();
      _curdir() += delta * SystemRoot::deltaTime() * 9;
      if (_statustime() > 0.35f) _targetmovespeed() = _movespeed();
      co_await NextFrame();
    }
  }
};

// Once round the player, counter-clockwise, in a second.
class AIp_whirlwind final : public Scripted {
  Routine MoveProc() override {
    while (_statustime() < 1) {
      _curpos() = _playerpos() + VXMath::Heading(360 * _statustime()).Scaled({-120, 120});
      co_await NextFrame();
    }
    Destroy();
  }
};

// Homes on the nearest enemy that a laser is locked on.
class AItraceenemy final : public AIAttackBase {
  void PostCreate() override {
    FullSpeed();
    DirToEnemy();
  }
};

}  // namespace lumenwick
