// The thief, and all that it summons.

#include <set>

#include "app/screens.h"
#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using fmt::format;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The slack of 0.01 at both ends allows for rounding in floats.
auto Between(float low, float high) { return AllOf(Ge(low - 0.01f), Le(high + 0.01f)); }

// Stands in for the real screens and notes each path as a string of its own, as the view passed in
// need not outlive the call.
struct StoryLog : Screens {
  void OpenStory(std::string_view path) override { opened.emplace_back(path); }
  std::vector<std::string> opened;
};

// The helpers bring a boss to the phase under test and pick its loot out of the log. Frames in the
// log count from the reset, so the frames spent in Arrived are part of the numbers the tests
// expect.
class LastBoss : public FireFixture {
 protected:
  // In the first frame of the phase that `hpRate` leads to.
  AIObj& Arrived(std::string_view ai, float hpRate = 1) {
    AIObj& boss = StageBoss(ai, {.pos = {0, 190}});
    // The health is set before the first step, so the boss passes through the earlier phases
    // without staying in them.
    SetHpRate(boss, hpRate);
    // Each phase that is passed costs one frame: full health needs one step, 0.5 needs two and 0.1
    // needs three.
    Step(hpRate >= 0.8f ? 1 : (hpRate >= 0.25f ? 2 : 3));
    return boss;
  }

  std::vector<Shot> LootThrownIn(float seconds) {
    for (const int first = frame; Seconds(frame - first) < seconds; Step()) Sweep();
    // The log is copied and then filtered, so it stays whole for the caller. Loot logged before
    // this call is included.
    std::vector<Shot> loot = shots;
    std::erase_if(loot, [](const Shot& shot) { return !shot.id.starts_with("gob"); });
    return loot;
  }

  // `gap` is the frames from one piece to the next.
  static void ExpectSalvo(std::span<const Shot> salvo, int gap) {
    for (int piece = 0; piece < std::ssize(salvo); ++piece) {
      SCOPED_TRACE(piece);
      const Shot& shot = salvo[piece];
      // Pieces alternate between left and right and move outwards in pairs. Piece 5 belongs to
      // pair 2 on the right, near x = 40 + 45 * 2 = 130.
      const bool left = piece % 2 == 0;
      const auto pair = static_cast<float>(piece / 2);
      // The size of the literal counts its closing null, so it also skips the semicolon after the
      // name. Each pair hangs 0.2 s less than the one before. Adding that back lets all pairs be
      // held against one range.
      const float delay = std::stof(shot.ai.substr(std::size("GobItem"))) + 0.2f * pair;
      EXPECT_EQ(shot.frame, salvo[0].frame + piece * gap);
      EXPECT_NEAR(shot.pos.x, (left ? -1 : 1) * (40 + 45 * pair), 20);
      EXPECT_THAT(shot.pos.y, Between(160, 270));
      EXPECT_THAT(delay, left ? Between(1.5, 3) : Between(1.4, 2));
      EXPECT_EQ(shot.dir, 180);
    }
  }

  StoryLog story;
};

TEST_F(LastBoss, StopsTheRoadAndTellsTheStoryOfTheLoop) {
  const AIObj& boss = StageBoss("boss_omegasix", {.pos = {30, 500}, .speed = 400});
  EXPECT_NEAR(RunUntil([&] { return !story.opened.empty(); }), 3, 0.04f);
  Run(2);
  // Still one entry two seconds later: the story is opened once and not in every frame of the
  // wait.
  EXPECT_THAT(story.opened, ElementsAre("data/lb0"));
  EXPECT_EQ(UIPageGame::_scrollspeed, 0);
  EXPECT_THAT(boss._curpos, IsNear(Vec2{30, 200}, 0));

  UserData.loop = 1;
  for (const auto& [ai, last] : {std::pair{"boss_omegasix", 6}, {"lastboss", 3}}) {
    story.opened.clear();
    // The story is drawn at random, so many plays are needed before each one has almost surely
    // come up.
    for (int play = 0; play < 100; ++play) {
      Reset();
      Arrived(ai);
    }
    // The set sorts as text, which agrees with the numbers as long as they have one digit. Its
    // size, first and last entry together show that none is missing.
    const std::set told(story.opened.begin(), story.opened.end());
    EXPECT_EQ(told.size(), last);
    EXPECT_EQ(*told.begin(), "data/lb1");
    EXPECT_EQ(*told.rbegin(), format("data/lb{}", last));
  }
}

Burst Circle(std::string ai, float x, float y, float speed = 0) {
  return One("omega_circle", 0, speed, std::move(ai)).PlacedAt(x, y);
}

