/*
 * Checks how bullets change speed, turn, expire, follow a parent and burst. Most tests walk a
 * table: they reset the world, place one bullet, step it into life, run the clock and compare its
 * fields with the row. Each object that is placed becomes the fixture's subject, so a parent has
 * to be made before its bullet. Where a bullet leaves others behind, the log of shots is compared
 * with a beat of count, wait and volley.
 */
#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using testing::IsEmpty;
using Bullets = FireFixture;

TEST_F(Bullets, ChangeTheirPaceOnTime) {
  struct Sample {
    // The time is the bullet's own status time, not the time since the reset.
    float seconds, speed;
  };
  struct Case {
    std::string_view ai;
    float top;
    std::vector<Sample> samples;
    // The rate multiplies speeds and divides phase times. For "b_hensoku;0.8;50;1;150" at rate 2
    // the first phase lasts 0.4 s at 400, the slow one 0.5 s at 100, and the last speed is 300.
    float rate = 1;
  };
  // "b_hensoku;0.6;70;1;1000" with a top of 200 keeps 200 until 0.6 s, then brakes to 70 and holds
  // that until 1.6 s. It ends at 200 and not at 1000, because the bullet's own speed is the
  // ceiling.
  const Case kCases[] = {
      {"", 120, {{0.15, 54}, {0.35, 120}}},
      {"bullet", 120, {{0, 120}}},
      {"b_hensoku;0.6;70;1;1000", 200, {{0.55, 200}, {0.9, 70}, {1.55, 70}, {1.9, 200}}},
      {"b_hensoku;0.8;50;1;150", 200, {{0.38, 400}, {0.7, 100}, {0.88, 100}, {1.2, 300}}, 2},
      {"b_hensoku_dir;0.5;0;1;80", 100, {{0.45, 200}, {1.45, 0}, {1.6, 160}}, 2},
      {"b_kasoku;300;400", 400, {{0, 0}, {0.3, 200.3}, {0.6, 300}}},
      {"b_gensokuex", 400, {{0, 260}, {0.05, 160}, {1.15, 40}, {1.3, 260}}},
      {"b_neraiuchi;0.5;1;150;250", 200, {{0.45, 200}, {0.55, 1}, {1.45, 1}, {1.9, 150}}},
      {"b_slime;0.4;0.5;90", 150, {{0.38, 150}, {0.45, 1}, {0.88, 1}, {1.3, 90}}},
      {"b_theworld;0.5;2;100", 200, {{0.45, 200}, {0.55, 1}, {2.45, 1}, {3, 84.8}, {3.3, 100}}},
      {"uchikaeshi", 200, {{1, 100}, {2.05, 200}}},
      {"rock", 200, {{1, 90}, {2.3, 200}}},
      {"exploder_e", 300, {{0, 300}, {0.28, 300}, {0.7, 1}}},
      {"speedtest", 150, {{0.95, 150}, {1.5, 1}, {1.95, 1}, {2.4, 150}}},
      {"p_missile", 2000, {{0, 600}, {0.05, 300}, {0.33, 80}}},
      {"traceenemy", 300, {{0, 300}, {1, 300}}},
  };
  for (const auto& [ai, top, samples, rate] : kCases) {
    Reset(0, rate);
    const AIObj& parent = Probe("");
    const AIObj& bullet = Bullet(ai, {.speed = top, .parent = subject.get()});
    Step();
    for (const auto [seconds, speed] : samples) {
      // Only the time still missing is run, so the samples of a row must be in rising order.
      Run(seconds - bullet._statustime());
      EXPECT_NEAR(bullet._curmovespeed, speed, 0.5f) << ai << " after " << seconds << " s";
    }
    EXPECT_EQ(bullet._parent.get(), &parent);
  }
}

