#include "app/system_root.h"
#include "support/play_fixture.h"

namespace lumenwick {
namespace {

constexpr double kWeek = 7 * 24 * 3600;

// Ten seconds of the first stage, begun after the game has been open for `seconds`: once a second,
// the score and where the hero and everything else in the world stand.
std::vector<double> PlayAfter(double seconds) {
  Harness game;
  SystemRoot::PassTime(seconds);
  game.StartPlay();
  UIPageGame::instance->_playerobj._invincible = true;
  game.Down({0, -300});
  std::vector<double> seen;
  for (int second = 0; second < 10; ++second) {
    game.Move({second % 2 ? 100.0f : -100.0f, -300});
    game.StepSeconds(1);
    const PlayerObj& hero = UIPageGame::instance->_playerobj;
    seen.insert(seen.end(), {static_cast<double>(UserData.score), hero._curpos.x, hero._curpos.y});
    ObjRoot::instance->_bulletpool.ForEach([&](const BulletObj& bullet) {
      seen.insert(seen.end(), {bullet._curpos.x, bullet._curpos.y});
    });
    ObjRoot::ForEachEnemyAndObstacle([&](const EnemyObj& enemy) {
      seen.insert(seen.end(), {enemy._curpos.x, enemy._curpos.y, enemy._curhp});
    });
  }
  EXPECT_THAT(game.errors, testing::IsEmpty());
  return seen;
}

TEST(LongRun, AGameLeftOpenForAWeekPlaysAsOneJustPastTheRenewal) {
  const std::vector<double> week = PlayAfter(kWeek);
  EXPECT_GT(week.size(), 100);  // bullets and enemies, not an empty field
  EXPECT_EQ(week, PlayAfter(SystemRoot::kRenewTimeAfter));
}

TEST(LongRun, TheGameClockKeepsItsFractionsAfterAWeek) {
  Harness game;
  SystemRoot::PassTime(kWeek);
  game.StartPlay({.emptyStage = true});
  for (int frame = 0; frame < 600; ++frame) {
    const float before = SystemRoot::time();
    game.Step();
    // A float near a few seconds is as near as this; near a week, a sixteenth of a second.
    ASSERT_NEAR(SystemRoot::time() - before, SystemRoot::deltaTime(), 1e-5) << "frame " << frame;
  }
  EXPECT_NEAR(SystemRoot::clock() - kWeek, game.frame() * Harness::kFrameTime, 1);
}

}  // namespace
}  // namespace lumenwick
