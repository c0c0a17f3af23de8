/*
 * Steps single objects through known numbers of frames and compares speed, heading, place and
 * status with values worked out by hand. Sixty frames make one second, and headings are in
 * degrees, with 90 pointing to positive x. Most tests get their object from Mover, which skips the
 * growing-in so that movement begins with the first step.
 */
#include "world/wait_for_speed_rate.h"
#include "world_fixture.h"

namespace lumenwick {
namespace {

class Movement : public WorldFixture {
 protected:
  void SetUp() override { Start(); }

  // Alive, at rest, with a top speed of 200 that it reaches in a third of a second.
  EnemyObj& Mover(Vec2 pos, float dir, eEnemyType type = eEnemyType::Boss) {
    EnemyObj& enemy = SpawnEnemy(pos, {.type = type, .power = 0}, dir, 200);
    enemy.SkipCreate();
    return enemy;
  }
};

TEST_F(Movement, SpeedEasesAfterTheStepAndStopsAtItsTarget) {
  EnemyObj& obj = Mover({0, 0}, 90);
  game.Step();
  // The step moves with the old speed, 0, and only then eases, by 10 a frame; 200 therefore takes
  // 20 frames.
  EXPECT_EQ(obj._curpos, (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(obj._curmovespeed, 10);
  game.Step(30);
  EXPECT_EQ(obj._curmovespeed, 200);

  // A speed above the top is cut to 200 within one step; the remaining 145 down to the target fit
  // into the next 20 frames.
  obj._curmovespeed = 900;
  obj._targetmovespeed = 55;
  game.Step();
  EXPECT_EQ(obj._curmovespeed, 200);
  game.Step(20);
  EXPECT_EQ(obj._curmovespeed, 55);

  // Without a move type the speed no longer eases to its target, yet the object coasts on: 55 a
  // second for 60 frames is 55 units.
  obj._movetype = eMoveType::NONE;
  obj._targetmovespeed = 0;
  const Vec2 from = obj._curpos;
  game.Step(60);
  EXPECT_THAT(obj._curpos, IsNear(from + Vec2{55, 0}, 0.01f));
}

TEST_F(Movement, TheRunsSpeedFactorScalesMissilesAndWaitsButNotOtherEnemies) {
  UserData.enemytbulletspeedrate = 1.5f;
  const EnemyObj& missile = Mover({-300, 0}, 90, eEnemyType::Missile);
  const EnemyObj& other = Mover({-300, 0}, 90);
  // A missile starts one sprite width ahead along its heading.
  EXPECT_THAT(missile._curpos, IsNear(Vec2{-300 + missile._sprwidth, 0}, 0.01f));
  game.Step(30);
  EXPECT_EQ(missile._curmovespeed, 300);
  EXPECT_EQ(other._curmovespeed, 200);
  // A wait of 3 at the rate 1.5 lasts 3 / 1.5 = 2 seconds.
  EXPECT_NEAR(WaitForSpeedRate(3).deadline - SystemRoot::clock(), 2, 1e-6);
}

TEST_F(Movement, APointIsReachedWithoutOvershooting) {
  EnemyObj& obj = Mover({0, 0}, 180);
  obj.MoveToPoint({100, 0});
  for (int i = 0; i < 180; ++i) {
    game.Step();
    ASSERT_LE(obj._curpos.x, 100);
  }
  EXPECT_THAT(obj._curpos, IsNear(Vec2{100, 0}, 0.1f));
}

TEST_F(Movement, TurnsTakeTheShorterWayAtTheTurnRateAndAreNotFolded) {
  const struct {
    float from;
    // The point lies at heading 90 and ten frames turn by 15 degrees. From 350 the shorter way
    // leads up to 450, so 365 is right and is not folded to 5; from 85 the turn ends at 90.
    float afterTenFrames;
  } cases[] = {{350, 365}, {170, 155}, {-90, -75}, {270, 255}, {85, 90}};
  for (const auto& [from, afterTenFrames] : cases) {
    EnemyObj& obj = Mover({0, 0}, from);
    obj._targetmovespeed = 0;
    obj.DirToPoint({100, 0});
    game.Step(10);
    EXPECT_NEAR(obj._curdir, afterTenFrames, 0.01f) << "from " << from;
  }
}

TEST_F(Movement, OnlyANewStatusRestartsTheStatusTimeAndAPauseHoldsEverything) {
  EnemyObj& obj = Mover({0, 0}, 90);
  game.Step(30);
  obj.Keep();
  const Vec2 pos = obj._curpos;
  SystemRoot::IncPause();
  game.Step(30);
  // Half a second is the first 30 frames alone: a restart by Keep() would give 0, a running pause
  // 1.
  EXPECT_NEAR(obj._statustime(), 0.5f, 1e-4f);
  EXPECT_EQ(obj._curpos, pos);
  obj.Delete();
  EXPECT_EQ(obj._statustime(), 0);
}

TEST_F(Movement, AnObjectIsAGhostUntilItEntersAndIsDroppedFarOutside) {
  EnemyObj& obj = LiveEnemy({0, 386});
  EXPECT_FALSE(obj.IsDamageable());
  obj._curpos.y = 385;
  game.Step();
  EXPECT_TRUE(obj.IsDamageable());

  obj._curpos.x = 420 + obj._sprwidth;
  game.Step();
  EXPECT_TRUE(obj.IsDamageable());
  obj._curpos.x += 0.1f;
  game.Step();
  EXPECT_EQ(world()._enemypool.Count(), 0);
  EXPECT_EQ(game.TimesPlayed("killzako"), 0);
}

TEST_F(Movement, AnAnimationLoopsAndIsNotRestartedByItsOwnName) {
  ResourceMgr.ReadAniData(DataText::Of("test", "header\ncount,0.1,a_0,a_1,a_2"));
  SprObj spr;
  const auto shownAfter = [&](int frames) {
    for (int i = 0; i < frames; ++i) spr.Step();
    return spr.m_renderer.sprite->name;
  };
  EXPECT_TRUE(spr.SetAni("count"));
  // Each picture lasts 0.1 seconds, or 6 frames; the seventh step keeps the check off the border
  // between two pictures.
  EXPECT_EQ(shownAfter(7), "a_1");
  spr.SetAni("count");
  EXPECT_EQ(shownAfter(6), "a_2");
  EXPECT_EQ(shownAfter(6), "a_0");
  EXPECT_FALSE(spr.SetAni("a_9"));
  spr.SetAni("no such picture");
  EXPECT_EQ(shownAfter(7), "a_9");
}

}  // namespace
}  // namespace lumenwick
