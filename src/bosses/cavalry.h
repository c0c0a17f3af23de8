// The rider spins rings from his lance, throws knives, and charges a player who stays below him.
#pragma once

#include <cmath>

#include "bosses/stage_boss.h"

namespace lumenwick {

// The routines written here run one pass and end, so repeating them is left to whoever awaits
// them. Height ties moving to shooting: the charge in Stalk takes him below the levels that the
// shooting routines test.
class AIboss_cavalry final : public StageBoss {
 public:
  AIboss_cavalry() : StageBoss({.holdY = kHeight, .phase2Below = 0.75f, .phase3Below = 0.25f}) {}

 private:
  static constexpr PerMode<float> speed{200, 250, 300};
  static constexpr PerMode<float> speed2{300, 400, 450};
  static constexpr PerMode<float> speed3{400, 500, 600};
  static constexpr PerMode<int> way{6, 12, 20};
  static constexpr PerMode<int> way2{6, 8, 12};
  static constexpr PerMode<float> intv_ebullet{1, 0.75f, 0.5f};
  static constexpr PerMode<float> intv_knife{0.15f, 0.1f, 0.08f};
  static constexpr float kHeight = 250;
  static constexpr float kChargeY = -200;
  static constexpr Vec2 kLance{120, -60};
  static constexpr Vec2 kLeftHand{-80, -30};
  static constexpr Vec2 kRightHand{80, -30};

  void Descend() override { _curposy() -= _movespeed() / 3 * SystemRoot::deltaTime(); }

  // Not a coroutine itself: it reads the phase when called and hands back a routine, which then
  // runs on even if the phase changes.
  Routine Move() override {
    if (phase == 1) return StageBoss::Move();
    return phase == 2 ? Stalk() : Shadow();
  }

  Routine Shoot1() override {
    if (phase == 1) return LanceRings();
    return phase == 2 ? ChargeRings() : FireWheel();
  }

  Routine Shoot2() override {
    if (phase == 2) return KnifeRows();
    return phase == 1 || _curposy() > 0 ? KnifeSweep() : Idle();
  }

  Routine Stalk() {
    HoldHeight();
    FollowPlayerX(1);
    // The charge needs him within 30 pixels of the player's x; until then each pass only follows
    // for a frame.
    if (std::abs(_curposx() - _playerpos().x) < 30) {
      _targetmovespeed() = 600;
      co_await MoveToPointProc({_curposx(), kChargeY});
      // Puts him at exactly -200, wherever the leg ended.
      _curposy() = kChargeY;
      co_await WaitForGameTime(0.5f);
      _targetmovespeed() = 150;
      co_await MoveToPointProc({_curposx(), kHeight});
      Custom();
    }
    co_await NextFrame();
  }

  Routine Shadow() {
    co_await MoveToPointProc({_curposx(), kHeight});
    Custom();
    HoldHeight();
    FollowPlayerX(0.5f);
    co_await NextFrame();
  }

  // Starts at 180 and gains 52 degrees a second, so rings 0.2 seconds apart are turned by about 10
  // degrees.
  float Wheel() const { return 52 * _statustime() + 180; }

  Routine Needles(int rings, float seconds) {
    for (int ring = 0; ring < rings; ++ring) {
      Ring("hari", {.from = kLance, .angle = Wheel(), .speed = speed(), .count = way()});
      co_await WaitForGameTime(seconds);
    }
  }

  Routine LanceRings() {
    co_await Needles(10, 0.2f);
    co_await NextFrame();
  }

  Routine ChargeRings() {
    co_await WaitForGameTime(intv_ebullet());
    // Needles come only from the upper half; the ring after them goes out at any height.
    if (_curposy() > 0) co_await Needles(3, 0.24f);
    Ring("ebullet", {.speed = speed(), .count = way2()});
  }

  Routine FireWheel() {
    // Height is read once, so a wheel that has begun runs through its 100 rings, about 20 seconds.
    for (int left = _curposy() > 0 ? 100 : 0; left > 0; --left) {
      Ring("fire", {.angle = Wheel(), .speed = 200, .count = way2()});
      co_await WaitForGameTime(0.2f);
    }
    // Below the middle no ring is fired, and this wait keeps such a pass from ending in the frame
    // it began.
    co_await NextFrame();
  }

  // With one hand at first, with both in the last phase.
  Routine KnifeSweep() {
    for (int knife = 0; knife < 7; ++knife) {
      // Swings 40 degrees to either side and back in 2.4 seconds.
      const float sweep = 40 * VXMath::Sin(150 * _statustime());
      BulletSpread("edagger_ex", {.from = kLeftHand, .angle = sweep + 180, .speed = speed2()});
      if (phase == 3) {
        // The right hand mirrors the left: a sweep of 20 sends knives at 200 and 160.
        BulletSpread("edagger_ex", {.from = kRightHand, .angle = 180 - sweep, .speed = speed2()});
      }
      co_await WaitForGameTime(intv_knife());
    }
    co_await NextFrame();
  }

  // Held back while he is low or on his way down.
  Routine KnifeRows() {
    co_await WaitForGameTime(kAfterClear);
    // Tested once, after the wait, so a charge that starts during the five rows doesn't cut them
    // short.
    if (_curposy() <= 100 || _curdir() == 180) co_return;
    for (int row = 0; row < 5; ++row) {
      BulletStraight("edagger_ex", {.speed = speed3() * 1.25f, .count = 3, .width = 30});
      co_await WaitForGameTime(0.05f);
    }
  }
};

}  // namespace lumenwick
