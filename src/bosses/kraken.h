// The kraken weaves nets of needles, and sways from side to side while it lays trails of fire.
#pragma once

#include "bosses/stage_boss.h"

namespace lumenwick {

// Fires rings whose angles grow with `_statustime()`, so successive volleys from the boss twist
// into nets. `phase` selects the routines: the inherited movement with two nets, then a sway with
// fire trails and sparks, then a return to the middle with aiming needles and one-way sparks.
// Needles, AimingNeedles and SparkRing each fire one ring, and the routines set their rhythm.
class AIboss_kraken final : public StageBoss {
 public:
  AIboss_kraken()
      : StageBoss({.holdY = 250, .phase2Below = 0.7f, .phase3Below = 0.25f, .phase2Lasts = 60}) {}

 private:
  static constexpr PerMode<float> speed{150, 150, 200};
  static constexpr PerMode<float> speed2{200, 350, 350};
  static constexpr PerMode<float> speed3{400, 500, 500};
  static constexpr PerMode<int> way{4, 5, 6};
  static constexpr PerMode<int> way2{4, 8, 12};
  static constexpr PerMode<int> way3{12, 16, 18};
  static constexpr PerMode<float> intv{0.5f, 0.3f, 0.3f};
  static constexpr PerMode<float> intv2{2.2f, 1.7f, 1.7f};
  static constexpr PerMode<float> intv_hari1{0.2f, 0.18f, 0.16f};
  static constexpr PerMode<float> intv_hari2{1.2f, 0.8f, 0.8f};
  static constexpr Vec2 kBeak{0, -150};

  Routine Move() override {
    if (phase == 1) return StageBoss::Move();
    return phase == 2 ? Sway() : MoveToPointProc({0, _curposy()});
  }

  Routine Shoot1() override {
    if (phase == 1) return SlowNet();
    return phase == 2 ? FireTrails() : AimingNet();
  }

  Routine Shoot2() override { return phase == 1 ? FastNet() : Sparks(); }

  Routine Sway() {
    // Each leg reads the current height as it starts, so the sway is level at whatever height the
    // boss has then.
    co_await MoveToPointProc({-220, _curposy()});
    co_await MoveToPointProc({220, _curposy()});
  }

  // `target` goes into the behaviour's spec and `top` into the volley's speed. Both are floats, so
  // swapping them still compiles.
  void Needles(float angle, float target, float top) {
    Ring("hari",
         {.angle = angle, .speed = top, .count = way2(), .ai = Spec("b_kasoku", target, 400)});
  }

  Routine SlowNet() {
    const float angle = 38 * _statustime() + 180;
    Needles(angle, speed(), speed());
    // Scaling the angle changes both rate and offset: 1.2 * (38t + 180) is 45.6t + 216. The two
    // rings therefore drift apart by 7.6 degrees a second instead of turning together.
    Needles(1.2f * angle, speed(), speed2());
    co_await WaitForGameTime(intv());
  }

  Routine FastNet() {
    for (int volley = 0; volley < 8; ++volley) {
      const float angle = 49 * _statustime() + 180;
      Needles(angle, speed2(), speed2());
      Needles(-angle, speed2(), speed2());
      co_await WaitForGameTime(intv());
    }
    Ring("ebullet", {.speed = speed2(), .count = way2(), .ai = "b_neraiuchi;0.8;0.5;800;300"});
    co_await WaitForGameTime(intv2());
  }

  Routine FireTrails() {
    // The rest comes first, 0.8 * 2.2 = 1.76 seconds on the easiest mode, and nothing waits after
    // the last ring. Without it a pass would finish without suspending.
    co_await WaitForGameTime(0.8f * intv2());
    BulletSpread("fire_ex", {.from = kBeak,
                             .speed = 500,
                             .count = 2,
                             .width = 30,
                             .ai = "def;0.14",
                             .atk = "SprDir_obs;0;2;50;1;0;0"});
    Ring("hari",
         {.from = kBeak, .speed = speed2(), .count = way3(), .ai = "b_neraiuchi;0.5;1;1000;250"});
  }

  Routine AimingNet() {
    co_await WaitForGameTime(intv_hari2());
    for (int volley = 0; volley < 10; ++volley) {
      AimingNeedles(24);
      AimingNeedles(-24);
      co_await WaitForGameTime(intv_hari1());
    }
  }

  void AimingNeedles(float rate) {
    Ring("hari", {.angle = rate * _statustime() + 180,
                  .speed = speed2(),
                  .count = way3(),
                  .ai = "b_neraiuchi;0.7;1;1000;250"});
  }

  // Turning both ways at first; in the last phase one way, and faster.
  Routine Sparks() {
    for (int volley = 0; volley < 10; ++volley) {
      SparkRing(38);
      // `phase` is read again for each volley, here and for the wait below. On the hardest mode
      // ten volleys take 3 seconds in phase 2 and 1.6 in the last phase.
      if (phase == 2) SparkRing(-38);
      co_await WaitForGameTime(phase == 2 ? intv() : intv_hari1());
    }
    co_await NextFrame();
  }

  void SparkRing(float rate) {
    Ring("hinoko", {.angle = rate * _statustime() + 180,
                    .speed = speed3(),
                    .count = way(),
                    .ai = "b_hensoku;0.6;70;1;1000"});
  }
};

}  // namespace lumenwick
