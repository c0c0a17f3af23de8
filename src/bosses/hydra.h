// The hydra fires from five heads, and escapes unless it is beaten within half a minute.
#pragma once

#include "bosses/fire_boss.h"
#include "world/obj_root.h"

namespace lumenwick {

// Chooses movement and attacks by `phase`: rings and aimed spits from the heads under the
// inherited movement, then needle spirals and a fire curtain from the centre of the field, then an
// exit upwards. Move, Shoot1 and Shoot2 only pick a routine, and the routines do the work,
// suspending between volleys. MoveKeep forces phase 3 when time runs out, after which Move flies
// the boss away.
class AIboss_hydra final : public FireBoss {
 public:
  AIboss_hydra() : FireBoss({.holdY = 200, .phase2Below = 0.45f}) {}

 private:
  static constexpr PerMode<int> way{4, 10, 12};
  static constexpr PerMode<int> way1{5, 7, 9};
  static constexpr PerMode<int> way2{12, 18, 24};
  // Used by LowerHeads as its closing rest and by RingsAndCurtain as the gap after each ring, so a
  // change here retimes both phases.
  static constexpr PerMode<float> kLowRest{1.7f, 1.3f, 0.9f};
  static constexpr float kPatience = 30;  // seconds from its arrival
  static constexpr Vec2 kMiddleHead{0, -40};
  static constexpr Vec2 kUpperLeft{-65, 80};
  static constexpr Vec2 kUpperRight{65, 80};
  static constexpr Vec2 kLowerLeft{-55, -55};
  static constexpr Vec2 kLowerRight{55, -55};

  void MoveKeep() override {
    StageBoss::MoveKeep();
    // Tested after the base class has run, so it sees the phase that call leaves behind. Phase 3
    // fails the condition, so later calls don't repeat the switch or StopShooting.
    if ((phase == 1 || phase == 2) && SystemRoot::time() - phasetime > kPatience) {
      phase = 3;
      StopShooting();
    }
  }

  void ClearScreen() override { ObjRoot::CrashByBoss(); }

  Routine Move() override {
    if (phase == 1) return StageBoss::Move();
    return phase == 2 ? TakeTheCentre() : MoveToPointProc({0, 1000});
  }

  Routine Shoot1() override { return phase == 1 ? UpperHeads() : NeedleSpirals(); }
  Routine Shoot2() override { return phase == 1 ? LowerHeads() : RingsAndCurtain(); }

  Routine TakeTheCentre() {
    co_await MoveToPointProc({0, 0});
    // Sets the height exactly; the frame's wait below makes a pass suspend even when the boss is
    // already in place.
    _curposy() = 0;
    co_await NextFrame();
  }

  Routine UpperHeads() {
    static constexpr PerMode<float> intv2{1, 0.9f, 0.8f};
    for (int pair = 0; pair < 15; ++pair) {
      const float angle = 48 * _statustime() + 180;
      Ring("fire", {.from = kUpperLeft, .angle = angle, .speed = 250, .count = way1()});
      Ring("fire", {.from = kUpperRight, .angle = -angle, .speed = 250, .count = way1()});
      co_await WaitForGameTime(0.2f);
    }
    co_await WaitForGameTime(1);
    for (int volley = 0; volley < 6; ++volley) {
      Spit(kMiddleHead, 2, 3);
      co_await WaitForGameTime(0.05f);
    }
    co_await WaitForGameTime(intv2());
  }

  Routine LowerHeads() {
    static constexpr PerMode<int> times{8, 8, 15};
    static constexpr PerMode<float> intv{0.3f, 0.25f, 0.2f};
    for (int pair = 0; pair < times(); ++pair) {
      const float angle = 66 * _statustime() + 180;
      Ring("ebullet", {.from = kLowerLeft, .angle = angle, .speed = 200, .count = way()});
      Ring("ebullet", {.from = kLowerRight, .angle = -angle, .speed = 200, .count = way()});
      co_await WaitForGameTime(intv());
    }
    co_await WaitForGameTime(kLowRest());
  }

  // A cross of needles, one arm from each outer head, turning one way and then the other.
  Routine NeedleSpirals() {
    static constexpr PerMode<float> intv_hari{0.185f, 0.145f, 0.13f};
    for (int set = 0; set < 120; ++set) {
      // The sign applies to the whole angle, not only to the rate, so the cross jumps at set 60.
      // If that came at 10 seconds, the first arm would go from -440 to 440 degrees, which is from
      // 280 to 80.
      const float turn = (set < 60 ? -1.0f : 1.0f) * (26 * _statustime() + 180);
      Needle(kUpperLeft, turn);
      Needle(kUpperRight, turn + 90);
      Needle(kLowerLeft, turn + 270);
      Needle(kLowerRight, turn + 180);
      co_await WaitForGameTime(intv_hari());
    }
    co_await NextFrame();
  }

  void Needle(Vec2 head, float angle) {
    BulletSpread("hari", {.from = head, .angle = angle, .speed = 250, .adjust = 5});
  }

  Routine RingsAndCurtain() {
    co_await WaitForGameTime(kAfterClear);
    for (int ring = 0; ring < 4; ++ring) {
      Ring("ebullet_ex", {.from = kMiddleHead, .speed = 200, .count = way2()});
      co_await WaitForGameTime(kLowRest());
    }
    FireCurtain(kMiddleHead);
  }
};

}  // namespace lumenwick