TEST_F(LastBoss, BeginsWithACircleInEachCorner) {
  Arrived("boss_omegasix");
  ExpectFire({Once({{1, 0,
                     VOLLEY(Circle("mcircle;172;36;0.35", -250, 240),
                            Circle("mcircle;-172;36;0.35", 250, 240),
                            Circle("mcircle;172;36;0.35", -250, -400),
                            Circle("mcircle;-172;36;0.35", 250, -400))}})},
             10);
}

TEST_F(LastBoss, SendsSixPairsOfCapsulesRoundAndRound) {
  struct Pair {
    int left, right;
    float speed;
  };
  // The order matters: the numbers in the pairs below are indexes into this list.
  constexpr std::array kHeroes{"knight", "wizard", "archer", "sorcerer", "warrior", "ninja"};
  AIObj& boss = Arrived("boss_omegasix", 0.5f);
  shots.clear();
  float pause = 1.2f;
  // The left capsule, the right capsule and their speed. The seventh row repeats the first, to
  // show that the cycle starts over after six pairs.
  for (const auto [left, right, speed] : {Pair{0, 5, 500},
                                          {4, 1, 500},
                                          {2, 3, 500},
                                          {3, 4, 200},
                                          {5, 2, 200},
                                          {1, 0, 200},
                                          {0, 5, 500}}) {
    const auto hosts = [&] { return Logged(&Shot::host, "capsule_blue"); };
    // The first pair comes 1.2 s into the phase, each later one 5 s after both capsules of the
    // last have been opened.
    ASSERT_NEAR(RunUntil([&] { return !hosts().empty(); }), pause, 0.02f);
    // The vector's length is the comparison itself, 1 or 0: the circle is logged before the first
    // pair and never again.
    EXPECT_EQ(Logged(&Shot::ai, "omega_circle"),
              std::vector<std::string>(pause == 1.2f, "mcircle_ex;72;128;0.5"));
    EXPECT_THAT(Logged(&Shot::speed, "capsule_blue"), ElementsAre(speed, speed));

    // The handles are kept here because the log that holds them is cleared inside the loop.
    const auto capsules = hosts();
    for (const auto& [side, hero] : {std::pair{0, left}, {1, right}}) {
      // 5.5 s is longer than the pause of 5 s, so a pair set off by the first capsule alone would
      // upset the next wait. Together the 7.5 s stay below the ten after which a capsule opens by
      // itself.
      Run(side == 0 ? 2 : 5.5f);  // one open capsule does not bring the next pair
      shots.clear();
      capsules[side].get()->Killed(true);
      Step();
      // The capsule must release the hero that the pair names for its side, and just one.
      const std::string clone = format("clone_{}", kHeroes[hero]);
      EXPECT_THAT(Logged(&Shot::ai, clone), ElementsAre(clone));
      EXPECT_THAT(Logged(&Shot::pos, clone),
                  ElementsAre(IsNear(Vec2{side == 0 ? -235.3f : 235.3f, 180}, 1)));
    }
    pause = 5;
  }
  // Seven pairs, two capsules each.
  EXPECT_EQ(game.TimesPlayed("crashcapsule"), 14);

  // The capsules that its death breaks release their clones into the screen clear.
  RunUntil([&] { return !Logged(&Shot::id, "capsule_blue").empty(); });
  boss.Killed(true);
  EXPECT_NEAR(RunUntil([] { return page()._status() == eStageStatus::Result; }), 6, 3);
}

TEST_F(LastBoss, EndsWithEscortsAndDriftingCircles) {
  // Mode 0 has no escort, mode 1 has one and mode 2 has both.
  const auto escorts = VOLLEY(One("torimaki", 135, 250, "hanekaeri;0;5").OnlyIf(at.mode >= 1),
                              One("torimaki", -135, 280, "hanekaeri;0;5").OnlyIf(at.mode == 2));
  const auto circles =
      VOLLEY(Circle(format("mcircle2;720;90;{};1", at(2.5, 1.5, 1)), -320, 400, 250),
             Circle(format("mcircle2;-720;-90;{};0", at(2.5, 1.5, 1)), 320, -500, 250));
  for (const int mode : {0, 1, 2}) {
    Reset(mode);
    // With bullets barred, the loot stays out of the log and only the summoned enemies are
    // compared.
    ObjRoot::IsBulletCreatable = false;
    Arrived("boss_omegasix", 0.1f);
    // Two independent voices, both after 1.2 s: the escorts come once, the circles again every 0.8
    // s.
    ExpectFire({Once({Rest(1.2), {1, 0, escorts}}), {{Rest(1.2)}, {{1, 0.8, circles}}}}, 40);
  }
}

