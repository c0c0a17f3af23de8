// The fourteen ready-made attack patterns, which grow with the mode.

#include "behaviours/ai_attack_base.h"

namespace lumenwick {
namespace {

constexpr float kFanSpan = 80;  // degrees, shared out among the shots

}  // namespace

// The first parameter, where 0 means as good as endless.
int AIAttackBase::VolleyCount() const { return _atkparam[0] == 0 ? 999 : TruncToInt(_atkparam[0]); }

// An angle that turns away from straight down at `rate` tens of degrees a second.
float AIAttackBase::Spin(float rate) const { return 180 + rate * _statustime() * 10; }

Volley AIAttackBase::EvenRing(float angle, Vec2 from) {
  return AsRing({.from = from, .angle = angle, .speed = speed(), .count = WayEven()});
}

Routine AIAttackBase::AimedFans(PerMode<int> way, PerMode<float> angle) {
  static constexpr PerMode<float> speed{300, 350, 400};
  static constexpr PerMode<float> interval{3, 1.5f, 1};
  RefreshDifficulty();
  for (int left = VolleyCount(); left > 0; --left) {
    ShootSpread({.angle = AngleToPlayer(), .speed = speed(), .count = way(), .width = angle()});
    co_await WaitForGameTime(interval());
  }
}

Routine AIAttackBase::C_StrAim() { return AimedFans({1, 1, 1}, {}); }
Routine AIAttackBase::C_SprAimOdd() { return AimedFans({3, 5, 7}, {25, 20, 16}); }
Routine AIAttackBase::C_SprAimEven() { return AimedFans({4, 6, 8}, {25, 20, 16}); }

// Single shots that hang, take aim and dash.
Routine AIAttackBase::C_Neraiuchi() {
  static constexpr PerMode<float> speed{300, 400, 600};
  static constexpr PerMode<float> waittime{1.25f, 0.8f, 0.5f};
  static constexpr PerMode<float> interval{3, 1.5f, 1};
  RefreshDifficulty();
  for (int left = VolleyCount(); left > 0; --left) {
    ShootAimed(Spec("b_neraiuchi", 0, waittime(), speed(), 100), speed());
    co_await WaitForGameTime(interval());
  }
}

// An aimed fan of stones.
Routine AIAttackBase::C_Shot0() {
  RefreshDifficulty();
  EnemySpread("u_stone", {.angle = AngleToPlayer(),
                          .speed = speed(),
                          .count = WayOdd(),
                          .width = kFanSpan / WayOdd(),
                          .ai = "syncDir"});
  co_await WaitForGameTime(2.85f);
}

// A spiral of fire.
Routine AIAttackBase::C_Shot1() {
  RefreshDifficulty();
  for (int volley = 0; volley < 100; ++volley) {
    Ring("fire", EvenRing(Spin(52)));
    co_await WaitForGameTime(interval());
  }
  co_await NextFrame();
}

// The opposite spiral, of fire that can be shot down.
Routine AIAttackBase::C_Shot2() {
  RefreshDifficulty();
  for (int volley = 0; volley < 100; ++volley) {
    EnemySpread("b_fire", EvenRing(Spin(-52)));
    co_await WaitForGameTime(interval());
  }
  co_await NextFrame();
}

// A ring of sparks that closes in on the player.
Routine AIAttackBase::C_Shot3() {
  RefreshDifficulty();
  Ring("hinoko",
       {.angle = AngleToPlayer(), .speed = speed(), .count = WayEven(), .ai = "b_homing;0.3;0.7"});
  co_await WaitForGameTime(3);
}

// Two spirals that turn against each other.
Routine AIAttackBase::C_Shot4() {
  RefreshDifficulty();
  const Vec2 mount = _parentpos();
  for (int volley = 0; volley < 50; ++volley) {
    TwinRings(mount);
    co_await WaitForGameTime(interval());
  }
  co_await NextFrame();
}

void AIAttackBase::TwinRings(Vec2 mount) {
  Ring("ebullet", EvenRing(Spin(42), mount - Vec2{50, 0}));
  Ring("ebullet", EvenRing(Spin(-42), mount + Vec2{50, 0}));
}

// A spiral that winds one way and then back.
Routine AIAttackBase::C_Shot5() { return WindingSpiral(interval); }

Routine AIAttackBase::WindingSpiral(PerMode<float> pause) {
  RefreshDifficulty();
  for (int volley = 0; volley < 14; ++volley) {
    Ring("ebullet", EvenRing(Spin(volley < 7 ? 60 : -60)));
    co_await WaitForGameTime(pause());
  }
  co_await NextFrame();
}

// Needles in threes, each a little faster and further round.
Routine AIAttackBase::C_Shot6() {
  RefreshDifficulty();
  for (int volley = 0; volley < 20; ++volley) {
    NeedleRings(Spin(52));
    co_await WaitForGameTime(interval());
  }
  co_await NextFrame();
}

void AIAttackBase::NeedleRings(float angle) {
  const auto needles = [this](float heading, float top) {
    Ring("hari",
         {.angle = heading, .speed = top, .count = WayEven(), .ai = Spec("b_kasoku", top, 400)});
  };
  needles(angle, 0.65f * speed());
  needles(angle + 5, speed());
  needles(angle + 10, 1.25f * speed());
}

// Aimed streams that bunch up and then race away.
Routine AIAttackBase::C_Shot7() {
  RefreshDifficulty();
  co_await BunchingStreams();
  co_await NextFrame();
}

Routine AIAttackBase::BunchingStreams() {
  for (int volley = 0; volley < 10; ++volley) {
    const Spec ai("b_hensoku", 0.35f, speed() / 2.5f, 0.5f, 2 * speed());
    BulletSpread(
        "ebullet",
        Spanning(kFanSpan,
                 {.angle = AngleToPlayer(), .speed = 2 * speed(), .count = WayEven(), .ai = ai}));
    co_await WaitForGameTime(0.03f);
  }
}

// A tight spiral, there and back, that hesitates on its way out.
Routine AIAttackBase::C_Shot8() {
  RefreshDifficulty();
  for (int volley = 0; volley < 16; ++volley) {
    Ring("ebullet", {.angle = Spin(volley < 8 ? 46 : -46),
                     .speed = speed(),
                     .count = WayEven(),
                     .ai = Spec("b_hensoku", 0.45f, speed() / 3, 0.6f, speed())});
    co_await WaitForGameTime(0.11f);
  }
  co_await NextFrame();
}

// Shells that burst into rings.
Routine AIAttackBase::C_Shot9() {
  RefreshDifficulty();
  EnemySpread("b_bullet", {.speed = speed(),
                           .count = WayOdd(),
                           .width = kFanSpan / WayOdd(),
                           .ai = Spec("bunretu_bullet", WayEven(), 1.5f)});
  co_await WaitForGameTime(2);
}

}  // namespace lumenwick
