/*
 * Checks how objects come into the world and leave it: spawn limits, rows and fans, full pools,
 * unknown ids, parent links, gates and lifetimes. Objects are made through ObjRoot or a pool and
 * then counted, or their Spawn data is caught by the onSpawn hook. Repeated spawns run as
 * routines, so they need stepped frames to appear. ObjRoot::IsEnd serves as the check that nothing
 * is left.
 */
#include "world_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

class Spawning : public WorldFixture {
 protected:
  void SetUp() override { Start(); }

  static int Bullets() { return world()._bulletpool.Count(); }
};

TEST_F(Spawning, EnemyBulletsStartOnlyInsideTheSpawnBoxButShotsAnywhere) {
  const std::pair<Vec2, int> cases[] = {
      {{0, 480}, 1}, {{320, -440}, 1}, {{0, 481}, 0}, {{321, 0}, 0}, {{0, -441}, 0}};
  for (const auto& [pos, created] : cases) {
    // Empties the pools, so that each case can expect an exact count.
    ObjRoot::Init();
    ObjRoot::BulletStraight(nullptr, "shot", "", "", pos, 0, 0);
    // With the hero as parent the bullet is a shot: it goes to the other pool and ignores the box.
    ObjRoot::BulletStraight(&player(), "shot", "", "", pos, 0, 0);
    EXPECT_EQ(Bullets(), created) << pos.x << ", " << pos.y;
    EXPECT_EQ(world()._playerbulletpool.Count(), 1);
  }
}

