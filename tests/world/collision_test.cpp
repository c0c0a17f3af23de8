/*
 * Places objects at exact distances, runs a few frames and reads health, pool counts and rewards.
 * Shots, bullets, missiles, obstacles and the player all meet in the same pass of a frame, so
 * several tests put them on one spot to see which meeting wins. The default shot takes 10 health,
 * from which most expected values follow. Pools are read after stepping, when dead objects have
 * left them.
 */
#include "world_fixture.h"

namespace lumenwick {
namespace {

class Collision : public WorldFixture {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(Collision, AShotHurtsAllThatItTouchesInOneFrameOnly) {
  // More than one block of the pass's flat list.
  std::vector<EnemyObj*> enemies;
  // Shot and enemy touch at a distance of 25. Numbers 0, 13, 26 and 39 stand exactly there and are
  // hit; the others are 0.1 too far. Spreading the four out checks that none is lost between
  // blocks.
  for (int i = 0; i < 40; ++i) enemies.push_back(&LiveEnemy({i % 13 == 0 ? 25.0f : 25.1f, 100}));
  SpawnBullet({0, 100}, {}, &player());
  game.Step(5);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(enemies[i]->_curhp, i % 13 == 0 ? 90 : 100) << i;
  EXPECT_EQ(world()._hitpool.Count(), 4);
  EXPECT_EQ(world()._playerbulletpool.Count(), 0);
}

TEST_F(Collision, AWideShotHitsAcrossTheFieldInTheOrderOfThePool) {
  // Apart on both sides of the shot, one wide enough to be touched from afar, one out of reach.
  const struct {
    float x, radius;
    // With a shot radius of 150, the enemy at -300 with radius 200 is touched, since 300 is less
    // than 350. The one at 300 with radius 20 is not, as it reaches only to 170.
    bool touched;
  } placed[] = {{130, 20, true},  {-140, 20, true}, {25, 20, true}, {-300, 200, true},
                {300, 20, false}, {-60, 20, true},  {95, 20, true}};
  std::vector<const EnemyObj*> touched;
  for (const auto& [x, radius, isTouched] : placed) {
    const EnemyObj& enemy = LiveEnemy({x, 100}, {.radius = radius});
    if (isTouched) touched.push_back(&enemy);
  }
  SpawnBullet({0, 100}, {.radius = 150}, &player());
  // Stops at the first frame with a spark, so the count after it also shows that all hits fell in
  // that frame.
  ASSERT_TRUE(game.StepUntil([&] { return world()._hitpool.Count() > 0; }));

  // Each spark sits on the outline of the enemy that it was made for.
  ASSERT_EQ(world()._hitpool.Count(), static_cast<int>(touched.size()));
  // The index pairs each spark with an enemy, which works only while hits are made in the order of
  // spawning.
  for (std::size_t i = 0; i < touched.size(); ++i) {
    const Vec2 spark = world()._hitpool[static_cast<int>(i)]._curpos;
    EXPECT_NEAR((spark - touched[i]->_curpos).Length(), touched[i]->_body_radius, 1e-3f) << i;
    EXPECT_EQ(touched[i]->_curhp, 90) << i;
  }
}

TEST_F(Collision, APiercingShotDealsItsPowerPerFrameAtTopSpeedElsePerSecond) {
  const EnemyObj& enemy = LiveEnemy({0, 100});
  // With 0 health the shot is not used up by a hit. At its normal speed it deals 6 in each of 3
  // frames, which leaves 82.
  BulletObj& shot = SpawnBullet({0, 100}, {.hp = 0, .power = 6}, &player());
  game.Step(3);
  EXPECT_EQ(enemy._curhp, 82);
  shot._movespeed = 1;
  // Slowed down, it deals 6 per second: 10 frames are a sixth of that, so 1 point.
  game.Step(10);
  EXPECT_NEAR(enemy._curhp, 81, 1e-3f);
}

TEST_F(Collision, AnEnemyIsKilledOnceAndTheNextShotFliesOn) {
  LiveEnemy({0, 100}, {.hp = 10});
  SpawnBullet({0, 100}, {}, &player());
  // On the same spot as the first shot, so it meets an enemy that has just died. It must neither
  // score again nor be spent.
  const BulletObj& second = SpawnBullet({0, 100}, {}, &player());
  game.Step(3);
  EXPECT_EQ(UserData.kills, 1);
  EXPECT_EQ(UserData.score, 50);
  EXPECT_EQ(second._status(), eObjStatus::KEEP);
}

TEST_F(Collision, TouchingHitsThePlayerButAGrazeNeedsLessThanTheRange) {
  const BulletObj& outside = SpawnBullet(kStart + Vec2{65, 0});
  // Just beyond the 15 at which a bullet hits: near enough to be marked as a graze, but without
  // harm.
  const BulletObj& grazing = SpawnBullet(kStart + Vec2{15.1f, 0});
  game.Step(2);
  EXPECT_FALSE(outside._closed);
  EXPECT_TRUE(grazing._closed);
  EXPECT_EQ(player()._curhp, 100);

  UserData.coincounter = 250;
  // The rate turns the bullet's 10 into 15. The hit also costs all the collected coins.
  UserData.enemypowerrate = 1.5f;
  SpawnBullet(kStart + Vec2{15, 0});
  game.Step(2);
  EXPECT_EQ(player()._curhp, 85);
  EXPECT_EQ(UserData.coincounter, 0);

  // A second as a ghost, which is two at half speed.
  game.Step(115);
  EXPECT_EQ(SystemRoot::timeScale, 0.5f);
  EXPECT_EQ(player()._curhp, 85);
  // The ghost ends between frame 117 and frame 123 after the hit, and the next hit then takes
  // another 15.
  game.Step(6);
  EXPECT_EQ(player()._curhp, 70);
}

TEST_F(Collision, AFullGaugeOnEasyOrASkinsChargeTurnsAHitIntoAPowerUp) {
  const struct {
    int mode;
    float gauge;
    int charges;
    // On mode 0 a full gauge saves the player, 99 does not, and on mode 1 not even 100 does. A
    // charge works with an empty gauge and is used up by it.
    bool saved;
  } cases[] = {{0, 100, 0, true}, {0, 99, 0, false}, {1, 100, 0, false}, {2, 0, 1, true}};
  for (const auto& [mode, gauge, charges, saved] : cases) {
    PlayFixture::Start({.mode = mode});
    UserData.powergauge = gauge;
    UserData.autopowerup = charges;
    SpawnBullet(kStart);
    game.Step();
    EXPECT_EQ(player()._curhp, saved ? 100 : 90) << mode << ", " << gauge;
    EXPECT_EQ(UserData.powertime > 0, saved);
    EXPECT_EQ(UserData.autopowerup, 0);
  }
}

TEST_F(Collision, AnObstaclePushesThePlayerBackOutThroughTheSideOfEntry) {
  EnemyObj& obstacle = LiveEnemy({0, 0}, {.type = eEnemyType::Obstacle});
  const struct {
    Vec2 from;
    Vec2 pushedTo;
  } cases[] = {{{0, 60}, {5, 50}},
               {{0, -60}, {5, -50}},
               {{60, 0}, {50, 5}},
               {{-60, 60}, {-50, 5}},
               {{49, 49}, {5, 5}}};
  for (const auto& [from, pushedTo] : cases) {
    // SetPos fixes where the player comes from. Writing _curpos directly then puts it inside
    // without changing that, as a single fast move would.
    player().SetPos(from);
    player()._curpos = {5, 5};
    obstacle.IntersectObstacle(player());
    EXPECT_EQ(player()._curpos, pushedTo) << from.x << ", " << from.y;
  }

  // And in a real frame, against the finger.
  player().SetPos({-70, 0});
  game.Down({});
  game.Step();
  game.Move({20, 0});
  game.Step();
  EXPECT_EQ(UIPageGame::_playerpos(), (Vec2{-50, 0}));
}

TEST_F(Collision, ObstaclesDestroyBulletsAndMissilesForNoRewardAndSwallowShots) {
  const EnemyObj& normal = LiveEnemy({0, 100});
  // Wide enough to catch the shot fired from 90 aside before it can reach the normal enemy in the
  // middle.
  const EnemyObj& obstacle = LiveEnemy({0, 100}, {.type = eEnemyType::Obstacle, .radius = 100});
  SpawnEnemy({0, 100}, {.type = eEnemyType::Missile, .item = 3});
  SpawnBullet({0, 100});
  SpawnBullet({90, 100}, {}, &player());
  game.Step(4);
  // The normal enemy is the one left: the missile is gone, and obstacles are not counted in this
  // pool.
  EXPECT_EQ(world()._enemypool.Count(), 1);
  EXPECT_EQ(normal._curhp, 100);
  EXPECT_EQ(obstacle._curhp, obstacle._hpmax);
  EXPECT_EQ(world()._bulletpool.Count() + world()._playerbulletpool.Count(), 0);
  // None of these can be negative, so a sum of 0 means that each is 0. The missile's item must not
  // drop either.
  EXPECT_EQ(world()._itempool.Count() + UserData.kills + UserData.score, 0);
  EXPECT_EQ(game.TimesPlayed("nodamage"), 1);
}

TEST_F(Collision, NothingCollidesInAPause) {
  SpawnBullet(kStart);
  SystemRoot::IncPause();
  game.Step(5);
  EXPECT_EQ(player()._curhp, 100);
}

TEST_F(Collision, EachScreenClearSparesItsOwnKinds) {
  using enum eEnemyType;
  const auto survivors = [&](void (*clear)()) {
    // Empties the world, so nothing left from the previous clear is counted.
    ObjRoot::Init();
    for (const eEnemyType type : {Normal, Boss, Missile, Obstacle, NotCrashed}) {
      // The obstacle stands 200 aside; on the common spot it would destroy the missile itself and
      // hide what the clear does.
      LiveEnemy({type == Obstacle ? 200.0f : 0.0f, 200}, {.type = type});
    }
    LiveEnemy({0, 500});  // not yet in the field
    clear();
    game.Step(3);
    std::vector<eEnemyType> types;
    ObjRoot::ForEachEnemyAndObstacle([&](EnemyObj& enemy) { types.push_back(enemy._data->type); });
    return types;
  };
  using testing::UnorderedElementsAre;
  EXPECT_THAT(survivors(ObjRoot::CrashByBoss),
              UnorderedElementsAre(Normal, Boss, Obstacle, NotCrashed));
  EXPECT_THAT(survivors(ObjRoot::CrashAllEnemiesAndBullets),
              UnorderedElementsAre(Normal, Boss, Obstacle));

  game.StepSeconds(1);
  // The clear goes on destroying new bullets for a while: this one, about 1.07 seconds after it,
  // still dies, and the next, at about 1.18, lives.
  const BulletObj& early = SpawnBullet({0, 100});
  game.Step();
  EXPECT_TRUE(early.IsKilled());
  game.StepSeconds(0.1f);
  const BulletObj& late = SpawnBullet({0, 100});
  game.Step();
  EXPECT_FALSE(late.IsKilled());
}

}  // namespace
}  // namespace lumenwick
