// Two bosses for trying out patterns, which any stage script may name.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Its change of phase clears nothing: each routine finishes its pass, and goes on with the new one.
class AIboss_03test final : public StageBoss {
 public:
  AIboss_03test() : StageBoss({.holdY = 250, .phase2Below = 0.5f}) {}

 private:
  static constexpr PerMode<float> speed{300, 350, 400};
  static constexpr PerMode<int> way{8, 12, 15};
  static constexpr PerMode<float> interval{1.2f, 1, 0.8f};
  static constexpr Vec2 pos1{-50, -90};
  static constexpr Vec2 pos2{50, -90};
  static constexpr Vec2 pos3{0, -100};
  static constexpr Vec2 pos4{-15, 50};

  // Nothing ever stops its routines, so it leaves the shared handles alone.
  void StartShooting() override {
    StartRoutine(Shooting(1));
    StartRoutine(Shooting(2));
  }

  void ChangePhase(int next) override { phase = next; }

  Routine Shoot1() override {
    if (phase == 1) {
      co_await Curls(8, way(), 250);
      co_await WaitForGameTime(interval());
    } else {
      co_await WaitForGameTime(interval());
      co_await Curls(10, 12, 300);
    }
  }

  Routine Shoot2() override { return phase == 1 ? AimedFans() : Sting(); }

  Routine Curls(int volleys, int needles, float bend) {
    for (int volley = 0; volley < volleys; ++volley) {
      Ring("hari",
           {.from = pos1, .speed = speed(), .count = needles, .ai = Spec("b_dirSin", -bend)});
      Ring("hari",
           {.from = pos2, .speed = speed(), .count = needles, .ai = Spec("b_dirSin", bend)});
      co_await WaitForGameTime(0.25f);
    }
  }

  Routine AimedFans() {
    for (int fan = 0; fan < 3; ++fan) {
      BulletSpread(
          "ebullet",
          {.from = pos3, .angle = AngleToPlayer(), .speed = speed(), .count = 3, .width = 36});
      co_await WaitForGameTime(0.02f);
    }
    co_await WaitForGameTime(interval());
  }

  Routine Sting() {
    const float pace = 4 * speed();
    BulletSpread(
        "sting",
        {.from = pos4, .angle = AngleToPlayer(), .speed = pace, .ai = Spec("b_kasoku", pace, 600)});
    co_await WaitForGameTime(0.05f);
  }
};

// Fires in its first phase only, and is a sitting target from then on.
class AItest_danmaku final : public StageBoss {
 public:
  AItest_danmaku() : StageBoss({.holdY = 100, .phase2Below = 0.5f, .phase3Below = 0.3f}) {}

 private:
  static constexpr PerMode<int> way{8, 16, 64};
  static constexpr PerMode<int> way2{8, 16, 17};

  Routine Shoot1() override { return phase == 1 ? OpenRing() : Idle(); }
  Routine Shoot2() override { return phase == 1 ? AimedRing() : Idle(); }

  Routine OpenRing() {
    BulletSpread("hinoko",
                 Spanning(340, {.angle = 28 * _statustime(), .speed = 150, .count = way()}));
    co_await WaitForGameTime(0.4f);
  }

  Routine AimedRing() {
    co_await WaitForGameTime(2.5f);
    Ring("ebullet", {.angle = AngleToPlayer(), .speed = 200, .count = way2()});
  }
};

}  // namespace lumenwick