TEST_F(Spawning, RowsLieAcrossTheirHeadingAndRepeatInGameTime) {
  std::vector<Vec2> places;
  world().onSpawn = [&](AIObj&, const Spawn& spawn) { places.push_back(spawn.pos); };
  // The id is a temporary string that is gone after this call, while the repeats still need it
  // half a second later.
  ObjRoot::BulletStraight(nullptr, std::string("shot"), "", "", {}, 90, 0, 3, 10, 3, 0.5f);
  // Heading 90 points along x, so the row lies along y.
  EXPECT_THAT(places, ElementsAre(IsNear(Vec2{0, 10}, 1e-3f), IsNear(Vec2{}, 1e-3f),
                                  IsNear(Vec2{0, -10}, 1e-3f)));
  game.Step(28);
  EXPECT_EQ(Bullets(), 3);
  game.Step(4);
  EXPECT_EQ(Bullets(), 6);
  // One row of the first call is still due here. That the field stays empty for the next 60 frames
  // shows that Init() drops it too, and that zero repeats create nothing.
  ObjRoot::Init();
  ObjRoot::BulletStraight(nullptr, "shot", "", "", {}, 90, 0, 3, 10, 0, 0.5f);
  game.Step(60);
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(Spawning, APoolIsFilledOnceAndItsFansStopWhereItRunsOut) {
  HostPool<BulletObj> pool;
  pool.Init("no such template", 5);
  EXPECT_EQ(pool.Create({.id = "shot"}), nullptr);
  pool.Init("bulletobj", 5);
  // The second Init must not add another five: with more room the second fan would end with a
  // bullet at 195.
  pool.Init("bulletobj", 5);
  world().StartRoutine(pool.CreateSpread({.id = "shot", .dir = 180}, 3, 15, 2, 0.1f));
  game.StepSeconds(0.5f);
  std::vector<float> headings;
  pool.ForEach([&](const BulletObj& bullet) { headings.push_back(bullet._curdir); });
  EXPECT_THAT(headings, ElementsAre(165, 180, 195, 165, 180));
}

TEST_F(Spawning, AFullPoolCutsARowShortAndObstaclesHaveTheirOwn) {
  const StageEventData wave{.enemyid = AddEnemy({}), .pos = {0, 300}, .num = 499};
  ObjRoot::CreateEnemy(wave);
  // 499 fit the first time and only one the second, which fills the pool at 500.
  ObjRoot::CreateEnemy(wave);
  EXPECT_EQ(world()._enemypool.Count(), 500);
  SpawnEnemy({0, 300}, {.type = eEnemyType::Obstacle});
  EXPECT_EQ(world()._obstaclepool.Count(), 1);

  // Destroy() only marks an enemy; the pool closes its gaps in the next step, so the indices hold
  // throughout this loop.
  for (int i = 0; i < 500; i += 2) world()._enemypool[i].Destroy();
  game.Step();
  EXPECT_EQ(world()._enemypool.Count(), 250);
  world()._enemypool.ForEach([](const EnemyObj& enemy) { EXPECT_FALSE(enemy.IsDestroyed()); });
}

TEST_F(Spawning, UnknownIdsCreateNothing) {
  // Uchikaeshi and Shoot are given no id, so an empty table is what leaves them without a bullet.
  BulletTable = {};
  ObjRoot::CreateEnemy(nullptr, "nobody", "", "", {}, 0, 0);
  ObjRoot::CreateEnemy({.enemyid = "nobody", .times = 2});
  ObjRoot::CreateBoss("nobody", "", "", {}, 0, 0);
  ObjRoot::BulletStraight(nullptr, "nothing", "", "", {}, 0, 0);
  ObjRoot::Uchikaeshi({}, 500, 3, 0.1f);
  ObjRoot::Shoot({});
  EXPECT_TRUE(ObjRoot::IsEnd());
}

TEST_F(Spawning, AnUnknownBehaviourIsLoggedAndItsCarrierGone) {
  ObjRoot::CreateEnemy(nullptr, AddEnemy({}), "Base;1;2", "", {}, 0, 0);
  // Takes the message out of the log as well as checking it.
  EXPECT_THAT(std::exchange(game.errors, {}), ElementsAre("faild to create ai : Base;1;2"));
  game.Step();
  EXPECT_TRUE(ObjRoot::IsEnd());
}

TEST_F(Spawning, AParentLinkEndsWithTheLifeThatItWasMadeFor) {
  EnemyObj& parent = LiveEnemy({50, 100});
  const BulletObj& child = SpawnBullet({}, {}, &parent);
  game.Step();
  EXPECT_EQ(child._parentpos(), (Vec2{50, 100}));

  parent.Destroy();
  // Updates this pool alone, so the parent's object is free for reuse before the child has had a
  // step.
  world()._enemypool.Update();
  // The new enemy lives at the same address, so a comparison of pointers alone would take it for
  // the old parent.
  ASSERT_EQ(&SpawnEnemy({-200, 0}), &parent);
  EXPECT_FALSE(child._parentexists());
  EXPECT_EQ(child._parentpos(), Vec2{});

  const BulletObj& orphan = SpawnBullet({}, {}, &parent);
  parent.Destroy();
  game.Step();
  // The link must also end when nobody takes the parent's place.
  EXPECT_FALSE(orphan._parentexists());
}

TEST_F(Spawning, OrdinaryEnemiesGrowInForASecondAndOthersStartAtOnce) {
  const EnemyObj& normal = SpawnEnemy({0, 100}, {}, 180, 100);
  const EnemyObj& boss = SpawnEnemy({0, 100}, {.type = eEnemyType::Boss});
  game.Step(30);
  EXPECT_EQ(boss._status(), eObjStatus::KEEP);
  EXPECT_EQ(normal._status(), eObjStatus::CREATE);
  // It has a speed of 100 but stays where it is while growing, at half size after half a second.
  EXPECT_EQ(normal._curpos, (Vec2{0, 100}));
  EXPECT_NEAR(normal._anisprobj.m_renderer.scale.x, 0.5f, 1e-3f);
  game.Step(32);
  EXPECT_EQ(normal._status(), eObjStatus::KEEP);
  EXPECT_EQ(normal._anisprobj.m_renderer.scale.x, 1);
}

TEST_F(Spawning, WhatAStepCreatesHasItsOwnFirstStepInTheNextFrame) {
  AddEnemies("bomb_test,2,slime,1,0,0,0,1,1,0,shot,90,0,0,0,,,,");
  ObjRoot::CreateEnemy(nullptr, "bomb_test", "exploder", "", {0, 100}, 0, 0);
  // The exploder fires during the step that follows, and its bullet must still be in CREATE when
  // that step ends.
  Last(world()._enemypool).Delete();
  game.Step();
  ASSERT_EQ(Bullets(), 1);
  EXPECT_EQ(world()._bulletpool[0]._status(), eObjStatus::CREATE);
}

TEST_F(Spawning, ClosedGatesCreateNothingButEffects) {
  ObjRoot::SetAllGates(false);
  ObjRoot::CreateEnemy(nullptr, AddEnemy({}), "", "", {}, 0, 0);
  ObjRoot::BulletStraight(nullptr, "shot", "", "", {}, 0, 0);
  ObjRoot::Uchikaeshi({}, 500, 1, 0);
  ObjRoot::CreateItem(0, {}, 1);
  // The form with a fourth argument is checked separately.
  ObjRoot::CreateItem(0, {}, 1, 10);
  ObjRoot::CreateText(0, 1, 1, {});
  ObjRoot::Shoot({});
  ObjRoot::CreateHit(0, {});
  EXPECT_TRUE(ObjRoot::IsEnd());
  ObjRoot::CreateEffect(0, {}, 1);
  EXPECT_FALSE(ObjRoot::IsEnd());
}

TEST_F(Spawning, EveryEffectEndsByItself) {
  // Lifetimes are in game seconds; every effect must empty the field before the next is created.
  const std::pair<int, float> lives[] = {{0, 0.3f}, {2, 0.35f}, {3, 2.01f}, {5, 2.01f}, {8, 3}};
  for (const auto& [type, seconds] : lives) {
    const float start = SystemRoot::time();
    ObjRoot::CreateEffect(type, {}, 3);
    ASSERT_TRUE(game.StepUntil(ObjRoot::IsEnd));
    EXPECT_NEAR(SystemRoot::time() - start, seconds, 3 * kFrame) << "type " << type;
  }
}

TEST_F(Spawning, APopupDriftsToTheCentreAtTwiceItsSpeed) {
  ObjRoot::CreateText(TextObj::kEnemy, 100, 2, {-250, 0});
  game.Step(60);
  // One second brings the text 112 of the 250 units towards x = 0, and it must be gone within 0.4
  // seconds more.
  EXPECT_THAT(world()._textpool[0]._curpos, IsNear(Vec2{-250 + 112, 0}, 4.0f));
  EXPECT_TRUE(game.StepUntil(ObjRoot::IsEnd, 0.4f));
}

}  // namespace
}  // namespace lumenwick
