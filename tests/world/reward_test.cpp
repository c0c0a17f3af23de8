/*
 * Checks what kills, damage and coins pay. Enemies are killed or hurt directly, and coins, score
 * and gauge are read from the item pool and UserData a few frames later. The coin counter links
 * the tests: each full hundred adds one to the score multiplier, which starts at 1.
 */
#include "world_fixture.h"

namespace lumenwick {
namespace {

class Rewards : public WorldFixture {
 protected:
  static int Coins() { return world()._itempool.Count(); }
};

TEST_F(Rewards, DamageDropsCoinsUpToTheEnemysHitPoints) {
  Start();
  EnemyObj& enemy = LiveEnemy({200, 300}, {.dmgitem = 5});
  // One coin for every 10 hit points lost in total: 25 gives 2, 50 gives 5, 75 gives 7. The blow
  // of 900 takes only the last 25 and ends at 10.
  const std::pair<float, int> hits[] = {{25, 2}, {25, 5}, {25, 7}, {900, 10}};
  for (const auto& [damage, coins] : hits) {
    enemy.Damaged(damage, true);
    game.Step(8);
    EXPECT_EQ(Coins(), coins);
  }
}

TEST_F(Rewards, AGrazeDoublesAKillAndALongCounterImprovesItsCoins) {
  Start();
  const struct {
    bool grazed;
    int counter;
    int coinKind;
    int score;
  } cases[] = {
      {false, 0, 0, 50}, {true, 999, 1, 1000}, {false, 1000, 1, 550}, {true, 1000, 2, 1100}};
  for (const auto& [grazed, counter, coinKind, score] : cases) {
    // Starts each case from a fresh score and gauge and an empty field.
    page().MenuRestart(false);
    EnemyObj& enemy = LiveEnemy({200, 300}, {.item = 3});
    enemy._closed = grazed;
    UserData.coincounter = counter;
    enemy.Killed(true);
    game.Step(15);
    ASSERT_EQ(Coins(), grazed ? 6 : 3);
    EXPECT_EQ(world()._itempool[0]._data, ItemTable.Get(coinKind));
    EXPECT_EQ(UserData.score, score);
    EXPECT_EQ(UserData.powergauge, grazed ? 2 : 1);
  }
}

TEST_F(Rewards, HugeRewardsDoNotWrapAround) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Start();
  EnemyObj& enemy = LiveEnemy({200, 300}, {.score = kMost});
  // The graze would double a score that is already the largest int.
  enemy._closed = true;
  enemy.Killed(true);
  EXPECT_EQ(UserData.score, kMost);

  UserData.coincounter = UserData.stagegold = kMost;
  ObjRoot::CreateItem(0, kStart, 1);
  game.StepSeconds(1);
  // Shows that the coin was really caught; otherwise the unchanged totals below would prove
  // nothing.
  EXPECT_EQ(game.TimesPlayed("coin"), 1);
  EXPECT_EQ(UserData.coincounter, kMost);
  EXPECT_EQ(UserData.stagegold, kMost);
}

TEST_F(Rewards, ASkinChangesTheHeroAndWhatAKillGives) {
  SetSkins("100,,15,-2,3,10,50,2,,,,");
  Start();
  EXPECT_EQ(std::tuple(player()._hpmax, player()._atk_radius, player()._body_radius),
            std::tuple(200, 75, 8));
  EXPECT_EQ(UserData.autopowerup, 2);
  player()._curhp = 160;
  LiveEnemy({0, 300}).Killed(true);
  // 160 + 3 + 10% of the 200 maximum is 183. A second kill would make 206 and is held at 200.
  EXPECT_FLOAT_EQ(player()._curhp, 183);
  EXPECT_EQ(UserData.powergauge, 1.5f);
  LiveEnemy({0, 300}).Killed(true);
  EXPECT_EQ(player()._curhp, 200);
}

TEST_F(Rewards, OnlyOrdinaryEnemiesFireBackAndOnlyOnHard) {
  const struct {
    int mode;
    eEnemyType type;
    int bullets;
  } cases[] = {{2, eEnemyType::Normal, 3}, {1, eEnemyType::Normal, 0}, {2, eEnemyType::Boss, 0}};
  for (const auto& [mode, type, bullets] : cases) {
    PlayFixture::Start({.mode = mode, .loop = 2});
    EnemyObj& enemy = LiveEnemy({0, 300}, {.type = type, .firesBack = true});
    int fired = 0;
    // Counts only spawns that head straight down, so that others set off by the kill are left out.
    world().onSpawn = [&](AIObj&, const Spawn& spawn) { fired += spawn.dir == 180; };
    enemy.Killed(true);
    game.Step(30);
    // The hook refers to fired, which ends with this pass of the loop.
    world().onSpawn = {};
    EXPECT_EQ(fired, bullets);
  }
}

TEST_F(Rewards, ACoinIsCaughtOnceItFallsAndPaysAtTheMultiplierBeforeIt) {
  Start();
  UserData.coincounter = 199;
  ObjRoot::CreateItem(0, kStart, 1);
  game.Step(13);
  // The coin lies on the hero from the start but cannot be caught while it is still in CREATE.
  EXPECT_EQ(world()._itempool[0]._status(), eObjStatus::CREATE);
  ASSERT_TRUE(game.StepUntil([] { return Coins() == 0; }, 0.5f));
  // The counter of 199 gives the multiplier 2, so a coin worth 10 pays 20; counting the coin first
  // would have paid 30.
  EXPECT_EQ(std::tuple(UserData.score, UserData.stagegold, UserData.maxcounter),
            std::tuple(20, 1, 200));
}

TEST_F(Rewards, MissedCoinsBounceOffTheSidesAndAreLostBelow) {
  Start();
  ObjRoot::CreateItem(0, {315, 0}, 20);
  while (Coins() > 0) {
    world()._itempool.ForEach([](const ItemObj& coin) {
      // An ASSERT inside the lambda leaves only the lambda; the loop goes on until the coins are
      // gone.
      ASSERT_LT(coin._curpos.x, 322);
      ASSERT_GE(coin._curpos.y, -480);
    });
    game.Step();
  }
  EXPECT_EQ(UserData.stagegold, 0);
}

}  // namespace
}  // namespace lumenwick
