// The sandworm stays in its pit and throws up needles: in spirals, as a sandstorm, and as rain.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Keeps the inherited movement throughout and changes only its attacks with `phase`. Spiral and
// Shells come first, then Sandstorm, then Rain, with Shoot2 idle in the last two. The three needle
// attacks start from BaseAngle, so its rate affects them all, and each distorts that angle in its
// own way.
class AIboss_sandworm final : public StageBoss {
 public:
  AIboss_sandworm() : StageBoss({.holdY = 200, .phase2Below = 0.8f, .phase3Below = 0.4f}) {}

 private:
  static constexpr PerMode<float> speed{300, 400, 400};
  // Sets the needles per ring in Spiral and Sandstorm and also the number of shells, so raising it
  // strengthens three attacks.
  static constexpr PerMode<int> way{2, 4, 6};
  static constexpr PerMode<int> way2{4, 6, 8};
  static constexpr PerMode<int> way3{9, 15, 27};
  static constexpr PerMode<int> way4{3, 5, 7};
  static constexpr PerMode<float> interval{1.5f, 1.1f, 0.8f};
  static constexpr PerMode<float> intv{0.06f, 0.04f, 0.02f};
  static constexpr Vec2 kMaw{0, 20};

  Routine Shoot1() override {
    if (phase == 1) return Spiral();
    return phase == 2 ? Sandstorm() : Rain();
  }

  Routine Shoot2() override { return phase == 1 ? Shells() : Idle(); }

  float BaseAngle() const { return 63 * _statustime() + 180; }

  Routine Spiral() {
    for (int volley = 0; volley < 30; ++volley) {
      Volley ring{
          .angle = BaseAngle(), .speed = 250, .count = way(), .ai = "b_hensoku;1.25;50;1;250"};
      Ring("hari", ring);
      // Changed only after the first ring has been fired; the same volley is then reused as its
      // mirror image on the hardest mode.
      ring.angle = -ring.angle;
      if (difficult == 2) Ring("hari", ring);
      co_await WaitForGameTime(0.12f);
    }
    co_await WaitForGameTime(0.3f);
  }

  // The whole angle is multiplied, not its rate, which scatters the rings.
  Routine Sandstorm() {
    co_await WaitForGameTime(kAfterClear);
    for (int i = 0; i < 999; ++i) {
      // At a base angle of 500 degrees each step of `i` adds 50 degrees, on top of the normal
      // turn, and the jump grows with time. The 999 rings take about 20 seconds on the hardest
      // mode and 60 on the easiest.
      Ring("hari", {.angle = BaseAngle() * (1 + 0.1f * i), .speed = 220, .count = way()});
      co_await WaitForGameTime(intv());
    }
    co_await NextFrame();
  }

  Routine Rain() {
    for (int i = 0; i < 20; ++i) {
      Volley ring{.angle = BaseAngle(),
                  .speed = 200,
                  .count = way4(),
                  .ai = "b_hensoku_dir;1.5;60;1.1;200"};
      Ring("hari", ring);
      // The factor runs from 1 to 3.85 over the twenty volleys, so the second ring starts as a
      // mirror image and then strays from it.
      ring.angle = -ring.angle * (1 + 0.15f * i);
      if (difficult == 2) Ring("hari", ring);
      co_await WaitForGameTime(0.19f);
    }
    Ring("ebullet_ex", {.angle = AngleToPlayer(), .speed = 400, .count = way3()});
    co_await NextFrame();
  }

  Routine Shells() {
    EnemySpread("b_bullet", {.from = kMaw,
                             .speed = speed(),
                             .count = way(),
                             .width = 30,
                             .ai = Spec("bunretu_bullet", way2(), 1.5f)});
    co_await WaitForGameTime(interval());
  }
};

}  // namespace lumenwick