TEST_F(Bullets, ThatComeAliveInAPauseStillGatherSpeed) {
  struct Case {
    const char* ai;
    float accel;  // px/s², from a 60 fps frame
  };
  const Case kCases[] = {{"b_kasoku;300;400", 667.7f},
                         {"b_kasoku_ex;300;400", 667.7f},
                         {"b_theworld;0;0;300", 167.7f}};
  for (const auto [ai, accel] : kCases) {
    Reset();
    const AIObj& bullet = Bullet(ai, {.speed = 300, .parent = &Probe("")});
    Engine::clock().timeScale = 0;
    Step(10);
    // Without this the bullet might come alive only after the pause, and the test would prove
    // nothing about a frame of zero length.
    ASSERT_EQ(bullet._status(), eObjStatus::KEEP);
    Engine::clock().timeScale = 1;
    // Two seconds are enough for the slowest row: 167.7 * 2 is 335, more than the 300 at which the
    // speed must stop.
    Run(2);
    EXPECT_NEAR(bullet._accelmovespeed, accel, 0.1f) << ai;
    EXPECT_EQ(bullet._curmovespeed, 300) << ai;
  }
}

TEST_F(Bullets, Turn) {
  struct Case {
    std::string_view ai;
    float from, seconds, to;
  };
  // They do not move, and the player is straight to their right.
  const Case kCases[] = {
      {"b_dirSin;-250", 180, 1, 180 - 39.9f},
      {"dirSin;120", 0, 2, 41},
      {"dirSin", 30, 1, 30},
      {"b_diry;1.2;250", 30, 1.15, 30},
      {"b_diry;1.2;250", 30, 1.25, 150},
      {"b_hensoku_dir;0.1;0;1;1200", 0, 0.6, 100},
      {"b_hensoku_dir;0.1;0;0.5;1200", 0, 2, 100},
      {"b_homing;0.3;0.2", 0, 0.28, 0},
      {"b_homing;0.3;0.2", 0, 2, 60},
      {"homing", -45, 1, 90},
      {"b_neraiuchi;0.5;1;100;50", 0, 2, 51},
      {"p_missile", 30, 0.15f + 10 / 60.0f, 30 * 0.167f},
  };
  // "b_diry;1.2;250" still heads 30 at 1.15 s and is mirrored to 180 - 30 = 150 at 1.25 s.
  // "b_homing;0.3;0.2" waits 0.3 s and turns for 0.2 s, which leaves it at 60, short of the player
  // at 90.
  for (const auto& [ai, from, seconds, to] : kCases) {
    Reset();
    const AIObj& bullet = Bullet(ai, {.pos = {0, kPlayer.y}, .dir = from, .parent = &Probe("")});
    Step();
    Run(seconds);
    EXPECT_THAT(bullet._curdir, Heads(to, 1)) << ai << " after " << seconds << " s";
  }
}

TEST_F(Bullets, HomeForTwoSecondsAndThenFlyStraight) {
  const AIObj& bullet = Bullet("homing", {.pos = {0, 0}});
  Run(1.5f);
  // This comes half a second before the homing ends, which is time enough to swing round to -90.
  MovePlayer({-200, 0});
  Run(0.55f);
  // At 2.05 s the homing is over, so this second move must have no effect on the heading.
  MovePlayer({200, 0});
  Run(1);
  EXPECT_THAT(bullet._curdir, Heads(-90, 0.01f));
}

TEST_F(Bullets, StartOffTheirSpawnPoint) {
  // No step is run in this test: the offset belongs to the creation of the bullet. Heading right,
  // this one starts a sprite's width to the left of its spawn point.
  const AIObj& answer = Bullet("uchikaeshi;.05", {.pos = {0, 0}, .dir = 90});
  EXPECT_THAT(answer._curpos, IsNear(Vec2{-answer._sprwidth, 0}, 0.01f));
  EXPECT_EQ(answer._speeddownrate, 0.05f);
  // The second parameter lifts the bullet from the default height of 200 to 225.
  EXPECT_THAT(Bullet("bullet;0;25", {})._curpos, IsNear(Vec2{0, 225}, 0));
  EXPECT_THAT(Bullet("p_missile", {})._curpos, IsNear(Vec2{0, 160}, 0));
}