TEST_F(LastBoss, EncirclesThePlayerWithLootAndThenDropsIt) {
  struct Mode {
    // The number of pieces in one arc. Three arcs are thrown before the salvos begin.
    int arc;
    float slowest, fastest, pause;
  };
  constexpr Mode kModes[] = {{6, 300, 450, 2.5}, {9, 380, 580, 1.1}, {13, 450, 700, 0.75}};
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    const auto [arc, slowest, fastest, pause] = kModes[mode];
    Reset(mode);
    // The arcs are laid round the player, so with the player at the origin the positions can be
    // checked from the heading alone.
    MovePlayer({0, 0});
    Arrived("boss_omegasix", 0.1f);
    const std::vector<Shot> loot = LootThrownIn(25);
    for (const Shot& shot : loot) EXPECT_THAT(shot.speed, Between(slowest, fastest));

    for (int i = 0; i < 3 * arc; ++i) {
      EXPECT_EQ(loot[i].ai, "CreateAni");
      // Three frames of arrival, 72 for the opening 1.2 s, three for each piece and another 72 for
      // each finished arc. In mode 0 piece 7 is in the second arc and comes at 75 + 21 + 72 = 168.
      EXPECT_EQ(loot[i].frame, 3 + 72 + 3 * i + 72 * (i / arc));
      // Each piece lies 220 px from the player, on the side opposite to its heading, and so points
      // at the player.
      EXPECT_THAT(loot[i].pos, IsNear(VXMath::Heading(loot[i].dir) * -220, 0.01f));
      if (i > 0) {
        // The pieces of an arc share 150 degrees, 25 apiece in mode 0, with up to 2 degrees of
        // scatter in a step. The first piece of an arc carries on from the last one in the same
        // way.
        EXPECT_NEAR(loot[i].dir - loot[i - 1].dir, 150.0f / arc, 2.01f);
      }
    }
    EXPECT_EQ(loot[0].dir, 180);

    // The outermost pair of a salvo may lie beyond the field, and is then not made.
    ExpectSalvo(std::span(loot).subspan(3 * arc, 12), 5);
    const auto again = std::find_if(loot.begin() + 3 * arc, loot.end(),
                                    [](const Shot& shot) { return shot.ai == "CreateAni"; });
    // The search gives the end if nothing is found, and that must not be read.
    ASSERT_NE(again, loot.end());
    EXPECT_EQ(again->dir, 180);
    // Three salvos of 14 pieces, five frames apart, each followed by the pause, and then 1.2 s. In
    // mode 0 that is 3 * (1.167 + 2.5) + 1.2 = 12.2 s.
    EXPECT_NEAR(Seconds(again->frame - loot[3 * arc].frame), 3 * (Seconds(14 * 5) + pause) + 1.2f,
                0.001f);
  }
}

TEST_F(LastBoss, ThePlainerOneRestsAfterFiveSalvos) {
  Arrived("lastboss");
  const std::vector<Shot> loot = LootThrownIn(14);
  // The lines below read up to piece 60, so there must be at least 61.
  ASSERT_GT(loot.size(), 60);
  for (int salvo = 0; salvo < 5; ++salvo) {
    ExpectSalvo(std::span(loot).subspan(12 * salvo, 12), 6);
    // Twelve pieces at six frames take 72 frames, and 30 more pass before the next salvo, so they
    // begin at 1, 103, 205, 307 and 409.
    EXPECT_EQ(loot[12 * salvo].frame, 1 + salvo * (72 + 30));
  }
  // The rest adds 300 frames, which puts the sixth salvo at 811. That is 13.5 s, just inside the
  // 14 s collected.
  EXPECT_EQ(loot[60].frame, 1 + 5 * (72 + 30) + 300);
  EXPECT_THAT(Logged(&Shot::speed), Each(700));
  EXPECT_THAT(Logged(&Shot::id), Each(testing::AnyOf("gob1", "gob2", "gob3")));
  EXPECT_FALSE(AIAttackBase::co_shoot1.IsRunning());
}

TEST_F(LastBoss, LootGrowsInHangsAndFallsAtFullSpeed) {
  const AIObj& loot = Bullet("GobItem;2.3", {.speed = 500});
  // One second of growing and the 2.3 s from its spec, during which it must not move at all.
  EXPECT_NEAR(RunUntil([&] { return loot._curpos.y != 200; }), 3.3f, 0.04f);
  // The very first frame of the fall already covers 500 / 60 = 8.33 px, so there is no gathering
  // of speed.
  EXPECT_NEAR(loot._curpos.y, 200 - 500 * Seconds(1), 0.01f);
  EXPECT_EQ(loot._sprdirtype(), eSprDirType::BY_SETTINGS);
}

