// The last boss's magic circles and thrown loot. Each comment begins with the spec's parameters.
#pragma once

#include "behaviours/ai_attack_base.h"

namespace lumenwick {

// Spins on the spot, at the rate in its first parameter.
class MagicCircle : public AIAttackBase {
 protected:
  void PostCreate() override {
    SetSprDirType(eSprDirType::SYNC_DIR);
    RefreshDifficulty();
    StartRoutine(Shoot());
    MoveKeep();
  }

 private:
  virtual Routine Shoot() = 0;

  void MoveKeep() override {
    _curmovespeed() = 0;
    _curdir() = _aiparam[0] * _statustime();
  }
};

// spin;turn rate of the rings;seconds between them. Thirteen rings one way, thirteen the other.
class AImcircle final : public MagicCircle {
  static constexpr PerMode<int> way{2, 3, 5};

  Routine Shoot() override {
    for (float side = 1;; side = -side) {
      for (int ring = 0; ring < 13; ++ring) {
        Ring("ebullet",
             {.angle = side * (_aiparam[1] * _statustime() + 180), .speed = 150, .count = way()});
        co_await WaitForGameTime(_aiparam[2]);
      }
    }
  }
};

// spin. Rings that jump about by ever larger steps, doubled on Hard.
class AImcircle_ex final : public MagicCircle {
  static constexpr PerMode<int> way{2, 3, 3};
  static constexpr PerMode<float> intv{0.2f, 0.15f, 0.1f};

  Routine Shoot() override {
    for (int i = 0;; i = (i + 1) % 999) {
      const float base = 55 * _statustime() + 180;
      Sparks(base + base * 0.1f * i, 150);
      if (difficult == 2) Sparks(base + base * 0.15f * i, 180);
      co_await WaitForGameTime(intv());
    }
  }

  void Sparks(float angle, float pace) {
    Ring("hinoko", {.angle = angle, .speed = pace, .count = way(), .adjust = 40});
  }
};

// spin;heading of the shots;mean seconds between them;0 to drift up, anything else down.
class AImcircle2 final : public MagicCircle {
  void PostCreate() override {
    StartRoutine(Move());
    MagicCircle::PostCreate();
  }

  Routine Move() {
    const float velocity = _aiparam[3] != 0 ? -_movespeed() : _movespeed();
    for (;;) {
      _curposy() += velocity * SystemRoot::deltaTime();
      co_await NextFrame();
    }
  }

  Routine Shoot() override {
    const float mean = _aiparam[2];
    for (;;) {
      BulletSpread("ebullet", {.angle = _aiparam[1], .speed = RandomRange(100, 200)});
      co_await WaitForGameTime(mean + RandomRange(-mean / 2, mean / 2));
    }
  }
};

// seconds. Grows in, hangs for that long, then tumbles away at full speed.
class AIGobItem final : public AIAttackBase {
  void PreCreate() override {
    SetSprDirType(eSprDirType::SYNC_DIR);
    _curmovespeed() = _targetmovespeed() = 0;
    EnableCreatreAni();
  }

  void PostCreate() override { StartRoutine(DelayedSetSpeed()); }

  Routine DelayedSetSpeed() {
    co_await WaitForGameTime(_aiparam[0]);
    SetSprDirType(eSprDirType::BY_SETTINGS);
    _curmovespeed() = _targetmovespeed() = _movespeed();
  }
};

}  // namespace lumenwick
