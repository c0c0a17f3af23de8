// Bullets that change their course on the way. Each comment begins with the spec's parameters.
#pragma once

#include <limits>

#include "behaviours/scripted.h"

namespace lumenwick {

// Turns its sprite with its heading.
class AIsyncDir final : public AIAttackBase {
  void PreCreate() override { SetSprDirType(eSprDirType::SYNC_DIR); }
};

// bend. Flies in an arc, of about 0.17 degrees a second for each unit of bend.
class AIdirSin : public Scripted {
  Routine MoveProc() override {
    for (;;) {
      _curdir() += Turn(SystemRoot::deltaTime());
      co_await NextFrame();
    }
  }

  // The frame time hardly ever changes, and with it the turn of a frame.
  float Turn(float deltaTime) {
    if (deltaTime != _turnTime) {  // always true at first: the time is not a number
      _turnTime = deltaTime;
      _turn = VXMath::Sin(deltaTime * _aiparam[0] * 10);
    }
    return _turn;
  }

  float _turnTime = std::numeric_limits<float>::quiet_NaN();
  float _turn = 0;  // degrees
};

class AIb_dirSin final : public DiesWithParent<AIdirSin> {};

// seconds;speed. What went up comes down.
class AIb_diry final : public Scripted {
  Routine MoveProc() override {
    co_await WaitForSpeedRate(_aiparam[0]);
    Custom();
    _targetmovespeed() = _aiparam[1];
    _curdir() = MirrorVertically(_curdir());
  }
};

// Chases the player for two seconds.
class AIhoming final : public Scripted {
  Routine MoveProc() override {
    DirToPlayer();
    co_await WaitForGameTime(2);
    Custom();
  }
};

// straight seconds;homing seconds.
class AIb_homing final : public Scripted {
  Routine MoveProc() override {
    co_await WaitForSpeedRate(_aiparam[0]);
    DirToPlayer();
    co_await WaitForSpeedRate(_aiparam[1]);
    Custom();
  }
};

// A bullet that stops dead in mid-air before it goes its new way.
class Halting : public Scripted {
 protected:
  void Halt() { _curmovespeed() = _targetmovespeed() = 1; }
};

// flying seconds;aiming seconds;speed;turn rate. Hangs, takes aim and dashes.
class AIb_neraiuchi final : public Halting {
  Routine MoveProc() override {
    co_await WaitForSpeedRate(_aiparam[0]);
    Halt();
    _curturnspeed() = _aiparam[3];
    DirToPlayer();
    co_await WaitForGameTime(_aiparam[1]);
    _targetmovespeed() = _aiparam[2];
    co_await WaitForGameTime(0.01f);
    Custom();
  }
};

// flying seconds;resting seconds;speed. Lands, and hops off anywhere.
class AIb_slime final : public Halting {
  Routine MoveProc() override {
    co_await WaitForGameTime(_aiparam[0]);
    Halt();
    co_await WaitForGameTime(_aiparam[1]);
    _curdir() = RandomRange(0, 359);
    _targetmovespeed() = _aiparam[2];
    Custom();
  }
};

// flying seconds;frozen seconds;speed. Freezes, and thaws slowly in any direction.
class AIb_theworld final : public Halting {
  Routine MoveProc() override {
    co_await WaitForGameTime(_aiparam[0]);
    Halt();
    const float thawed = _curdir() + RandomRange(0, 360);
    co_await WaitForGameTime(_aiparam[1]);
    _curdir() = thawed;
    _targetmovespeed() = _aiparam[2];
    // As b_kasoku's: the frame time is taken once, so it must not be a paused frame's.
    while (SystemRoot::deltaTime() == 0) co_await NextFrame();
    _accelmovespeed() = 1 + SystemRoot::deltaTime() * 10000;
    Custom();
  }
};

// A satellite: circles its parent and throws rings.
class AIb_torimaki final : public AIAttackBase {
  static constexpr PerMode<int> way{3, 6, 15};
  static constexpr PerMode<float> interval{0.5f, 0.5f, 0.3f};

  void PostCreate() override { StartRoutine(Shoot()); }
  void MoveKeep() override {
    _curpos() = _parentpos() + VXMath::Heading(120 * _statustime()) * 160;
  }

  Routine Shoot() {
    for (;;) {
      ShootSpread(AsRing({.angle = 250 * _statustime(), .speed = 250, .count = way()}));
      co_await WaitForGameTime(interval());
    }
  }
};

}  // namespace lumenwick
