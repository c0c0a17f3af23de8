/*
 * Plays whole stages, from the script's first event to the result or game over, and checks the
 * order of events, their timing and what reaches SaveData. StartScript runs a small script, while
 * tests that only need an ending spawn a boss themselves and kill it. The TimeUntil helpers step
 * the game until a condition holds and return the real time taken, which slowed game time does not
 * distort.
 */
#include "engine/canvas/label.h"
#include "world/bg_layer.h"
#include "world_fixture.h"

namespace lumenwick {
namespace {

using enum eStageStatus;

class Play : public WorldFixture {
 protected:
  // Two waves at one second, and the boss's alarm at two.
  void StartScript(PlayChoice choice = {}) {
    // The first field is the delay after the event before: 1, 0 and 1 put the events at 1, 1 and 2
    // seconds.
    SetScript("1,first,,,-100,300,,0,,,,\n0,second,,,100,300,,0,,,,\n1,chief,,,0,300,,0,,,,");
    game.StartPlay(choice);
    // The script only names its enemies, so they are added to the table before the first of them
    // is due.
    for (const char* id : {"first", "second", "chief"}) AddEnemy({.type = eEnemyType::Boss}, id);
  }

  // Real seconds.
  float TimeUntil(const std::function<bool()>& done) {
    const double start = Engine::clock().realTime;
    EXPECT_TRUE(game.StepUntil(done));
    return static_cast<float>(Engine::clock().realTime - start);
  }
  float TimeUntil(eStageStatus status) {
    return TimeUntil([status] { return page()._status() == status; });
  }
  float TimeUntilBoss() {
    return TimeUntil([] { return page().bossattackstart; });
  }

