/*
 * Checks the paths of the enemies, the moments at which they attack and what they spawn. Most
 * tests give a behaviour a simple attack and then read the fixture's log of shots for frames,
 * positions and speeds, so each attack shows as one entry. The log and the object pools are shared
 * by everything in the world, which is why cases that count entries reset it first. Enemies that
 * bring their own shots are told apart by speeds that differ from the simple attack's.
 */
#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// One bullet at 100 px/s straight down, in a single volley without a wait, so one logged shot
// stands for one start of the attack.
constexpr std::string_view kOneShot = "SprDir;100;1;0;1;0;180";

class Enemies : public FireFixture {
 protected:
  // The frames since `first` in which the game clock passed a multiple of `interval`.
  std::vector<int> Ticks(int first, float interval) const {
    std::vector<int> ticks;
    // The number of whole intervals up to that frame. With 0.7, a clock that goes from 1.39 to
    // 1.41 takes it from 1 to 2, and that frame is a tick.
    const auto count = [&](int at) {
      return std::floor(static_cast<float>(clocks[at]) / interval);
    };
    for (int at = first; at <= frame; ++at) {
      // The frame before is read too, so the first frame asked for must be 1 or later.
      if (count(at) != count(at - 1)) ticks.push_back(at);
    }
    return ticks;
  }
};

TEST_F(Enemies, TickersAttackByTheGameClockNotByTheirAge) {
  // The interval sits at a different place in each spec. The nines fill the parameters around it.
  for (const auto* ai :
       {"def;0.7", "shotatonce;0.7", "daikaiten;9;9;9;0.7;9", "daikaiten_ex;9;9;9;9;0.7",
        "spiral;9;9;9;9;0.7", "wave_ex1;9;9;9;9;9;0.7", "wave_ex2;9;9;9;9;9;0.7",
        "wave_h;9;9;9;0.7", "wave_v;9;9;9;0.7", "zigzag;99;99;0.7", "dirMove;9;9;9;0.7;9",
        "dirMove2;9;9;9;0.7;9", "dirMoveEx;9;9;9;9;0.7;9", "hanekaeri;0.7;9", "geso;0.7;9"}) {
    Reset();
    Probe(ai, {.atk = kOneShot});
    Run(3.1f);
    // The log is narrowed to "shot", because some of these behaviours, such as geso, also spawn
    // things of their own.
    EXPECT_EQ(Logged(&Shot::frame, "shot"), Ticks(1, 0.7f)) << ai;
  }
}

TEST_F(Enemies, ATickerAttacksAtMostOnceAFrameAndNeverInAPause) {
  // The interval is far shorter than a frame, so many multiples pass in each one, yet a frame may
  // start only one attack. The four paused frames add none.
  Probe("def;0.001", {.atk = kOneShot});
  Step(4);
  Engine::clock().timeScale = 0;
  Step(4);
  EXPECT_THAT(Logged(&Shot::frame), ElementsAre(1, 2, 3, 4));
}

TEST_F(Enemies, SomeNeverAttack) {
  for (const auto* ai : {"", "def", "def;0", "zigzagex;50;20", "variableexbase", "obstacle"}) {
    Reset();
    Probe(ai, {.atk = kOneShot, .speed = 100});
    Run(4);
    EXPECT_THAT(shots, IsEmpty()) << ai;
  }
}