TEST_F(Bullets, LiveAsLongAsTheirSpecSays) {
  // This is what RunUntilGone gives when the object is still there at the end of the time allowed.
  constexpr float kForEver = -1;
  const std::pair<std::string_view, float> kCases[] = {{"b_van;2", 2},
                                                       {"b_van", kForEver},
                                                       {"bunretu_bullet;4;1.5", 1.5},
                                                       {"bunretu_bullet;4", kForEver},
                                                       {"exploder_e", 1.5},
                                                       {"explodearea", 0},
                                                       {"explodearea_e", 0.29},
                                                       {"explodeareaEx", 0.29},
                                                       {"p_whirlwind", 1}};
  for (const auto& [ai, life] : kCases) {
    Reset();
    Bullet(ai, {});
    Step();
    // Two frames of slack cover the delay between a life running out and the object leaving its
    // pool.
    EXPECT_NEAR(RunUntilGone(5), life, Seconds(2) + 0.001f) << ai;
  }
}

TEST_F(Bullets, SomeDieWithTheirParent) {
  const std::pair<std::string_view, bool> kCases[] = {
      {"b_dirSin;100", true}, {"b_hensoku_ex", true}, {"b_hensoku_dir", true},
      {"b_kasoku_ex", true},  {"exploderEx", true},   {"b_obs;1", true},
      {"dirSin;100", false},  {"b_hensoku", false},   {"b_kasoku", false},
      {"exploder", false},    {"b_obs", false}};
  for (const auto& [ai, dies] : kCases) {
    Reset();
    AIObj& parent = Probe("");
    Bullet(ai, {.parent = &parent});
    Run(0.5f);
    // The bullet has to outlive half a second beside a living parent, so that its end can be put
    // down to the parent's.
    EXPECT_FALSE(IsGone(subject)) << ai;
    parent.Destroy();
    Step(3);
    EXPECT_EQ(IsGone(subject), dies) << ai;
    // A bullet that follows its parent leaves an effect. The other rows expect none at all, so
    // they also show that the parent's own removal makes none.
    EXPECT_EQ(world()._effectpool.Count() > 0, dies) << ai;
  }
}

TEST_F(Bullets, StickToTheScrollingGround) {
  const AIObj& bullet = Bullet("b_obs;1", {.dir = 90, .speed = 600, .parent = &Probe("")});
  Run(0.5f);
  const Vec2 landed = bullet._curpos;
  // At 600 px/s a frame is 10 px, so the bullet stops after a frame or two. From then on it only
  // sinks with the ground, 100 px in a second.
  EXPECT_NEAR(landed.x, 15, 4);
  Run(1);
  EXPECT_THAT(bullet._curpos, IsNear(landed - Vec2{0, 100}, 0.1f));
}

TEST_F(Bullets, LeaveSomethingBehindWhenShotDown) {
  // The count is cut to a whole number but the spacing is not: 2.5 gives two bullets that are 360
  // / 2.5 = 144 degrees apart. A count of 0 leaves nothing behind.
  const std::pair<std::string_view, Beat> kCases[] = {
      {"bunretu_bullet;4;1.5", {1, 0, VOLLEY(Ring("ebullet", 4, 180, at(150, 200, 200)))}},
      {"bunretu_bullet;2.5", {1, 0, VOLLEY(Fan("ebullet", 2, 144, 180, at(150, 200, 200)))}},
      {"bunretu_bullet;0", Rest(0)},
      {"bunretu_slime",
       {1, 0, VOLLEY(Ring("slime", at(3, 5, 5), 0, 1300, "b_slime;0.2;0.5;62.5"))}},
      {"uchikaeshi_n", {1, 0, VOLLEY(Ring("blast", at(6, 8, 8), at.aim, at(250, 350, 350)))}},
      {"exploder", {1, 0, VOLLEY(One("blast", 0, 0, "explodearea"))}},
      {"exploder_e", {1, 0, VOLLEY(One("blast", 0, 0, "explodearea_e"))}},
  };
  for (const auto& [ai, beat] : kCases) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(fmt::format("{} in mode {}", ai, mode));
      Reset(mode);
      // This behaviour goes by the static mode, which is set here by hand to match the one given
      // to Reset.
      if (ai == "uchikaeshi_n") AIAttackBase::difficult = mode;
      // The slime row expects this same 62.5 at the end of its children's spec, so the two must
      // change together.
      AIObj& bullet = Bullet(ai, {.speed = 62.5f});
      Step(5);
      bullet.Killed(false);
      // Clearing after the kill but before the step leaves just the burst in the log.
      shots.clear();
      Step();
      EXPECT_TRUE(IsGone(subject));
      // The bullet has gone, so the handle and the logged parents that still point to it are
      // dropped before the comparison.
      subject = {};
      for (Shot& shot : shots) shot.parent = nullptr;
      ExpectFire({Once({beat})}, 0.5f);
    }
  }
  EXPECT_EQ(game.TimesPlayed("bomb"), 3);
}

