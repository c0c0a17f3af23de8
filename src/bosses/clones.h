// The doubles of the six heroes, which the last boss releases from its capsules.
#pragma once

#include <cmath>

#include "behaviours/ai_attack_base.h"
#include "progress/user_data.h"

namespace lumenwick {

// Steps toward the centre, fights in cycles, and vanishes when its time is up.
class Clone : public AIAttackBase {
 protected:
  // A straight shot that is gone when the clone is.
  static Spec Steady(float pace) { return Spec("b_hensoku_ex", 0, pace, 0, pace); }

 private:
  // One round of the attack. Shoot awaits it over and over, so a cycle has to wait somewhere, or
  // that loop would hold up the frame for good.
  virtual Routine Cycle() = 0;

  // The walk and the attack run side by side, so the first cycle begins after 1.3 seconds whether
  // or not the clone has arrived. One that starts at (260, 400) heads for (200, 250).
  void PreCreate() override {
    _obj->SkipCreate();
    _curmovespeed() = 0;
    StartRoutine(MoveToPointProc({_curposx() / 1.3f, _curposy() / 1.6f}));
    StartRoutine(Shoot());
  }

  void MoveKeep() override {
    if (_statustime() > deathtime) {
      Smoke(3);
      Delete();
    }
  }

  // The difficulty is refreshed before the first cycle reads its per-mode numbers. The loop has no
  // end of its own; the clone's time limit in MoveKeep is what stops it.
  Routine Shoot() {
    RefreshDifficulty();
    co_await WaitForGameTime(1.3f);
    for (;;) co_await Cycle();
  }
};

// A spiral that hangs and sets off all at once, then swords straight down.
class AIclone_knight final : public Clone {
  static constexpr PerMode<float> stop{0.8f, 1, 1};
  static constexpr PerMode<float> intv{0.05f, 0.035f, 0.02f};
  static constexpr PerMode<float> speed{200, 250, 300};
  static constexpr PerMode<float> speed2{400, 450, 500};
  static constexpr PerMode<float> intv2{0.25f, 0.2f, 0.15f};

  Routine Cycle() override {
    // Rounded down, so that the delay left for the last shot stays above zero: 0.8 over 0.05 gives
    // 16 shots, and the last of them gets 0.05.
    const int times = FloorToInt(stop() / intv());
    for (int i = 0; i < times; ++i) {
      // The third number of the spec shrinks as the launch gets later, so both add up to the same
      // moment: shot 0 has 0.8 left at 0 seconds, shot 15 has 0.05 left at 0.75. The Spec is a
      // temporary that the volley merely views, so the volley must be used within this call and
      // not be kept.
      BulletSpread("gob3", {.angle = 738 * _statustime(),
                            .speed = speed(),
                            .adjust = 30,
                            .ai = Spec("b_hensoku_ex", 0.3f, 1, stop() - i * intv(), speed())});
      co_await WaitForGameTime(intv());
    }
    for (int volley = 0; volley < 5; ++volley) {
      // No angle is given, so the volley's default of 180 sends the middle sword straight down,
      // with one 13 degrees to each side.
      BulletSpread("edagger_ex",
                   {.speed = 600,
                    .count = 3,
                    .width = 13,
                    .adjust = 80,
                    .ai = Spec("b_hensoku_dir", 0, speed2(), 0.08f, speed(), 2 * speed2())});
      co_await WaitForGameTime(intv2());
    }
  }
};

// A beam that swings slowly after the player.
class AIclone_wizard final : public Clone {
  static constexpr PerMode<float> time{0.8f, 1.2f, 1.5f};
  static constexpr float intv = 0.05f;

  // Never returns, so Shoot awaits just one cycle of this clone, and the position taken before the
  // loop serves for its whole life.
  Routine Cycle() override {
    const Vec2 pos = _parentpos() + Vec2{0, -60};
    for (;;) {
      // Each beam starts right on the player and lags behind only from then on.
      float beam = AngleToPlayer();
      for (int left = FloorToInt(time() / intv); left > 0; --left) {
        beam = Swung(beam);
        BulletSpread("ebullet_sp", {.from = pos,
                                    .angle = beam,
                                    .speed = 800 / UserData.enemytbulletspeedrate,
                                    .ai = Steady(800)});
        co_await WaitForGameTime(intv);
      }
      co_await WaitForGameTime(3);
    }
  }

