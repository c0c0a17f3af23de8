// The werewolf holds its height, throws mirrored rings from both claws and howls sparks.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Shoot1 works the claws and Shoot2 the voice, side by side. From phase 2 to phase 3 only the
// voice changes; the claws keep their triple rings.
class AIboss_werewolf final : public StageBoss {
 public:
  AIboss_werewolf() : StageBoss({.holdY = 250, .phase2Below = 0.75f, .phase3Below = 0.3f}) {}

 private:
  static constexpr PerMode<float> speed{250, 300, 330};
  static constexpr PerMode<float> speed2{150, 200, 250};
  static constexpr PerMode<int> way{6, 10, 16};
  static constexpr PerMode<int> way2{3, 4, 5};
  static constexpr PerMode<int> way3{1, 3, 5};
  static constexpr Vec2 kLeftClaw{-60, -50};
  static constexpr Vec2 kRightClaw{60, -50};

  // Not a coroutine itself: it picks one by the phase and hands it back for the caller to await.
  Routine Shoot1() override { return phase == 1 ? ClawRings() : TripleClawRings(); }

  Routine Shoot2() override {
    if (phase == 1) return SwayingSparks();
    return phase == 2 ? AimedHowl() : HomingHowl();
  }

  Routine ClawRings() {
    for (int volley = 0; volley < 10; ++volley) {
      // The angle follows the clock, not the volley number: at 0.6 seconds a volley, each ring is
      // turned about 37 degrees from the last. The right claw's negated angle mirrors the left's.
      const float angle = 180 + 62 * _statustime();
      Ring("ebullet", {.from = kLeftClaw, .angle = angle, .speed = speed(), .count = way()});
      Ring("ebullet", {.from = kRightClaw, .angle = -angle, .speed = speed(), .count = way()});
      co_await WaitForGameTime(0.6f);
    }
    co_await NextFrame();
  }

  Routine TripleClawRings() {
    co_await WaitForGameTime(kAfterClear);
    for (int volley = 0; volley < 10; ++volley) {
      const float angle = 180 + 360 * _statustime();
      ThreeRings(kLeftClaw, angle);
      ThreeRings(kRightClaw, -angle);
      co_await WaitForGameTime(0.7f);
    }
  }

  void ThreeRings(Vec2 claw, float angle) {
    // All three rings share one angle and differ only in speed, so they spread out behind one
    // another: at a speed of 250 they fly at 250, 175 and 275.
    for (const float pace : {1.0f, 0.7f, 1.1f}) {
      Ring("ebullet", {.from = claw, .angle = angle, .speed = pace * speed(), .count = way()});
    }
  }

  Routine SwayingSparks() {
    for (int fan = 0; fan < 7; ++fan) {
      // The fan's middle swings between 160 and 200 degrees, 20 to either side of 180.
      const float angle = 180 + 20 * VXMath::Sin(200 * _statustime());
      BulletSpread("hinoko", Spanning(60, {.angle = angle, .speed = speed(), .count = way2()}));
      co_await WaitForGameTime(0.6f);
    }
    co_await NextFrame();
  }

  // Each fan is faster than the one before, so they all arrive together.
  Routine AimedHowl() {
    co_await WaitForGameTime(kAfterClear);
    for (int fan = 0; fan < 10; ++fan) {
      // Where speed2 is 150, the first fan flies at 150, the second at 187.5 and the tenth at
      // 487.5. The aim is taken anew for each fan, so the volley follows a moving player.
      const float pace = speed2() + fan * (0.25f * speed2());
      BulletSpread("hinoko",
                   Spanning(40, {.angle = AngleToPlayer(), .speed = pace, .count = way3()}));
      co_await WaitForSpeedRate(0.05f);
    }
    co_await WaitForGameTime(1.8f);
  }

  // Each fan is one spark wider than the one before, beginning with none.
  Routine HomingHowl() {
    co_await WaitForGameTime(kAfterClear);
    // Taken once, after the wait: all the fans head for where the player stood then, though the
    // angle is worked out again from the boss's own position each time.
    const Vec2 target = _playerpos();
    for (int fan = 0; fan < 8; ++fan) {
      // `fan` sets both speed and width: where speed2 is 150, the last fan has seven sparks at
      // 465.
      BulletSpread("hinoko", Spanning(90, {.angle = VXMath::Angle(_curpos(), target),
                                           .speed = speed2() + fan * (0.3f * speed2()),
                                           .count = fan,
                                           .ai = "b_homing;0.5;0.3"}));
      co_await WaitForSpeedRate(0.05f);
    }
    co_await WaitForGameTime(1.8f);
  }
};

}  // namespace lumenwick