TEST_F(Bullets, ThatLeaveTheFieldDoNotBurst) {
  // The life of 5 s is longer than the 2 s allowed below, so the bullet can only have gone by
  // leaving the field.
  Bullet("bunretu_bullet;4;5", {.dir = 0, .speed = 600});
  EXPECT_GT(RunUntilGone(2), 0);
  EXPECT_THAT(shots, IsEmpty());
}

TEST_F(Bullets, AnEscortCirclesItsParentAndThenTheCentre) {
  AIObj& parent = Probe("", {.pos = {50, 100}});
  const AIObj& escort = Probe("b_torimaki", {.parent = &parent});
  Step();
  Run(0.75f);
  // The radius is 160 and a quarter turn takes 0.75 s: from above the parent at x = 50 to its
  // right at 210. After the next quarter it is below the centre of the field, as the parent no
  // longer exists.
  EXPECT_THAT(escort._curpos, IsNear(Vec2{210, 100}, 0.1f));
  parent.Destroy();
  Run(0.75f);
  EXPECT_THAT(escort._curpos, IsNear(Vec2{0, -160}, 0.1f));
}

TEST_F(Bullets, AnEscortFiresByTheLastRefreshedMode) {
  for (const int mode : {0, 1, 2}) {
    Reset(mode);
    AIAttackBase::difficult = mode;
    Probe("b_torimaki");
    Step();
    ExpectFire({Cycle({{1, {0.5, 0.5, 0.3}, VOLLEY(Ring("shot", at(3, 6, 15), 250 * at.t, 250))}})},
               3);
  }
  // Reset alone does not carry the new mode into the static one: the escort fires the ring of 3
  // that belongs to mode 0, not the 15 of mode 2.
  Reset(2);
  Probe("b_torimaki");
  Step();
  EXPECT_EQ(shots.size(), 3);
}

TEST_F(Bullets, AWhirlwindCirclesThePlayerWhereverTheyGo) {
  const AIObj& wind = Bullet("p_whirlwind", {.speed = 500});
  Step();
  Run(0.25f);
  // A quarter turn takes 0.25 s at a radius of 120, here from above the player to the left. The
  // next one ends below the player's new place, so the centre is read anew.
  EXPECT_THAT(wind._curpos, IsNear(kPlayer + Vec2{-120, 0}, 0.1f));
  MovePlayer({0, 0});
  Run(0.25f);
  EXPECT_THAT(wind._curpos, IsNear(Vec2{0, -120}, 0.1f));
}

TEST_F(Bullets, GrowInWhenAskedTo) {
  const AIObj& bullet = Bullet("CreateAni", {.speed = 300});
  EXPECT_NEAR(RunUntil([&] { return bullet._status() == eObjStatus::KEEP; }), 1, 0.02f);
  // The bullet has a speed of 300 but must not have moved while it was growing.
  EXPECT_THAT(bullet._curpos, IsNear(Vec2{0, 200}, 0));
}

}  // namespace
}  // namespace lumenwick::score