TEST_F(Enemies, MoversFollowTheirPaths) {
  struct Case {
    std::string_view ai;
    // The position given at creation, the one the path starts from, and the one a second after the
    // enemy has finished growing.
    Vec2 spawn, first, afterASecond;
  };
  // "daikaiten;100;90;30;0;10" circles its spawn point at radius 100, starting on top at (0, 400).
  // A second at 90 degrees takes it to (100, 300), and the drift of 10 right and 30 down gives
  // (110, 270). The wave_v rows show that a spawn at x = 0 enters from the left and one at 0.1
  // from the right.
  const Case kCases[] = {
      {"daikaiten;100;90;30;0;10", {0, 300}, {0, 400}, {110, 270}},
      {"daikaiten_ex;100;90;10;30", {0, 300}, {0, 400}, {108.48, 270}},
      {"spiral;100;90;10;30", {0, 300}, {0, 300}, {-90, 270}},
      {"wave_ex1;100;90;29;10;30", {0, 300}, {1.75, 399.98}, {60, 356.6}},
      {"wave_ex2;100;90;59;10;30", {0, 300}, {0, 399.98}, {110, 320}},
      {"wave_h;100;60;80", {20, 0}, {120, 480}, {70, 400}},
      {"wave_v;100;60;80", {0, 200}, {-320, 300}, {-240, 250}},
      {"wave_v;100;60;80", {0.1, 200}, {320, 300}, {240, 250}},
      {"wave1", {-50, 0}, {300, 480}, {-52.09, 380}},
      {"wave2", {-50, 0}, {-300, 480}, {52.09, 380}},
      {"obstacle", {20, 300}, {20, 300}, {20, 200}},
  };
  for (const auto& [ai, spawn, first, afterASecond] : kCases) {
    Reset();
    const AIObj& mover = Enemy("grower", ai, {.pos = spawn});
    // While it grows, the enemy must already be drawn at the start of its path and not at its
    // spawn point.
    EXPECT_THAT(mover.drawnPos(), IsNear(first, 0.02f)) << ai;
    RunUntil([&] { return mover._status() == eObjStatus::KEEP; });
    // Growing must not use up any of the path, otherwise the position a second later would be too
    // far along.
    EXPECT_THAT(mover._curpos, IsNear(first, 0.02f)) << ai;
    Run(1);
    EXPECT_THAT(mover._curpos, IsNear(afterASecond, 0.02f)) << ai;
  }
}

TEST_F(Enemies, SweepersSnipeEveryThreeSecondsFromTheirSpawn) {
  Enemy("grower", "wave1", {.atk = kOneShot});
  // An opening rest and then a repeating cycle: shots fall at 1.5, 4.5 and 7.5 s. They are aimed
  // and fly at 500, so the attack spec handed to the enemy is not what is fired.
  ExpectFire({{{Rest(1.5)}, {{1, 3, VOLLEY(One("shot", at.aim, 500, "bullet"))}}}}, 8);
  Reset();
  Enemy("grower", "wave2", {.atk = kOneShot});
  ExpectFire({{{Rest(1.5)}, {{1, 3, VOLLEY(One("shot", at.aim, 500, "homing"))}}}}, 8);
}

TEST_F(Enemies, WalkersAttackAtEachCorner) {
  for (const auto* ai : {"zigzag;100;50", "atkex;100;50"}) {
    Reset();
    Probe(ai, {.atk = kOneShot, .pos = {0, 400}, .speed = 300});
    RunUntil([&] { return shots.size() == 3; });
    // The walker swings between x = 100 and x = -100 and comes down 50 with each leg, so the
    // corners from a height of 400 are at 350, 300 and 250.
    EXPECT_THAT(Logged(&Shot::pos),
                ElementsAre(IsNear(Vec2{100, 350}, 3.2f), IsNear(Vec2{-100, 300}, 3.2f),
                            IsNear(Vec2{100, 250}, 3.2f)));
  }
}

TEST_F(Enemies, TurnersSteerToTheirPointAfterTheDelay) {
  const AIObj& fixed = Probe("dirMove;1;-100;50;0;0", {.speed = 100});
  const AIObj& relative = Probe("dirMove2;1;-100;50;0;250", {.speed = 100});
  Run(1);
  // The delay of one second is just used up here and the turn belongs to the next frame, which is
  // why one more step is run before the position is noted.
  EXPECT_EQ(fixed._movetype, eMoveType::CUSTOM);
  Step();
  const Vec2 turnedAt = relative._curpos;
  Run(6);
  EXPECT_THAT(fixed._curpos, IsNear(Vec2{-100, 50}, 1));
  // dirMove takes its point as a place on the field, while dirMove2 adds it to wherever the enemy
  // was when it turned.
  EXPECT_THAT(relative._curpos, IsNear(turnedAt + Vec2{-100, 50}, 1));
  // A turn speed of 0 in the spec stands for 300. The 250 of the other enemy is used as given.
  EXPECT_EQ(fixed._curturnspeed, 300);
  EXPECT_EQ(relative._curturnspeed, 250);

  const AIObj& detour = Probe("dirMoveEx;-1;2;0;-50", {.pos = {200, 300}, .speed = 300});
  // It has to pass near (-200, 150) before it settles on the point from its spec. A straight
  // flight to that point would never come near.
  EXPECT_GT(RunUntil([&] { return VXMath::Dist(detour._curpos, {-200, 150}) < 3.2f; }), 0);
  Run(4);
  EXPECT_THAT(detour._curpos, IsNear(Vec2{0, -50}, 1));
}

