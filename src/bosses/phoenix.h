// The phoenix freezes its fire in mid-air, throws it up in fountains, and at last calls serpents.
#pragma once

#include "bosses/fire_boss.h"
#include "world/obj_root.h"

namespace lumenwick {

// Moves from frozen rings and aimed spits, to a glide with wedges and a swinging fountain, to a
// perch where fire curtains fall. `phase` picks the routine for movement and for both attacks;
// Shoot2 idles in phase 1. FireRain never returns, so its serpents are called once, while
// LastFlare runs in finite passes. Wedge serves both Arrowhead and LastFlare, and Spit and
// FireCurtain come from the base class.
class AIboss_phoenix final : public FireBoss {
 public:
  AIboss_phoenix() : FireBoss({.holdY = 200, .phase2Below = 0.6f, .phase3Below = 0.28f}) {}

 private:
  static constexpr PerMode<int> way{4, 8, 12};
  static constexpr PerMode<int> way1{8, 10, 12};
  static constexpr PerMode<int> way3{3, 5, 8};
  static constexpr PerMode<float> angle{3, 3, 7};
  static constexpr PerMode<float> speed3{200, 250, 300};
  static constexpr Vec2 kBeak{0, -60};
  static constexpr Vec2 kCrest{0, 70};

  Routine Move() override {
    if (phase == 1) return StageBoss::Move();
    return phase == 2 ? Glide() : Perch();
  }

  Routine Shoot1() override {
    if (phase == 1) return FrozenFire();
    return phase == 2 ? Arrowhead() : FireRain();
  }

  Routine Shoot2() override {
    if (phase == 1) return Idle();
    return phase == 2 ? Fountain() : LastFlare();
  }

  Routine Glide() {
    co_await MoveToPointProc({-200, 100});
    co_await MoveToPointProc({200, 100});
  }

  Routine Perch() {
    co_await MoveToPointProc({0, 250});
    co_await NextFrame();
  }

  // The later a pair of rings is fired the shorter it flies, so that all freeze at one moment.
  Routine FrozenFire() {
    static constexpr PerMode<float> stop{1.3f, 1.6f, 1.6f};
    static constexpr PerMode<float> intv{0.24f, 0.18f, 0.13f};
    // Rounding down keeps every flight time positive. On the hardest mode 1.6 / 0.13 gives 12
    // pairs, whose flights run from 1.6 seconds down to 0.17.
    const int times = FloorToInt(stop() / intv());
    for (int i = 0; i < times; ++i) {
      const float sway = 180 + 60 * VXMath::Sin(60 * _statustime());
      const Spec freeze("b_theworld", stop() - i * intv(), 2, speed2());
      // Unscaled cancels the global bullet speed rate, so the rings fly at `speed1()` whatever the
      // loop.
      Ring("ebullet", {.angle = sway, .speed = Unscaled(speed1()), .count = way1(), .ai = freeze});
      Ring("ebullet", {.angle = -sway, .speed = Unscaled(speed1()), .count = way1(), .ai = freeze});
      co_await WaitForGameTime(intv());
    }
    for (int volley = 0; volley < 4; ++volley) {
      Spit(kBeak, 7, angle());
      co_await WaitForGameTime(0.1f);
    }
    co_await WaitForGameTime(4);
  }

  // Aimed fans from one spark up to `widest`, which fly as a wedge.
  Routine Wedge(int widest, float spacing, float gain, float seconds) {
    co_await WaitForGameTime(kAfterClear);
    for (int sparks = 1; sparks <= widest; ++sparks) {
      BulletSpread("hinoko", {.from = kBeak,
                              .angle = AngleToPlayer(),
                              .speed = speed2(),
                              .count = sparks,
                              .width = spacing,
                              .ai = Spec("b_kasoku", speed2(), gain)});
      co_await WaitForGameTime(seconds);
    }
  }

  Routine Arrowhead() {
    co_await Wedge(6, 5, 600, 0.1f);
    co_await WaitForGameTime(1);
  }

  Routine Fountain() {
    static constexpr PerMode<float> intv{0.25f, 0.18f, 0.12f};
    co_await WaitForGameTime(kAfterClear);
    for (int fan = 0; fan < 60; ++fan) {
      BulletSpread("fire", {.from = kCrest,
                            .angle = 30 * VXMath::Sin(360 * _statustime()),
                            .speed = 300,
                            .count = way3(),
                            .width = 10,
                            .ai = "b_diry;1.2;250"});
      co_await WaitForGameTime(intv());
    }
  }

  Routine FireRain() {
    static constexpr PerMode<float> intv3{3.3f, 2.05f, 1.3f};
    co_await WaitForGameTime(kAfterClear);
    // Must stay outside the loop, or each curtain would bring more serpents.
    CallSerpents();
    for (;;) {
      FireCurtain(kBeak);
      co_await WaitForGameTime(intv3());
      co_await WaitForGameTime(kAfterClear);
    }
  }

  void CallSerpents() {
    const auto call = [](std::string_view ai, float dir) {
      ObjRoot::CreateEnemy(nullptr, "wisp_ex2", ai, "", {0, 500}, dir, 250);
    };
    Smoke(5);
    // By the parameters of `shead_ex`, six wisp segments follow the head, with no time limit, no
    // special tail and no shots. The seventh number sets the movement: 1 strikes at the player,
    // while the 2 in the next call bounces about the field. The easiest mode gets only the smoke.
    if (difficult >= 1) call("shead_ex;6;220;0;2;0;3;1;0", -90);
    if (difficult >= 2) call("shead_ex;6;250;0;2;0;3;2;0", 45);
  }

  Routine LastFlare() {
    static constexpr PerMode<int> wayp{5, 7, 9};
    static constexpr PerMode<float> intv2{0.17f, 0.15f, 0.12f};
    static constexpr PerMode<float> intv3{0.2f, 0.2f, 0.18f};
    co_await Wedge(wayp() - 1, 10, 1.5f * speed2(), intv2());
    for (int ring = 0; ring < 16; ++ring) {
      // Only the rate changes sign after eight rings, so the spin reverses around 180 degrees.
      Ring("ebullet_ex", {.angle = 180 + (ring < 8 ? 36.0f : -36.0f) * _statustime(),
                          .speed = speed3(),
                          .count = way(),
                          .ai = Spec("b_hensoku", 0.45f, speed3() / 3, 0.6f, speed3())});
      co_await WaitForGameTime(intv3());
    }
  }
};

}  // namespace lumenwick