TEST_F(LastBoss, ACapsuleLeftAloneOpensAfterTenSecondsAtRest) {
  Probe("capsule_ex;2", {.pos = {-400, 180}, .speed = 500});
  EXPECT_NEAR(RunUntilGone(), 10.8f, 0.2f);
  // The parameter 2 picks the archer, in the same order as the list of heroes used for the pairs.
  EXPECT_THAT(Logged(&Shot::id), ElementsAre("clone_archer"));
  // Opening by itself sets the flag of its own side as well, and leaves the other side's alone.
  EXPECT_TRUE(AIAttackBase::bosscapsulecrashed1);
  EXPECT_FALSE(AIAttackBase::bosscapsulecrashed2);

  // From here on the clone is the one watched. It leaves by itself after 13 s, which does not
  // count as a kill.
  subject = shots[0].host;
  EXPECT_NEAR(RunUntilGone(), 13, 0.04f);
  EXPECT_THAT(subject.get()->_curpos, IsNear(Vec2{-181, 112.5}, 0.2f));
  EXPECT_EQ(UserData.kills, 0);
}

// The whole angle is stretched by the volley's index, so the ring leaps further each time. In mode
// 0 with a growth of 0.1, volley 10 at 2 s stands at (110 + 180) * 2 = 580, which is 220 degrees.
Burst Jumping(At at, float growth, float speed) {
  return Ring("hinoko", at(2, 3, 3), (55 * at.t + 180) * (1 + growth * at.i), speed).Out(40);
}

TEST_F(LastBoss, CirclesSpinInPlaceAndFire) {
  const std::pair<std::string_view, Voice> kCases[] = {
      {"mcircle;172;36;0.35",
       Cycle({{13, 0.35, VOLLEY(Ring("ebullet", at(2, 3, 5), 180 + 36 * at.t, 150))},
              {13, 0.35, VOLLEY(Ring("ebullet", at(2, 3, 5), 180 - 36 * at.t, 150))}})},
      {"mcircle_ex;172;128;0.5",
       Cycle({{999,
               {0.2, 0.15, 0.1},
               VOLLEY(Jumping(at, 0.1, 150), Jumping(at, 0.15, 180).OnlyIf(at.mode == 2))}})}};
  for (const auto& [ai, voice] : kCases) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("{} in mode {}", ai, mode));
      Reset(mode);
      const AIObj& circle = Probe(ai, {.speed = 250});
      Step();
      ExpectFire({voice}, 12);
      // The circle was given a speed of 250 but must not use it.
      EXPECT_EQ(circle._curpos.y, 200);
      // The picture turns by the first parameter alone, independently of the angle it fires at.
      EXPECT_NEAR(circle._cursprdir, -172 * circle._statustime(), 0.01f);
    }
  }
}

TEST_F(LastBoss, DriftingCirclesFireToOneSide) {
  for (const auto& [ai, y] :
       {std::pair{"mcircle2;720;90;0.2;1", -300}, {"mcircle2;720;90;0.2", 300}}) {
    Reset();
    const AIObj& circle = Probe(ai, {.pos = {0, 0}, .speed = 100});
    Run(3);
    // The last parameter sets the way it drifts: 1 sends it down and leaving it out sends it up,
    // 300 px in 3 s at a speed of 100.
    EXPECT_NEAR(circle._curpos.y, y, 2);
    EXPECT_THAT(Logged(&Shot::dir, "ebullet"), Each(90));
    EXPECT_THAT(Logged(&Shot::speed), Each(Between(100, 200)));
    // 3 s at one shot every 0.2 s, with a little room for scatter in the timing.
    EXPECT_NEAR(shots.size(), 15, 3);
  }
}

// Both waits are 0 and both speeds are equal, so the bullet keeps one speed.
std::string Steady(float speed) { return format("b_hensoku_ex;0;{0};0;{0}", speed); }

Burst Arrows(At at) {
  // Each volley is a quarter of the first one's speed faster, so in mode 0 the six run from 200 to
  // 450.
  const float speed = at(200, 250, 300) * (1 + 0.25f * at.i);
  return Fan("e_arrow", at(4, 6, 6), at(16, 14, 12), at.aim, speed, Steady(speed)).Out(50);
}