  // Moves the beam toward the player by one frame's share of 75 degrees a second. It is called
  // once a shot, not once a frame: at 60 frames a second that is 1.25 degrees a shot, or 20 over a
  // beam of 16 shots.
  float Swung(float beam) {
    const float aim = AngleToPlayer();
    const float gap = VXMath::DeltaAngle(beam, aim);
    const float step = 75 * SystemRoot::deltaTime();
    // Within one step it takes the aim itself, since a full step would overshoot and make the beam
    // jitter around the player.
    if (std::abs(gap) < step) return aim;
    return gap >= 0 ? beam + step : beam - step;
  }
};

// Three quick arrows, then fans that overtake one another.
class AIclone_archer final : public Clone {
  static constexpr PerMode<float> speed{400, 480, 550};
  static constexpr PerMode<float> speed2{200, 250, 300};
  static constexpr PerMode<int> way{4, 6, 6};
  static constexpr PerMode<float> angle{16, 14, 12};

  Routine Cycle() override {
    for (int arrow = 0; arrow < 3; ++arrow) {
      BulletSpread("e_arrow_f", {.angle = AngleToPlayer() + RandomRange(-2, 2),
                                 .speed = speed(),
                                 .adjust = 80,
                                 .ai = Steady(speed())});
      co_await WaitForGameTime(0.05f);
    }
    // Taken once for the six fans, so that they lie on one line and the later ones can run through
    // the earlier. The arrow counts are even: four arrows 16 degrees apart lie 8 and 24 degrees
    // off the aim, which leaves a gap down the middle.
    const float aim = AngleToPlayer();
    for (int fan = 0; fan < 6; ++fan) {
      // Each fan is a quarter of the base pace faster than the last: from 200 the six go 200, 250
      // and so on to 450.
      const float pace = speed2() + fan * (speed2() * 0.25f);
      BulletSpread("e_arrow", {.angle = aim,
                               .speed = pace,
                               .count = way(),
                               .width = angle(),
                               .adjust = 50,
                               .ai = Steady(pace)});
      co_await WaitForGameTime(0.05f);
    }
    co_await WaitForGameTime(2.5f);
  }
};

// Pairs of rings that curl apart like petals.
class AIclone_sorcerer final : public Clone {
  static constexpr PerMode<int> way{8, 14, 20};

  Routine Cycle() override {
    for (int pair = 0; pair < 10; ++pair) {
      // Both rings leave at the same angles, and only the sign of the bend parts them. At about
      // 0.17 degrees a second for each unit, 110 turns a shot by some 19 degrees a second, so a
      // pair is 38 degrees apart after one second.
      Ring("bf_e", {.angle = 0, .speed = 150, .count = way(), .adjust = 30, .ai = "b_dirSin;110"});
      Ring("bf_e", {.angle = 0, .speed = 150, .count = way(), .adjust = 30, .ai = "b_dirSin;-110"});
      co_await WaitForGameTime(1.2f);
    }
    co_await WaitForGameTime(1.5f);
  }
};

// Rings of axes that curl each way in turn, then one axe straight at the player.
class AIclone_warrior final : public Clone {
  static constexpr PerMode<int> way{4, 8, 12};

  Routine Cycle() override {
    for (int ring = 0; ring < 16; ++ring) {
      Ring("eaxe", {.angle = 0,
                    .speed = 200,
                    .count = way(),
                    .adjust = 30,
                    .ai = ring % 2 == 0 ? "b_dirSin;126" : "b_dirSin;-126"});
      co_await WaitForGameTime(0.33f);
    }
    co_await WaitForGameTime(0.85f);
    // No wait follows, so the first ring of the next cycle leaves together with this axe.
    BulletSpread("eaxe_f",
                 {.angle = AngleToPlayer(), .speed = 600, .adjust = 70, .ai = Steady(600)});
  }
};

// A ring of bombs, which outlast the clone, then fans of stars.
class AIclone_ninja final : public Clone {
  static constexpr PerMode<int> way{4, 6, 8};
  static constexpr PerMode<int> way2{3, 5, 5};
  static constexpr PerMode<float> speed{300, 350, 400};

  Routine Cycle() override {
    // Four bombs leave 90 degrees apart, eight 45 apart.
    Ring("ebullet_sp",
         {.angle = 0, .speed = 400, .count = way(), .adjust = 70, .ai = "exploder_e"});
    co_await WaitForGameTime(0.5f);
    for (int fan = 0; fan < 3; ++fan) {
      // Aimed anew for each fan, so the three follow a player who moves. The counts are odd, which
      // puts the middle star right on the aim: three stars lie at -12, 0 and 12 degrees.
      BulletSpread("e_syuriken", {.angle = AngleToPlayer(),
                                  .speed = speed(),
                                  .count = way2(),
                                  .width = 12,
                                  .adjust = 70,
                                  .ai = Spec("b_kasoku_ex", speed(), 1000)});
      co_await WaitForGameTime(0.12f);
    }
    co_await WaitForGameTime(2.5f);
  }
};

}  // namespace lumenwick
