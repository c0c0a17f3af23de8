// Kuro spins rings, and once hurt it flits about and sends its brood after the player.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Spins rings of orbs from Shoot1 in every phase, while Shoot2 adds a slower ring at first and
// homing enemies later. Move leaves the inherited movement for a patrol after phase 1. The spin
// comes from `_statustime()`, so it carries on across passes instead of restarting.
class AIboss_kuro final : public StageBoss {
 public:
  AIboss_kuro() : StageBoss({.holdY = 300, .phase2Below = 0.6f, .phase3Below = 0.3f}) {}

 private:
  static constexpr PerMode<int> way{8, 16, 24};
  static constexpr PerMode<float> interval{0.3f, 0.24f, 0.16f};
  // The low middle point is listed twice, so the flight passes through it on the way back too and
  // doesn't cut straight across.
  static constexpr Route kFlight{{{-200, 300}, {0, 200}, {200, 300}, {0, 200}}};

  Routine Move() override { return phase == 1 ? StageBoss::Move() : Patrol(kFlight, 0.5f); }
  Routine Shoot2() override { return phase == 1 ? SlowRing() : Brood(); }

  // On Hard a second ring turns against the first.
  Routine Shoot1() override {
    for (int volley = 0; volley < 16; ++volley) {
      if (phase == 1) {
        const float angle = 42 * _statustime();
        Orbs(angle, 250);
        // This ring turns at 52.5 degrees a second against 42, and slightly faster outwards, so
        // the two don't mirror each other as the later pair does.
        if (difficult == 2) Orbs(-1.25f * angle, 275);
      } else {
        const float angle = (phase == 2 ? 42.0f : 72.0f) * _statustime() + 180;
        Orbs(angle, 250);
        if (difficult == 2) Orbs(-angle, 250);
      }
      co_await WaitForGameTime(phase == 3 ? interval() : 2 * interval());
    }
    co_await NextFrame();
  }

  void Orbs(float angle, float pace) {
    Ring("ebullet", {.angle = angle, .speed = pace, .count = way()});
  }

  Routine SlowRing() {
    Orbs(36 * _statustime(), 260);
    co_await WaitForGameTime(2 * interval());
  }

  Routine Brood() {
    co_await WaitForGameTime(kAfterClear);
    EnemySpread("b_kurosuke",
                AsRing({.angle = AngleToPlayer(), .speed = 180, .count = 8, .ai = "b_homing;1;1"}));
    co_await WaitForGameTime(4.8f);
  }
};

}  // namespace lumenwick