TEST_F(Enemies, BounceAndAmbush) {
  struct Case {
    std::string_view ai;
    Vec2 pos;
    float dir;
    Vec2 newPos;
    float newDir;
  };
  // Beyond 290 or 370 the enemy is set back onto the edge and its heading mirrored: 60 becomes -60
  // at the side, 30 becomes 150 at the top, and a corner does both. Exactly on the edge nothing
  // happens. The ambushers' limits are inclusive instead: -275 turns and -274 does not.
  const Case kCases[] = {
      {"hanekaeri", {295, 0}, 60, {290, 0}, -60},
      {"hanekaeri", {0, 380}, 30, {0, 370}, 150},
      {"hanekaeri", {-300, -480}, -120, {-290, -470}, 60},
      {"hanekaeri", {290, 370}, 45, {290, 370}, 45},
      {"yokogiri", {0, -275}, 180, {0, -275}, 90},
      {"yokogiri", {0, -274}, 180, {0, -274}, 180},
      {"yokogiri", {150, -310}, 180, {150, -310}, -90},
      {"yokogiri2", {125, -400}, 90, {125, -400}, 0},
      {"yokogiri2", {124, -400}, 90, {124, -400}, 90},
      {"yokogiri2", {160, -300}, 90, {160, -300}, 180},
  };
  for (const auto& [ai, pos, dir, newPos, newDir] : kCases) {
    const AIObj& enemy = Probe(ai, {.pos = pos, .dir = dir});
    Step();
    EXPECT_THAT(enemy._curpos, IsNear(newPos, 0)) << ai;
    EXPECT_THAT(enemy._curdir, Heads(newDir, 0.01f)) << ai << " at " << pos.x << ", " << pos.y;
  }

  const AIObj& ambusher = Probe("yokogiri", {.pos = {0, -300}});
  // The player crosses to the other side before the next step, so a heading that is still 90
  // afterwards was chosen on creation and not chosen again.
  MovePlayer({-150, -300});
  Step(3);
  EXPECT_EQ(ambusher._curdir, 90) << "it turns only once";
}

TEST_F(Enemies, RaidersStrikeFromTheirPostAndGoForThePlayer) {
  struct Case {
    std::string_view ai;
    Vec2 post;
    // 100 is the speed of the simple attack handed in. The 500 of yokokaraex shows that it fires a
    // shot of its own.
    float shotSpeed;
  };
  const Case kCases[] = {{"yokokara;2;0.5;1;1", {-150, 200}, 100},
                         {"yokokara;-3;0.5;1", {100, 200}, 100},
                         {"yokokaraex", {0, 200}, 500},
                         {"taiatari;0.5", {-300, 200}, 100}};
  for (const auto& [ai, post, shotSpeed] : kCases) {
    SCOPED_TRACE(ai);
    Reset();
    const AIObj& raider = Probe(ai, {.atk = kOneShot, .pos = {-300, 200}, .dir = 90, .speed = 150});
    RunUntil([&] { return !shots.empty(); });
    Run(2.1f);
    ASSERT_THAT(Logged(&Shot::pos), ElementsAre(IsNear(post, 3.2f)));
    EXPECT_EQ(shots[0].speed, shotSpeed);
    // The bearing is taken before the player jumps away. The raider has to keep it, as it charges
    // at where the player was and does not follow.
    const float aim = VXMath::Angle(raider._curpos, kPlayer);
    MovePlayer({-250, 200});
    Run(0.5f);
    EXPECT_THAT(raider._curdir, Heads(aim, 0.1f));
  }
}

TEST_F(Enemies, HitAndRunLeavesWithoutAKill) {
  Probe("uchinige;100;1", {.atk = kOneShot, .pos = {50, 400}, .speed = 300});
  // A second down from 400 to 100 at 300 px/s, a second of waiting and more than a second back up
  // make it over three.
  EXPECT_GT(RunUntilGone(), 3);
  EXPECT_THAT(Logged(&Shot::pos), ElementsAre(IsNear(Vec2{50, 100}, 0.1f)));
  // Leaving the field must neither count as a kill nor leave an effect.
  EXPECT_EQ(UserData.kills, 0);
  EXPECT_EQ(world()._effectpool.Count(), 0);

  Reset();
  const AIObj& parked = Probe("uchinigeex", {.pos = {50, 400}, .speed = 300});
  Run(8);
  EXPECT_THAT(Logged(&Shot::pos), ElementsAre(IsNear(Vec2{50, 0}, 1)));
  EXPECT_THAT(Logged(&Shot::speed), ElementsAre(600));
  // This one does not vanish: it parks above the field and still exists after eight seconds.
  EXPECT_THAT(parked._curpos, IsNear(Vec2{50, 550}, 0.1f));
}