Burst HangingSword(At at) {
  // Each sword hangs shorter by just the wait between two swords, 0.05 s in mode 0, so all of them
  // start to fly at the same moment. Change one of the two numbers and the salvo falls apart.
  const float hang = at(0.8, 1, 1) - at.i * at(0.05, 0.035, 0.02);
  const float speed = at(200, 250, 300);
  return One("gob3", 738 * at.t, speed, format("b_hensoku_ex;0.3;1;{};{}", hang, speed)).Out(30);
}

Burst Daggers(At at) {
  const std::string ai = format("b_hensoku_dir;0;{};0.08;{};{}", at(400, 450, 500),
                                at(200, 250, 300), at(800, 900, 1000));
  return Fan("edagger_ex", 3, 13, 180, 600, ai).Out(80);
}

TEST_F(LastBoss, EachCloneFightsLikeItsHero) {
  const auto curling = [](At at) {
    // Even volleys curl one way and odd ones the other. The choice goes by the volley's index and
    // not by time.
    const char* const ai = static_cast<int>(at.i) % 2 == 0 ? "b_dirSin;126" : "b_dirSin;-126";
    return Bursts{Ring("eaxe", at(4, 8, 12), 0, 200, ai).Out(30)};
  };
  // One cycle for each clone, which repeats until it leaves. The wizard's shots are logged at 800
  // / 1.25 = 640 because the test runs at rate 1.25, which brings them to the 800 in their spec.
  const std::pair<std::string_view, std::vector<Beat>> kCases[] = {
      {"clone_knight",
       {{{16, 28, 50}, {0.05, 0.035, 0.02}, VOLLEY(HangingSword(at))},
        {5, {0.25, 0.2, 0.15}, VOLLEY(Daggers(at))}}},
      {"clone_wizard",
       {{{16, 24, 30},
         0.05,
         VOLLEY(One("ebullet_sp", at.aim, 800 / 1.25f, Steady(800)).From(0, -60))},
        Rest(3)}},
      {"clone_archer",
       {{3, 0.05,
         VOLLEY(One("e_arrow_f", at.aim, at(400, 480, 550), Steady(at(400, 480, 550)))
                    .Out(80)
                    .GiveOrTake(2))},
        {6, 0.05, VOLLEY(Arrows(at))},
        Rest(2.5)}},
      {"clone_sorcerer",
       {{10, 1.2,
         VOLLEY(Ring("bf_e", at(8, 14, 20), 0, 150, "b_dirSin;110").Out(30),
                Ring("bf_e", at(8, 14, 20), 0, 150, "b_dirSin;-110").Out(30))},
        Rest(1.5)}},
      {"clone_warrior",
       {{16, 0.33, curling},
        Rest(0.85),
        {1, kAtOnce, VOLLEY(One("eaxe_f", at.aim, 600, Steady(600)).Out(70))}}},
      {"clone_ninja",
       {{1, 0.5, VOLLEY(Ring("ebullet_sp", at(4, 6, 8), 0, 400, "exploder_e").Out(70))},
        {3, 0.12,
         VOLLEY(Fan("e_syuriken", at(3, 5, 5), 12, at.aim, at(300, 350, 400),
                    format("b_kasoku_ex;{};1000", at(300, 350, 400)))
                    .Out(70))},
        Rest(2.5)}},
  };
  for (const auto& [ai, cycle] : kCases) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("{} in mode {}", ai, mode));
      Reset(mode, 1.25f);
      Probe(ai);
      // Each clone waits 1.3 s before it starts. The watch ends at 12.9 s, just before the clone
      // leaves at 13.
      ExpectFire({{{Rest(1.3)}, cycle}}, 12.9f);
    }
  }
}

TEST_F(LastBoss, TheWizardsBeamSwingsSlowlyAfterThePlayer) {
  // The player stands straight below the clone, so the beam begins at 180.
  MovePlayer({0, -300});
  Probe("clone_wizard");
  RunUntil([&] { return !shots.empty(); });
  MovePlayer({250, -300});
  Run(1);
  // The 16 shots of mode 0 take 0.75 s at 0.05 s apart, so the salvo is complete after the second
  // that was run.
  ASSERT_EQ(shots.size(), 16);
  // The beam may swing by 1.25 degrees from shot to shot, which makes 18.75 over 15 steps. The
  // player is about 26 degrees away, so the beam is still behind at the last shot.
  EXPECT_THAT(shots.back().dir, Heads(180 - 15 * 1.25f, 0.01f));
}

}  // namespace
}  // namespace lumenwick::score
