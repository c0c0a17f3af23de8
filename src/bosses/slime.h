// The slime, the first boss: two phases, with a movement and an attack of its own in each.
#pragma once

#include "bosses/boss.h"
#include "world/obj_root.h"

namespace lumenwick {

class AIboss_slime final : public Boss {
  static constexpr PerMode<int> way{5, 7, 9};
  static constexpr PerMode<float> speed{300, 400, 500};
  static constexpr PerMode<float> interval{1, 0.75f, 0.5f};
  static constexpr float kHeight = 250;

  void MoveKeep() override {
    if (phase == 0) {
      _curposy() > kHeight ? Descend() : ChangePhase(1);
    } else if (_hprate() < 0.55f) {
      ChangePhase(2);
    }
  }

  void ChangePhase(int val) {
    if (std::exchange(phase, val) == val) return;
    StopRoutine(moveproc);
    StopRoutine(shotproc);
    if (phase == 2) ObjRoot::CrashAllEnemiesAndBullets();
    moveproc = StartRoutine(phase == 1 ? MoveProc1() : MoveProc2());
    shotproc = StartRoutine(phase == 1 ? Attack_p1() : Attack_p2());
  }

  Routine MoveProc1() {
    for (;;) {
      _curposy() = kHeight;
      FollowPlayerX(0.5f);
      co_await NextFrame();
    }
  }

  Routine MoveProc2() { return Patrol(kDiamond, 0.5f); }

  // Fans, and between them five droplets that turn on the player.
  Routine Attack_p1() {
    RefreshDifficulty();
    for (;;) {
      ShootSpread(Spanning(90, {.speed = 450, .count = way()}));
      co_await WaitForGameTime(interval());
      EnemySpread("b_slime",
                  AsRing({.speed = 1000, .count = 5, .ai = "b_neraiuchi;0.2;0.2;250;1000"}));
      co_await WaitForGameTime(1.5f);
    }
  }

  Routine Attack_p2() {
    RefreshDifficulty();
    StartRoutine(p2_torimaki());
    for (;;) {
      co_await WaitForGameTime(interval());
      ShootSpread(Spanning(180, {.speed = speed(), .count = way()}));
    }
  }

  // Made a second apart, the three escorts circle a third of a turn apart.
  Routine p2_torimaki() {
    for (int escort = 0; escort < 3; ++escort) {
      co_await WaitForGameTime(escort == 0 ? kAfterClear : 1);
      EnemySpread("torimaki", {.speed = 300, .ai = "b_torimaki"});
    }
  }

  int phase = 0;
  RoutineHandle moveproc;
  RoutineHandle shotproc;
};

}  // namespace lumenwick
