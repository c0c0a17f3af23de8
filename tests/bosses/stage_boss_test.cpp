// The course of a boss fight: arrival, phases, motion and death.

#include "playtest/story_reader.h"
#include "support/behaviour_fixture.h"

namespace lumenwick {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Puts one boss at a time on the field, sets its health rate to choose a phase, and tells a phase
// change by the screen clear that comes with it.
class StageBosses : public BehaviourFixture {
 protected:
  // In the field and in its first phase.
  AIObj& Arrived(std::string_view ai, float speed = 300) {
    // Every height in the descent table is 100 or more, so a boss that starts at y 90 has no way
    // left to descend and three frames are enough.
    AIObj& boss = StageBoss(ai, {.pos = {0, 90}, .speed = speed});
    Step(3);
    return boss;
  }

  // Whether a screen clear runs in the next frames.
  bool ClearsScreen() {
    // A bullet with no parent is the witness: if it is gone four frames later, a clear ran.
    // Callers that count shots or time must allow for this extra shot and those frames.
    ObjRoot::BulletStraight(nullptr, "shot", "", "", {-300, 0}, 0, 0);
    const ObjRef<AIObj> witness = shots.back().host;
    Step(4);
    return IsGone(witness);
  }

  // RunUntil gives -1 when the limit passes first, so any result from 0 up means the point was
  // reached.
  bool Reaches(Vec2 point, float limit = 10) {
    return RunUntil([&] { return VXMath::Dist(subject.get()->_curpos, point) < 4; }, limit) >= 0;
  }
};

TEST_F(StageBosses, DescendInSilenceAndChangePhaseStrictlyBelowTheirThresholds) {
  struct Case {
    std::string_view ai;
    float height;
    std::vector<float> thresholds;
    float descent = 1;  // as a share of its speed
  };
  const Case kCases[] = {
      {"boss_slime", 250, {0.55}},
      {"boss_werewolf", 250, {0.75, 0.3}},
      {"boss_kuro", 300, {0.6, 0.3}},
      {"boss_wraith", 250, {0.7, 0.3}},
      {"boss_sandworm", 200, {0.8, 0.4}},
      {"boss_manticore", 250, {0.6, 0.35}},
      {"boss_cavalry", 250, {0.75, 0.25}, 1 / 3.0f},
      {"boss_kraken", 250, {0.7, 0.25}},
      {"boss_hydra", 200, {0.45}},
      {"boss_phoenix", 200, {0.6, 0.28}},
      {"boss_omegasix", 200, {0.8, 0.25}},
      {"test_danmaku", 100, {0.5, 0.3}},
      {"boss_03test", 250, {}},
      {"boss1", 250, {}},
      {"boss3", 150, {}},
      {"lastboss", 200, {}},
  };
  UserData.bossattack = true;
  for (const auto& [ai, height, thresholds, descent] : kCases) {
    SCOPED_TRACE(ai);
    Reset();
    UIPageGame::_scrollspeed = 100;
    AIObj& boss = StageBoss(ai, {.pos = {-100, 400}, .dir = 90, .speed = 100});
    boss._targetmovespeed = 0;  // leaves only the descent that is the behaviour's
    // Shots begin only on arrival, so the first one times the descent. From 400 to 250 at speed
    // 100 takes 1.5 s; the cavalry, at a third of its speed, takes 4.5 s.
    EXPECT_NEAR(RunUntil([&] { return !shots.empty(); }), (400 - height) / 100 / descent, 0.06f);
    Run(1);
    EXPECT_EQ(boss._curpos.y, height);

    for (const float threshold : thresholds) {
      SetHpRate(boss, threshold);
      EXPECT_FALSE(ClearsScreen()) << "at " << threshold;
      SetHpRate(boss, threshold - 0.001f);
      EXPECT_TRUE(ClearsScreen()) << "below " << threshold;
      Run(1.2f);
    }
    // This is below all the thresholds, so a clear here would mean a phase that the table lacks.
    // For bosses with an empty list it is the only phase check.
    SetHpRate(boss, 0.001f);
    EXPECT_FALSE(ClearsScreen()) << "in its last phase";
  }
}

TEST_F(StageBosses, TakeOneStepAFrameAndOnlyAfterArriving) {
  // At 0.1 the kraken is already under both its thresholds, 0.7 and 0.25, with 50 units still to
  // descend. It must hold back until it arrives, and then still give the second phase its frame
  // before the third.
  SetHpRate(StageBoss("boss_kraken", {.pos = {0, 300}, .speed = 50}), 0.1f);
  EXPECT_FALSE(ClearsScreen());
  RunUntil([&] { return !shots.empty() && shots.back().id == "hari"; });
  shots.clear();
  Step();
  EXPECT_EQ(shots.size(), 8) << "two rings of four in the second phase";
  Step();
  EXPECT_EQ(shots.size(), 12) << "and one in the third";
}

TEST_F(StageBosses, SomeTireOfTheirSecondPhase) {
  UserData.bossattack = true;
  for (const auto& [ai, seconds] : {std::pair{"boss_kraken", 60.0f}, {"boss_omegasix", 120.0f}}) {
    Reset();
    AIObj& boss = Arrived(ai);
    Run(5);
    // 0.5 lies between the two thresholds of either boss, so after the clear that opens the second
    // phase only time can bring another.
    SetHpRate(boss, 0.5f);
    Run(seconds - 0.1f);
    EXPECT_FALSE(ClearsScreen()) << ai;
    EXPECT_TRUE(ClearsScreen()) << ai;
  }
}

TEST_F(StageBosses, FollowThePlayersX) {
  for (const auto& [ai, rate] :
       {std::pair{"boss_slime", 0.5f}, {"boss_manticore", 0.5f}, {"boss1", 1.0f}}) {
    Reset();
    const AIObj& boss = Arrived(ai, 0);
    const float gap = kPlayer.x - boss._curpos.x;
    Step();
    EXPECT_NEAR(kPlayer.x - boss._curpos.x, gap * (1 - rate * Seconds(1)), 0.001f) << ai;
  }
}

TEST_F(StageBosses, PatrolByTheClock) {
  struct Case {
    std::string_view ai;
    float leg;
    std::vector<Vec2> route;
  };
  const Case kCases[] = {
      {"boss_slime", 0.5, {{-200, 250}, {0, 150}, {200, 250}, {0, 350}, {-200, 250}}},
      {"boss2", 1, {{-200, 250}, {0, 150}, {200, 250}, {0, 350}, {-200, 250}}},
      {"boss_kuro", 0.5, {{-200, 300}, {0, 200}, {200, 300}, {0, 200}, {-200, 300}}}};
  for (const auto& [ai, leg, route] : kCases) {
    Reset();
    AIObj& boss = Arrived(ai, 100);
    SetHpRate(boss, 0.5f);
    // Each point is read 0.1 s before its leg ends, away from the change. The target moves on by
    // time, not on arrival: in 0.5 s a speed of 100 covers 50 units, while the points lie about
    // 224 apart.
    Run(leg - 0.1f);
    for (const Vec2 point : route) {
      EXPECT_THAT(boss._destpos, IsNear(point, 0)) << ai;
      Run(leg);
    }
  }
}

TEST_F(StageBosses, FinishTheirSwayBeforeTheySettle) {
  struct Case {
    std::string_view ai;
    Vec2 left, right, perch;
  };
  for (const auto& [ai, left, right, perch] :
       {Case{"boss_kraken", {-220, 250}, {220, 250}, {0, 250}},
        Case{"boss_phoenix", {-200, 100}, {200, 100}, {0, 250}}}) {
    SCOPED_TRACE(ai);
    Reset();
    AIObj& boss = Arrived(ai, 150);
    SetHpRate(boss, 0.5f);
    Run(0.2f);
    // The last phase is due 0.2 s into the sway, but the boss must still visit both ends before it
    // takes its perch.
    SetHpRate(boss, 0.1f);
    EXPECT_TRUE(Reaches(left));
    EXPECT_TRUE(Reaches(right));
    Run(6);
    EXPECT_THAT(boss._curpos, IsNear(perch, 4));
  }
}

TEST_F(StageBosses, TheRiderChargesWhenLinedUpAndRidesBack) {
  AIObj& boss = Arrived("boss_cavalry", 400);
  SetHpRate(boss, 0.5f);
  RunUntil([&] { return boss._curpos.y < 240; });
  const float x = boss._curpos.x;
  EXPECT_NEAR(x, kPlayer.x - 30, 1);
  EXPECT_THAT(Logged(&Shot::speed, "edagger_ex"), Not(Contains(500)))
      << "no rows while facing down";

  EXPECT_TRUE(Reaches({x, -200}));
  shots.clear();
  // Half a second of rest and 200 units at 150 a second make about 1.83 s.
  EXPECT_NEAR(RunUntil([&] { return boss._curpos.y > 0; }), 0.5f + 200 / 150.0f, 0.15f);
  EXPECT_THAT(Logged(&Shot::id), testing::Each("ebullet"));
  // Each also holds for an empty list, so this line proves that the ride back does fire.
  EXPECT_THAT(shots, Not(IsEmpty()));

  SetHpRate(boss, 0.1f);
  EXPECT_TRUE(Reaches({x, 250}));
  MovePlayer({-150, -300});
  EXPECT_EQ(RunUntil([&] { return boss._curpos.y < 240; }, 25), -1) << "no more charges";
  EXPECT_NEAR(boss._curpos.x, -150, 5);
}

TEST_F(StageBosses, TheHydraEscapesHalfAMinuteAfterItArrives) {
  for (const float hpRate : {1.0f, 0.4f}) {
    Reset();
    AIObj& hydra = Arrived("boss_hydra", 150);
    Run(20);
    SetHpRate(hydra, hpRate);
    // With the 20 s above this makes 29.9 s, just short of the escape. At 0.4, under its threshold
    // of 0.45, the hydra has moved to y 0.
    Run(9.9f);
    EXPECT_NEAR(hydra._curpos.y, hpRate == 1 ? 200 : 0, 1);
    Run(0.1f);
    shots.clear();
    EXPECT_FALSE(ClearsScreen());
    EXPECT_GT(RunUntilGone(), 2);
    EXPECT_EQ(shots.size(), 1) << "only the witness";
    EXPECT_GT(hydra._curpos.y, 580);
    EXPECT_TRUE(page().IsPlaying());
    EXPECT_EQ(game.TimesPlayed("killboss"), 0);
  }
}

TEST_F(StageBosses, OnlyTheHydrasClearSparesSturdyEnemies) {
  AddEnemies(EnemyRow("sturdy,4,slime"));
  for (const auto& [ai, spared] : {std::pair{"boss_hydra", true}, {"boss_phoenix", false}}) {
    Reset();
    const ObjRef<AIObj> sturdy = &Enemy("sturdy", "", {});
    AIObj& boss = Arrived(ai);
    Run(1.5f);
    // 0.4 is under the hydra's 0.45 and the phoenix's 0.6 but above the phoenix's 0.28, so each
    // changes phase once.
    SetHpRate(boss, 0.4f);
    Step(4);
    EXPECT_NE(IsGone(sturdy), spared) << ai;
  }
}

// On its own row, which has its behaviour's name.
class BossDeath : public BehaviourFixture, public testing::WithParamInterface<const char*> {};

TEST_P(BossDeath, StopsItsFireAndLeadsToTheResult) {
  Reset(2);
  AIObj& boss = StageBoss(GetParam(), {.pos = {0, 420}, .speed = 200}, GetParam());
  // 0.42 is under the hydra's only threshold, 0.45, and above the sandworm's second, 0.4, so it
  // suits the second phase of each boss in the threshold table that has one. 0.1 is below them
  // all.
  for (const float hpRate : {1.0f, 0.42f, 0.1f}) {
    SetHpRate(boss, hpRate);
    Run(4);
    ReadStory(game);
  }
  ASSERT_TRUE(boss.IsDamageable());
  const ColObj* const dead = &boss;
  shots.clear();
  boss.Damaged(boss._curhp, true);
  // More than 2 s pass before the result, time in which a behaviour still at work would fire. A
  // timeout would give -1 and fail.
  EXPECT_GT(RunUntil([] { return page()._status() == eStageStatus::Result; }), 2);
  EXPECT_THAT(Logged(&Shot::parent), Not(Contains(dead)));
}

INSTANTIATE_TEST_SUITE_P(, BossDeath,
                         testing::Values("boss_slime", "boss_werewolf", "boss_kuro", "boss_wraith",
                                         "boss_sandworm", "boss_manticore", "boss_cavalry",
                                         "boss_kraken", "boss_hydra", "boss_phoenix",
                                         "boss_omegasix", "lastboss", "boss1", "boss2", "boss3",
                                         "boss_03test", "test_danmaku"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lumenwick