  void Win() {
    SpawnBoss({0, 300}).Killed(true);
    TimeUntil(Result);
  }
};

TEST_F(Play, TheScriptSpawnsInOrderAndItsLastEventIsTheBoss) {
  StartScript();
  std::vector<std::string> ids;
  world().onSpawn = [&](AIObj&, const Spawn& spawn) { ids.emplace_back(spawn.id); };
  EXPECT_NEAR(TimeUntil([&] { return !ids.empty(); }), 1, 2 * kFrame);
  EXPECT_EQ(ids.size(), 2);
  // Counted from the first wave: 1 second to the alarm, then 4.5 until the boss attack starts.
  EXPECT_NEAR(TimeUntilBoss(), 5.5f, 4 * kFrame);
  EXPECT_THAT(ids, testing::ElementsAre("first", "second", "chief"));
  EXPECT_TRUE(Last(world()._enemypool)._stageboss);
  EXPECT_EQ(game.TimesPlayed("alert"), 3);
  EXPECT_EQ(game.TimesPlayed("boss"), 1);
  EXPECT_EQ(SaveData.total_played, 1);
}

TEST_F(Play, AStageThatCannotBeReadEndsTheGameBeforeThePlayIsCounted) {
  SetScript("1");  // ends before its enemy
  EXPECT_THROW(game.StartPlay(), DataError);
  EXPECT_EQ(SaveData.total_played, 0);
}

TEST_F(Play, DyingDuringTheWarningLeavesTheGameOverItsTune) {
  StartScript({.bossAttack = true});
  game.StepSeconds(0.2f);
  player().Killed(false);
  // The warning runs to its end although the hero is dead, so the missing tune below is not just
  // one still to come.
  ASSERT_TRUE(game.StepUntil([] { return page().bossattackstart; }));
  EXPECT_EQ(game.TimesPlayed("gameover"), 1);
  EXPECT_EQ(game.TimesPlayed("boss"), 0);
}

TEST_F(Play, ABossAttackTimesTheBossAloneAndChargesForHits) {
  StartScript({.bossAttack = true});
  EXPECT_NEAR(TimeUntilBoss(), 1.5f, 3 * kFrame);
  // The two waves of the script are left out and the boss stands alone.
  ASSERT_EQ(world()._enemypool.Count(), 1);
  game.StepSeconds(2);
  player().Damaged(1, false);
  game.Step();
  EXPECT_TRUE(page()._penaltytime.IsActive());
  // 2 seconds and one frame make 2.02, and the hit adds 5.
  EXPECT_EQ(page()._bosstimetext.text(), "7.02 sec");

  world()._enemypool[0].Killed(true);
  TimeUntil(Result);
  EXPECT_NEAR(SaveData.hightime[0], 7, 2 * kFrame);
  EXPECT_EQ(SaveData.total_played + SaveData.total_cleared + SaveData.unlocked_stage, 0);
}

TEST_F(Play, AClearSlowsTimeSweepsTheFieldAndWritesTheRecords) {
  Start({.stage = 9, .mode = 1});
  LiveEnemy({200, 500}, {.type = eEnemyType::NotCrashed});
  LiveEnemy({-200, 200}, {.type = eEnemyType::Obstacle});
  SpawnBoss({0, 300}).Killed(true);
  game.StepSeconds(1.3f);
  EXPECT_EQ(SystemRoot::timeScale, 0.2f);
  game.StepSeconds(0.9f);
  // Halfway back from 0.2 to 1.
  EXPECT_NEAR(SystemRoot::timeScale, 0.6f, 1e-3f);
  EXPECT_EQ(SaveData.total_cleared, 0);

  TimeUntil(Result);
  // The index is mode * 100 + stage, here 109. Three kills at 50 make 150, so the two enemies
  // swept away count like the boss.
  EXPECT_EQ(SaveData.highscore[109], 150);
  EXPECT_EQ(SaveData.total_kill, 3);
  EXPECT_EQ(SaveData.total_cleared, 1);
  EXPECT_EQ(SaveData.unlocked_stage, 10);
  // Stage 9 is followed by stage 0 of the next loop.
  EXPECT_EQ(SaveData.latest_loop, 1);
  EXPECT_EQ(SaveData.latest_stage, 0);
}

TEST_F(Play, AWorsePlayLeavesTheRecords) {
  SaveData.unlocked_stage = 5;
  SaveData.highscore[100] = 999;
  Start();
  Win();
  EXPECT_EQ(SaveData.highscore[100], 999);
  EXPECT_EQ(SaveData.unlocked_stage, 5);

  SaveData.hightime[100] = 0.5f;
  PlayFixture::Start({.mode = 1, .bossAttack = true});
  // Raised by hand, which spares the test the wait for the warning.
  page().bossattackstart = true;
  game.Step();
  Win();
  EXPECT_EQ(SaveData.hightime[100], 0.5f);
}

TEST_F(Play, DeathEndsInGameOverEvenIfTheBossFallsAndARestartBeginsAfresh) {
  Start();
  EnemyObj& boss = SpawnBoss({0, 300});
  // The hero falls first, and that decides the play: the boss's death afterwards neither clears
  // the stage nor saves a kill.
  player().Damaged(100, false);
  boss.Killed(true);
  EXPECT_FALSE(UserData.xpbonus);
  EXPECT_NEAR(TimeUntil(GameOver), 2, 3 * kFrame);
  EXPECT_EQ(SaveData.total_cleared + SaveData.total_kill, 0);

  page().MenuRestart(false);
  game.Step();
  EXPECT_TRUE(page().IsPlaying() && UserData.xpbonus && ObjRoot::IsEnd());
  EXPECT_EQ(player()._curhp, 100);
  EXPECT_EQ(SystemRoot::timeScale, 1);
  EXPECT_EQ(world().position, Vec2{});
}

TEST_F(Play, TheBackKeyAndASuspensionPauseOnlyARunningPlay) {
  // Both requests go through the same steps; each pass starts a new play and counts the pause
  // sound from there.
  for (const auto request : {&Harness::Back, &Harness::Suspend}) {
    PlayFixture::Start();
    game.StepSeconds(0.5f);
    const int pauses = game.TimesPlayed("pause");
    (game.*request)();
    game.Step(10);
    EXPECT_EQ(SystemRoot::deltaTime(), 0);
    EXPECT_EQ(game.TimesPlayed("pause"), pauses + 1);

    page().MenuRestart(false);
    game.StepSeconds(0.5f);
    // With the boss dead the play is no longer running, so the same request must leave game time
    // moving, if slowly.
    SpawnBoss({}).Killed(true);
    (game.*request)();
    game.Step(10);
    EXPECT_GT(SystemRoot::deltaTime(), 0);
  }
}

TEST_F(Play, AShakeDiesDownAndTheGroundWraps) {
  Start();
  UIPageGame::SetShake(40, 40, 1);
  game.Step(30);
  EXPECT_NE(world().position, Vec2{});
  // Halfway through its second, a shake of 40 may reach at most 20.
  EXPECT_LE(std::abs(world().position.x), 20.1f);
  game.StepSeconds(9.5f);
  EXPECT_EQ(world().position, Vec2{});
  EXPECT_NEAR(page()._bglayer.position.y, -40, 3);
}

}  // namespace
}  // namespace lumenwick
