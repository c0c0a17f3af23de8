// The big enemies in the middle of a stage: they come down, hold, and leave through the top.
#pragma once

#include <array>

#include "bosses/boss.h"

namespace lumenwick {

// Both specs begin: hold height;seconds alive until it leaves, 0 for never.
class MidBoss : public Boss {
 protected:
  float height() const { return _aiparam[0]; }
  bool IsTimeUp() const { return _aiparam[1] != 0 && _statustime() > _aiparam[1]; }
  void Leave() { MoveToPoint({_curposx(), 800}); }

  int phase = 0;
};

// Starts its attack spec's pattern once, as it arrives.
class AImboss final : public MidBoss {
  void MoveKeep() override {
    if (phase == 0 && _curposy() > height()) {
      Descend();
    } else if (phase == 0) {
      phase = 1;
      Attack();
    } else if (IsTimeUp()) {
      Leave();
    } else {
      _curposy() = height();
    }
  }
};

// ...;pattern;pattern. Repeats two of its ten patterns side by side for as long as it holds.
class AImboss_ex final : public MidBoss {
  using Cycle = Routine (AImboss_ex::*)();

  static constexpr PerMode<float> interval{0.45f, 0.3f, 0.3f};

  void PostCreate() override {
    StartRoutine(Move());
    StartPattern(_aiparam[2]);
    StartPattern(_aiparam[3]);
  }

  void MoveKeep() override {
    if (phase == 0 && _curposy() < height()) {
      phase = 1;
    } else if (phase == 1 && IsTimeUp()) {
      phase = 2;
    }
  }

  Routine Move() {
    for (;;) {
      if (phase == 0) Descend();
      if (phase == 1) _curposy() = height();
      if (phase == 2) Leave();
      co_await NextFrame();
    }
  }

  void StartPattern(float number) {
    using Self = AImboss_ex;
    static constexpr std::array<Cycle, 10> kCycles{
        &Self::Shoot0, &Self::Shoot1, &Self::Shoot2, &Self::Shoot3, &Self::Shoot4,
        &Self::Shoot5, &Self::Shoot6, &Self::Shoot7, &Self::Shoot8, &Self::Shoot9};
    for (std::size_t i = 0; i < kCycles.size(); ++i) {
      if (number == static_cast<float>(i)) StartRoutine(Repeat(kCycles[i]));
    }
  }

  // A cycle that has begun is finished even while it flies away.
  Routine Repeat(Cycle cycle) {
    RefreshDifficulty();
    _mount = _parentpos();
    while (phase == 0) co_await NextFrame();
    while (phase == 1) co_await (this->*cycle)();
  }

  Routine Shoot0() { return C_Shot0(); }
  Routine Shoot3() { return C_Shot3(); }
  Routine Shoot5() { return WindingSpiral(interval); }
  Routine Shoot8() { return C_Shot8(); }
  Routine Shoot9() { return C_Shot9(); }

  Routine Shoot1() {
    Ring("fire", EvenRing(74 * _statustime()));
    co_await WaitForGameTime(interval());
  }

  Routine Shoot2() {
    EnemySpread("b_fire", EvenRing(180 - 52 * _statustime()));
    co_await WaitForGameTime(interval());
  }

  Routine Shoot4() {
    TwinRings(_mount);
    co_await WaitForGameTime(interval());
  }

  Routine Shoot6() {
    NeedleRings(180 + 88 * _statustime());
    co_await WaitForGameTime(interval());
  }

  Routine Shoot7() {
    co_await BunchingStreams();
    co_await WaitForGameTime(1.8f);
  }

  Vec2 _mount;
};

}  // namespace lumenwick
