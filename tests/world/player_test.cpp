/*
 * Drives the hero through touches and checks movement, facing, shots, the power-up and two
 * continuous weapons. Touches are only queued by Down, Move, Up and Tap as far as these tests
 * care: their effect is read after stepping frames. Damage is checked by counting the frames in
 * which a weapon reaches an enemy, so the frame counts and the expected hit points belong
 * together.
 */
#include "world_fixture.h"

namespace lumenwick {
namespace {

class Player : public WorldFixture {
 protected:
  static int Shots() { return world()._playerbulletpool.Count(); }

  void Hold(int frames) {
    game.Down({});
    game.Step(frames);
  }
};

TEST_F(Player, FollowsTheFingersMovementOnAnyScreenAndStaysInItsBox) {
  Start();
  UserData.movespeed = 1.5f;
  game.Resize({1600, 480});
  game.Step();
  game.Down({-900, 0});  // beside the canvas
  game.Step();
  // Touching down does not pull the hero to the finger; only the movement that follows counts.
  EXPECT_EQ(UIPageGame::_playerpos(), kStart);
  game.Move({-890, 20});
  game.Step();
  // The finger moved by (10, 20), times the move speed 1.5.
  EXPECT_EQ(UIPageGame::_playerpos(), (kStart + Vec2{15, 30}));

  game.Resize({640, 960});
  game.Step();
  // A new screen size under a resting finger must not count as movement.
  EXPECT_EQ(UIPageGame::_playerpos(), (kStart + Vec2{15, 30}));
  game.Move({900, 900});
  game.Step();
  EXPECT_EQ(UIPageGame::_playerpos(), (Vec2{270, 250}));
}

TEST_F(Player, FacesTheWayOfAFastDrag) {
  Start();
  const std::pair<Vec2, std::string_view> drags[] = {{{3, 0}, "ch02"},     {{1, 1}, "ch02"},
                                                     {{-4, 1}, "ch00"},    {{2, -2}, "ch01"},
                                                     {{0.5f, -2}, "ch03"}, {{0, 0}, "ch03"}};
  // The drags follow one another without a reset, so their order matters: the last one, of no
  // length, still expects the picture of the drag before it.
  for (const auto& [drag, animation] : drags) {
    player().Move(drag);
    EXPECT_EQ(player()._anisprobj.m_renderer.sprite, ResourceMgr.Ani(animation)->Spr(0))
        << animation;
  }
}

TEST_F(Player, FiresAtItsIntervalWhileHeldAndAPoweredFanAtOnce) {
  Start();
  Hold(29);
  // Shots come three at a time; the second volley falls between frames 30 and 32.
  EXPECT_EQ(Shots(), 3);
  game.Step(3);
  EXPECT_EQ(Shots(), 6);

  std::vector<float> headings;
  world().onSpawn = [&](AIObj&, const Spawn& spawn) { headings.push_back(spawn.dir); };
  // The next ordinary volley is not due yet, so the three headings can only be the powered fan.
  // After Up() nothing more may be fired.
  page().PowerUp();
  game.Step();
  game.Up({});
  game.Step(90);
  EXPECT_THAT(headings, testing::ElementsAre(-15, 0, 15));
}

TEST_F(Player, ADoubleTapOrASecondFingerAsksForThePowerUp) {
  Start();
  const auto powersUp = [&](float gauge, auto touch) {
    // Keeps the touches of one case from pairing with those of the case before.
    game.Step(30);
    UserData.powergauge = gauge;
    touch();
    // Reads the power time and clears it, so that the next case starts without a running power-up.
    return std::exchange(UserData.powertime, 0) > 0;
  };
  const auto twoTaps = [&](int frames) {
    // The returned closure outlives this call, so frames is captured by value.
    return [this, frames] {
      game.Tap({});
      game.Step(frames - 2);
      game.Tap({});
    };
  };
  EXPECT_TRUE(powersUp(100, twoTaps(9)));
  EXPECT_FALSE(powersUp(100, twoTaps(15)));
  EXPECT_FALSE(powersUp(99, twoTaps(9)));
  Hold(1);
  EXPECT_TRUE(powersUp(100, [&] { game.Tap({}, 1); }));

  UserData.powergauge = 100;
  UserData.powertime = 1;
  // A full gauge does not restart a power-up that is still running.
  page().OnPowerUp();
  EXPECT_EQ(UserData.powertime, 1);
}

TEST_F(Player, APowerUpTurnsBulletsIntoCoinsAndRunsOut) {
  Start();
  SpawnBullet({200, 200});
  SpawnBullet({200, 200})._closed = true;
  page().PowerUp();
  // One coin for the plain bullet and two for the closed one.
  EXPECT_EQ(world()._itempool.Count(), 3);
  const float start = SystemRoot::time();
  ASSERT_TRUE(game.StepUntil([] { return UserData.powertime <= 0; }));
  EXPECT_NEAR(SystemRoot::time() - start, 5, 2 * kFrame);
}

TEST_F(Player, TheFlameStopsAtTheNearestEnemyAndItsAuraBurnsAtHalfPower) {
  Start({.mode = 1, .chr = 1});
  const EnemyObj& far = LiveEnemy({0, 200});
  const EnemyObj& near = LiveEnemy({0, 100});
  const EnemyObj& beside = LiveEnemy(kStart + Vec2{100, 0});
  Hold(20);
  const FlameShot& flame = world().weapons.flame;
  // The flame grows by 10 a frame, so after 20 frames it has not yet touched the enemy.
  EXPECT_NEAR(flame.length(), 200, 0.01f);
  EXPECT_EQ(near._curhp, 100);
  game.Step(40);
  EXPECT_EQ(flame.length(), 280);
  // The flame reaches its 280 at frame 28, and the remaining 32 frames burn 1 each. The aura burns
  // 0.5 in all 60 frames, which makes 30.
  EXPECT_NEAR(near._curhp, 100 - 32, 1.1f);
  EXPECT_NEAR(beside._curhp, 100 - 30, 0.01f);
  EXPECT_EQ(far._curhp, 100);

  game.Up({});
  game.Step(30);
  EXPECT_FALSE(flame.IsEnabled());
  Hold(1);
  // Fired again, the flame grows from nothing instead of resuming its old length.
  EXPECT_NEAR(flame.length(), 10, 0.01f);
}

TEST_F(Player, ALaserLocksTheNearestEnemyOnItsLineUntilItDies) {
  Start({.mode = 1, .chr = 3});
  const EnemyObj& far = LiveEnemy({0, 300}, {.hp = 1000});
  EnemyObj& near = LiveEnemy({0, 100}, {.hp = 1000});
  EXPECT_EQ(ObjRoot::GetNearestEnemyPos({}), ObjRoot::kNoTarget);
  Hold(30);
  EXPECT_EQ(ObjRoot::GetNearestEnemyPos({}), near._curpos);
  // The laser passes through the locked enemy: 30 frames at 2 each reach the far one too.
  EXPECT_NEAR(far._curhp, 1000 - 60, 0.01f);

  near._curpos = {-250, 100};
  // In one of the 31 frames the beam still points the old way, which costs the far enemy 2 more;
  // the other 30 take 60 from the near one.
  game.Step(31);
  EXPECT_NEAR(near._curhp, 1000 - 120, 0.01f);  // the aim follows a frame later
  EXPECT_NEAR(far._curhp, 1000 - 62, 0.01f);

  near.Killed(true);
  game.Step(2);
  EXPECT_EQ(ObjRoot::GetNearestEnemyPos({}), far._curpos);
}

}  // namespace
}  // namespace lumenwick
