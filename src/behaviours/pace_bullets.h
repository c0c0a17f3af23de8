// Bullets that change their speed on the way. Each comment begins with the spec's parameters.
#pragma once

#include "behaviours/scripted.h"

namespace lumenwick {

// slow-down rate;dy. At full speed from its first frame.
class AIbullet final : public AIAttackBase {
  void PreCreate() override { _curposy() += _aiparam[1]; }

  void PostCreate() override {
    FullSpeed();
    _speeddownrate() = _aiparam[0];
    Keep();
  }
};

// seconds;speed;seconds;speed. Changes its pace twice.
class AIb_hensoku : public Scripted {
  Routine MoveProc() override {
    co_await WaitForSpeedRate(_aiparam[0]);
    _targetmovespeed() = _aiparam[1];
    co_await WaitForSpeedRate(_aiparam[2]);
    _targetmovespeed() = _aiparam[3];
  }
};

class AIb_hensoku_ex final : public DiesWithParent<AIb_hensoku> {};

// seconds;speed;seconds;speed. Swings round to point down between its two paces.
class AIb_hensoku_dir final : public DiesWithParent<Scripted> {
  Routine MoveProc() override {
    _curturnspeed() = 200;
    co_await WaitForGameTime(_aiparam[0]);
    _targetmovespeed() = _aiparam[1];
    DirToPoint(_curpos() - Vec2{0, 5000});
    co_await WaitForGameTime(_aiparam[2]);
    _targetmovespeed() = _aiparam[3];
    _accelmovespeed() = 20 * _aiparam[3];
    Custom();
  }
};

// speed;gain. Gathers speed from rest.
class AIb_kasoku : public Scripted {
  Routine MoveProc() override {
    _curmovespeed() = 0;
    _accelmovespeed() = 1;
    _targetmovespeed() = _aiparam[0];
    // The acceleration is taken from the frame time once, so that must not be a paused frame's.
    while (SystemRoot::deltaTime() == 0) co_await NextFrame();
    _accelmovespeed() = 1 + SystemRoot::deltaTime() * _aiparam[1] * 100;
  }
};

class AIb_kasoku_ex final : public DiesWithParent<AIb_kasoku> {};

// Bursts out, brakes hard, and surges again.
class AIb_gensokuex final : public AIAttackBase {
  void PostCreate() override {
    _accelmovespeed() = 2000;
    _curmovespeed() = 0.65f * _movespeed();
    _targetmovespeed() = 0.1f * _movespeed();
    StartRoutine(gensoku());
  }

  Routine gensoku() {
    co_await WaitForGameTime(1.2f);
    _accelmovespeed() = 6000;
    _targetmovespeed() = 0.65f * _movespeed();
  }
};

// slow-down rate. Return fire: starts one body length back and takes two seconds to reach its
// speed.
class AIuchikaeshi final : public AIAttackBase {
  void PreCreate() override {
    SetSprDirType(eSprDirType::SYNC_DIR);
    _speeddownrate() = _aiparam[0];
    _accelmovespeed() = 0.5f * _movespeed();
    _curpos() -= VXMath::Heading(_curdir()) * _obj->_sprwidth;
  }
};

// Stops after a second and goes on after another; for trying out the speed easing.
class AIspeedtest final : public Scripted {
  Routine MoveProc() override {
    co_await WaitForGameTime(1);
    _targetmovespeed() = 1;
    co_await WaitForGameTime(1);
    _targetmovespeed() = _movespeed();
  }
};

// Grows in for a second before it flies.
class AICreateAni final : public AIAttackBase {
  void PreCreate() override { EnableCreatreAni(); }
};

}  // namespace lumenwick
