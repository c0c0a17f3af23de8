// The manticore prowls after the player, breathing from its jaws and flinging barbs from its tail.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Trails the player sideways in every phase, with Shoot1 firing from the jaws and Shoot2 from the
// tail. `phase` moves the jaws from single shots to quick fans to a sweeping breath, and the tail
// from curving barbs to rings that stop and take aim. Move does one frame's work per pass, while
// the attacks run through a whole burst and its rest.
class AIboss_manticore final : public StageBoss {
 public:
  AIboss_manticore() : StageBoss({.holdY = 250, .phase2Below = 0.6f, .phase3Below = 0.35f}) {}

 private:
  static constexpr PerMode<float> speed{300, 400, 600};
  static constexpr PerMode<int> way{4, 8, 16};
  static constexpr PerMode<int> way2{3, 5, 7};
  // Passed as the `width` of the fans from both jaws and tail; it is not a heading.
  static constexpr PerMode<float> angle{20, 16, 14};
  static constexpr PerMode<float> interval{1.2f, 1, 0.8f};
  static constexpr PerMode<float> interval2{1, 0.6f, 0.4f};
  static constexpr Vec2 kJaws{0, -100};
  static constexpr Vec2 kTail{0, 80};

  Routine Move() override {
    HoldHeight();
    FollowPlayerX(0.5f);
    co_await NextFrame();
  }

  Routine Shoot1() override {
    if (phase == 1) return Stream();
    return phase == 2 ? Salvo() : SweepingBreath();
  }

  Routine Shoot2() override {
    if (phase == 1) return CurvingBarbs();
    return phase == 2 ? AimingSparks(0.6f, 2 * interval()) : AimingSparks(0.45f, 3.8f);
  }

  // Both numbers are `speed()`, so the gain rises with the mode along with the pace, unlike the
  // fixed 600 that Spit uses.
  static Spec Gathering() { return Spec("b_kasoku", speed(), speed()); }

  Routine Stream() {
    for (int shot = 0; shot < 8; ++shot) {
      BulletStraight("ebullet_sp", {.from = kJaws, .speed = speed(), .ai = Gathering()});
      co_await WaitForGameTime(0.15f);
    }
    co_await WaitForGameTime(interval());
  }

  Routine Salvo() {
    co_await WaitForGameTime(kAfterClear);
    for (int fan = 0; fan < 8; ++fan) {
      BulletSpread(
          "ebullet_ex",
          {.from = kJaws, .speed = speed(), .count = way2(), .width = angle(), .ai = Gathering()});
      co_await WaitForGameTime(0.05f);
    }
    co_await WaitForGameTime(interval());
  }

  Routine SweepingBreath() {
    co_await WaitForGameTime(kAfterClear);
    for (int fan = 0; fan < 48; ++fan) {
      // Swings between 150 and 210 degrees. With the sine taking degrees, one swing lasts 360 /
      // 200 = 1.8 seconds, so the 9.6 seconds of fans cover a little over five.
      const float sweep = 180 + 30 * VXMath::Sin(200 * _statustime());
      BulletSpread(
          "ebullet_ex",
          {.from = kJaws, .angle = sweep, .speed = 250, .count = way2(), .width = angle()});
      co_await WaitForGameTime(0.2f);
    }
  }

  Routine CurvingBarbs() {
    Barbs("b_dirSin;110");
    Barbs("b_dirSin;-110");
    co_await WaitForGameTime(interval2());
  }

  void Barbs(std::string_view ai) {
    BulletSpread("hari", {.from = kTail, .speed = 250, .count = way(), .width = angle(), .ai = ai});
  }

  // A ring three deep, which stops after `flight` seconds to take aim.
  Routine AimingSparks(float flight, float rest) {
    co_await WaitForGameTime(kAfterClear);
    for (int ring = 0; ring < 3; ++ring) {
      Ring("hinoko", {.from = kTail,
                      .speed = speed(),
                      .count = way(),
                      .ai = Spec("b_neraiuchi", flight, 0.5f, speed(), 350)});
      // Only the last ring is followed by the full rest. In phase 2 on the hardest mode the waits
      // are 0.02, 0.02 and 1.6 seconds, so the three rings leave almost as one.
      co_await WaitForGameTime(ring < 2 ? 0.02f : rest);
    }
  }
};

}  // namespace lumenwick
