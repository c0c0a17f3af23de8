// The thief of the great lantern fights with summons: magic circles, the heroes' doubles, its loot.
#pragma once

#include <array>

#include "bosses/thief.h"
#include "world/obj_root.h"

namespace lumenwick {

// Builds its fight mostly from summoned enemies, with thrown loot added in the last phase. Phase 1
// places four circles and then only waits; phase 2 sends pairs of capsules and waits for both to
// be broken; phase 3 runs LootStorm and DriftingCircles. One-time summons stand before the endless
// loops, so they aren't repeated with each round.
class AIboss_omegasix final : public Thief {
 public:
  AIboss_omegasix()
      : Thief({.holdY = kHeight, .phase2Below = 0.8f, .phase3Below = 0.25f, .phase2Lasts = 120},
              6) {}

 private:
  static constexpr PerMode<float> speed_min{300, 380, 450};
  static constexpr PerMode<float> speed_max{450, 580, 700};

  // None of these passes ends: only the next phase stops it.
  Routine Shoot1() override {
    if (phase == 1) return CornerCircles();
    return phase == 2 ? CapsuleCycle() : LootStorm();
  }

  Routine Shoot2() override { return phase == 3 ? DriftingCircles() : Idle(); }

  // Positions here are in field coordinates. The speed comes before the direction, the reverse of
  // CreateEnemy, and both are floats, so a swap would compile unnoticed.
  static void Summon(std::string_view enemy, std::string_view ai, Vec2 pos, float speedmax = 0,
                     float dir = 0) {
    ObjRoot::CreateEnemy(nullptr, enemy, ai, "", pos, dir, speedmax);
  }

  static Routine CornerCircles() {
    Summon("omega_circle", "mcircle;172;36;0.35", {-250, 240});
    Summon("omega_circle", "mcircle;-172;36;0.35", {250, 240});
    Summon("omega_circle", "mcircle;172;36;0.35", {-250, -400});
    Summon("omega_circle", "mcircle;-172;36;0.35", {250, -400});
    // Keeps the routine alive so that the four circles are summoned once; a pass that returned
    // could be run again and add four more.
    for (;;) co_await NextFrame();
  }

  Routine CapsuleCycle() {
    struct Pair {
      int left, right;  // the heroes whose doubles are inside
      float speed;
    };
    static constexpr std::array<Pair, 6> kPairs{
        {{0, 5, 500}, {4, 1, 500}, {2, 3, 500}, {3, 4, 200}, {5, 2, 200}, {1, 0, 200}}};
    constexpr float capsuleinterval = 5;

    co_await WaitForGameTime(kAfterClear);
    Summon("omega_circle", "mcircle_ex;72;128;0.5", _curpos());
    for (;;) {
      for (const Pair& pair : kPairs) {
        // Cleared before the capsules exist, so a crash left over from the last pair can't satisfy
        // the wait below. That wait has no time limit: the next pair needs both flags.
        bosscapsulecrashed1 = bosscapsulecrashed2 = false;
        Summon("capsule_blue", Spec("capsule_ex", pair.left), {-400, 180}, pair.speed);
        Summon("capsule_blue", Spec("capsule_ex", pair.right), {400, 180}, pair.speed);
        while (!bosscapsulecrashed1 || !bosscapsulecrashed2) co_await NextFrame();
        co_await WaitForGameTime(capsuleinterval);
      }
    }
  }

  Routine LootStorm() {
    static constexpr PerMode<float> intv{2.5f, 1.1f, 0.75f};
    co_await WaitForGameTime(kAfterClear);
    if (difficult >= 1) Summon("torimaki", "hanekaeri;0;5", _curpos(), 250, 135);
    if (difficult >= 2) Summon("torimaki", "hanekaeri;0;5", _curpos(), 280, -135);
    for (;;) {
      co_await Encircle();
      for (int salvo = 0; salvo < 3; ++salvo) {
        co_await HangLoot(7, speed_min(), speed_max(), 0.07f);
        co_await WaitForGameTime(intv());
      }
      co_await WaitForGameTime(kAfterClear);
    }
  }

  // Three arcs of loot appear around the player, one after the other, and close in.
  Routine Encircle() {
    static constexpr PerMode<int> e{6, 9, 13};
    constexpr float totalangle = 150;
    constexpr float kRadius = 220;
    float angle = 0;
    for (int sweep = 0; sweep < 3; ++sweep) {
      for (int item = 0; item < e(); ++item) {
        const std::string_view loot = AnyLoot();
        // `from` is an offset from the boss, so its own position is subtracted to place loot
        // around the player. The player's position is read for each item, so an arc follows a
        // moving target.
        BulletSpread(loot, {.from = _playerpos() + VXMath::Heading(angle) * kRadius - _curpos(),
                            .angle = angle + 180,
                            .speed = RandomRange(speed_min(), speed_max()),
                            .ai = "CreateAni"});
        co_await WaitForGameTime(0.04f);
        // The angle carries over between sweeps. With 6 items a step is 25 degrees, give or take
        // 2, so each arc begins about 150 degrees after the last, and three cover 450, overlapping
        // by a quarter turn.
        angle += totalangle / e() + RandomRange(-2, 2);
      }
      co_await WaitForGameTime(1.2f);
    }
  }

  // Down the left edge and up the right one, firing across the field.
  static Routine DriftingCircles() {
    static constexpr PerMode<float> intv{2.5f, 1.5f, 1};
    co_await WaitForGameTime(kAfterClear);
    for (;;) {
      Summon("omega_circle", Spec("mcircle2", 720, 90, intv(), 1), {-320, 400}, 250);
      Summon("omega_circle", Spec("mcircle2", -720, -90, intv(), 0), {320, -500}, 250);
      co_await WaitForGameTime(0.8f);
    }
  }
};

}  // namespace lumenwick
