// The wraith lets curling rings fall from both hands, and wails rings that swell and fade.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Shoot1 lets the mirrored curls fall in every phase, with more volleys and a wider bend later on.
// Shoot2 aims single rings in phase 1 and wails after that.
class AIboss_wraith final : public StageBoss {
 public:
  AIboss_wraith() : StageBoss({.holdY = 250, .phase2Below = 0.7f, .phase3Below = 0.3f}) {}

 private:
  static constexpr PerMode<int> way{9, 13, 27};
  static constexpr PerMode<float> interval{1, 0.6f, 0.4f};
  static constexpr PerMode<float> interval2{1.6f, 1.4f, 1.2f};
  static constexpr PerMode<int> count1{8, 12, 24};
  static constexpr PerMode<float> intv{0.2f, 0.12f, 0.06f};
  static constexpr PerMode<int> count2{16, 26, 48};
  static constexpr PerMode<float> intv2{0.35f, 0.25f, 0.15f};
  static constexpr Vec2 kLeftHand{-100, -90};
  static constexpr Vec2 kRightHand{100, -90};

  Routine Shoot1() override {
    if (phase == 1) {
      co_await Curls(5, 120, interval());
    } else {
      co_await WaitForGameTime(kAfterClear);
      // This wait opens every pass, not just the first after a change of phase. In phase 3 it is
      // the only pause added between passes, as the closing second is left out.
      co_await Curls(phase == 2 ? 6 : 12, 160, interval2());
    }
    if (phase != 3) co_await WaitForGameTime(1);
  }

  Routine Shoot2() override {
    if (phase == 1) return AimedRing();
    return phase == 2 ? Wail(38, count1(), intv()) : Wail(69, count2(), intv2());
  }

  // The hands differ only in place and in the sign of `bend`, which makes the two rings mirror
  // each other.
  Routine Curls(int volleys, float bend, float seconds) {
    for (int volley = 0; volley < volleys; ++volley) {
      Ring("hari",
           {.from = kLeftHand, .speed = 250, .count = way(), .ai = Spec("b_dirSin", -bend)});
      Ring("hari",
           {.from = kRightHand, .speed = 250, .count = way(), .ai = Spec("b_dirSin", bend)});
      co_await WaitForGameTime(seconds);
    }
  }

  Routine AimedRing() {
    Ring("ebullet", {.angle = AngleToPlayer(), .speed = 250, .count = way()});
    co_await WaitForGameTime(2 * interval());
  }

  // The rings grow from a third of `peak` to one short of it, and from there shrink to one bullet.
  Routine Wail(float step, int peak, float seconds) {
    co_await WaitForGameTime(kAfterClear);
    // The player's direction is taken once, for the whole wail. After that each ring adds `step`
    // times the running time, so the turn from ring to ring keeps growing.
    float dir = AngleToPlayer() + step * _statustime();
    // With a peak of 8, `i` runs from 2 to 14: the rings hold 2, 3 and so on up to 7 bullets, then
    // 7 again and down to 1, thirteen rings in all.
    for (int i = peak / 3; i < 2 * peak - 1; ++i) {
      dir += step * _statustime();
      Ring("ebullet", {.angle = dir, .speed = 200, .count = i < peak ? i : 2 * peak - 1 - i});
      co_await WaitForGameTime(seconds);
    }
  }
};

}  // namespace lumenwick