TEST_F(Enemies, TheStaircaseFiresFromItsSecondStepOn) {
  const AIObj& climber = Probe("variableex1", {.pos = {-200, 300}, .speed = 200});
  for (const Vec2 corner : {Vec2{-100, 300}, {-100, 200}, {0, 200}}) {
    Run(0.5f);
    // Each step is 100 px at 200 px/s, half a second of movement in every second, so the target is
    // read in the middle of each second.
    EXPECT_THAT(climber._destpos, IsNear(corner, 0));
    Run(0.5f);
  }
  // Three shots, six frames apart, at the start of the second and the third step. The first step
  // has none.
  EXPECT_THAT(Logged(&Shot::frame), ElementsAre(61, 67, 73, 121, 127, 133));
  EXPECT_THAT(Logged(&Shot::speed), Each(500));
}

TEST_F(Enemies, GeneratorsSpawnTheirGroupAndAreGone) {
  // The first row sets four wisps on a circle of radius 100 round (150, -300), each heading
  // inwards. A kind of 3.9 is cut to 3, but a count of 2.5 still gives three. gendir adds the
  // generator's own 100 downwards to 100 rightwards, hence heading 135 at 141.421. A kind outside
  // the list, such as 4 or -1, makes nothing, and the generator goes all the same.
  const std::pair<std::string_view, Beat> kCases[] = {
      {"genaround;1;90;100;80;4",
       {1, 0,
        VOLLEY(One("wisp", 180, 80).PlacedAt(150, -200), One("wisp", 270, 80).PlacedAt(250, -300),
               One("wisp", 0, 80).PlacedAt(150, -400), One("wisp", 90, 80).PlacedAt(50, -300))}},
      {"genaround;3.9;0;50;80;2.5;0.2",
       {3, 0.2, VOLLEY(One("slime", 180, 80).PlacedAt(150, -250))}},
      {"gendir;1;90;100;3;0.3", {3, 0.3, VOLLEY(One("snake_r", 135, 141.421))}},
      {"genaround;0;90;100;80;0", Rest(0)},
      {"genaround;4;90;100;80;3;0.1", Rest(0)},
      {"gendir;-1;90;100;3;0.1", Rest(0)},
  };
  for (const auto& [ai, beat] : kCases) {
    SCOPED_TRACE(ai);
    Reset();
    Probe(ai, {.speed = 100});
    Step();
    ExpectFire({Once({beat})}, 1);
    EXPECT_TRUE(IsGone(subject));
  }
}

TEST_F(Enemies, AnOctopusThrowsOutSixteenLimbsThatDieWithIt) {
  // Only an exact 2 or 3 picks another limb. 2.5 is not cut to 2 but falls back to geso1.
  for (const auto& [ai, limb] : {std::pair{"geso", "geso1"},
                                 {"geso;0;2", "geso2"},
                                 {"geso;0;3", "geso3"},
                                 {"geso;0;2.5", "geso1"}}) {
    Reset();
    AIObj& body = Probe(ai, {.pos = {0, 300}});
    Run(2);
    ASSERT_EQ(Logged(&Shot::id, limb).size(), 16) << ai;
    EXPECT_THAT(Logged(&Shot::pos), Each(IsNear(Vec2{0, 220}, 0)));
    // Sixteen limbs spread from 30 to 330 are 20 degrees apart, which leaves a gap at the top.
    EXPECT_EQ(shots.front().dir, 30);
    EXPECT_EQ(shots.back().dir, 330);
    // The sixteen limbs and the body.
    EXPECT_EQ(world()._enemypool.Count(), 17);
    body.Destroy();
    Step(4);
    EXPECT_EQ(world()._enemypool.Count(), 0);
  }
}

}  // namespace
}  // namespace lumenwick::score
