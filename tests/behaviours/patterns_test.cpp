/*
 * Checks the attack patterns and the text form of their parameters. A pattern is started by an
 * enemy that runs it once, and the fixture compares what is fired with beats that give the number
 * of volleys, the wait between them and the volley as a function of mode, time and index. Patterns
 * of the first kind take their numbers from the spec, those of the second scale with the mode.
 * Both run at a raised rate, which must leave their timing alone.
 */
#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using fmt::format;
using testing::Each;
using testing::ElementsAre;
using Patterns = FireFixture;

// An empty list of beats means that the spec must fire nothing.
struct Pattern {
  std::string_view atk;
  std::vector<Beat> beats;
};

TEST_F(Patterns, TakeTheirNumbersFromTheAttackSpec) {
  // "AimShotEx;0;210;3;20;4;0.25" fires four volleys 0.25 s apart, each a fan of three at 20
  // degrees and 210 px/s. A first value other than 0 makes it a line. Counts are cut, so StrAim's
  // 3.9 and 2.7 mean three bullets and two volleys. Kaiten's -12 turns it by 120 degrees a second,
  // which is 18 from one volley to the next.
  const Pattern kCases[] = {
      {"AimShotEx;0;210;3;20;4;0.25", {{4, 0.25, VOLLEY(Fan("shot", 3, 20, at.aim, 210))}}},
      {"AimShotEx;-1;210;2;30;2;0.1", {{2, 0.1, VOLLEY(Line("shot", 2, 30, at.aim, 210))}}},
      {"StrAim;220;3.9;25;2.7;0.3", {{2, 0.3, VOLLEY(Line("shot", 3, 25, at.aim, 220))}}},
      {"SprAim;230;4;15;3;0.01", {{3, 0.01, VOLLEY(Fan("shot", 4, 15, at.aim, 230))}}},
      {"StrDir;240;2;20;3;0.2;90", {{3, 0.2, VOLLEY(Line("shot", 2, 20, 90, 240))}}},
      {"SprDir;250;5;10;2;0.4;170", {{2, 0.4, VOLLEY(Fan("shot", 5, 10, 170, 250))}}},
      {"SprDir_obs;0;2;50;1;0;0", {{1, 0, VOLLEY(Fan("shot", 2, 50, 0, 0, "b_obs"))}}},
      {"SprDir_van;90;2;40;2;0.1;45;1.5",
       {{2, 0.1, VOLLEY(Fan("shot", 2, 40, 45, 90, "b_van;1.5"))}}},
      {"Kaiten;200;4;90;6;0.15;30;-12",
       {{6, 0.15, VOLLEY(Fan("shot", 4, 90, 30 - 120 * at.t, 200))}}},
      {"Homing;1;260;2;24;2;0.5;0.3;0.7",
       {{2, 0.5, VOLLEY(Line("shot", 2, 24, at.aim, 260, "b_homing;0.3;0.7"))}}},
      {"Hensoku;0;270;3;12;2;0.5;0.6;70;1",
       {{2, 0.5, VOLLEY(Fan("shot", 3, 12, at.aim, 270, "b_hensoku;0.6;70;1;270"))}}},
      {"NeraiuchiStr;280;2;40;2;0.2;0.5;1;900;250",
       {{2, 0.2, VOLLEY(Line("shot", 2, 40, at.aim, 280, "b_neraiuchi;0.5;1;900;250"))}}},
      {"NeraiuchiSpr;290;3;35;2;0.2;0.4;2;800;150",
       {{2, 0.2, VOLLEY(Fan("shot", 3, 35, at.aim, 290, "b_neraiuchi;0.4;2;800;150"))}}},

      {"AimShotEx;0;200;3;20;0;1", {}},
      {"SprAim;200;-2;20;3;0.1", {}},
      {"C_StrAim;0.5", {}},
      {"C_StrAim;-1", {}},
      {"c_shot1", {}},
      {"", {}},
  };
  for (const auto& [atk, beats] : kCases) {
    SCOPED_TRACE(atk);
    Reset(0, 1.5f);  // a rate that must not shorten their waits
    Probe("def_ex", {.atk = atk});
    Step();
    ExpectFire({Once(beats)}, 3);
  }
}

// The three values belong to modes 0, 1 and 2 in that order, as in every such call here.
float Speed(At at) { return at(200, 300, 300); }
float Odd(At at) { return at(3, 5, 7); }
float Even(At at) { return at(4, 6, 8); }

// A ring that turns with time. At a rate of 520 a volley at 0.6 s starts from 180 + 312 = 492,
// which is 132 degrees.
Burst Spun(At at, std::string id, float rate, std::string ai = "") {
  return Ring(std::move(id), Even(at), 180 + rate * at.t, Speed(at), std::move(ai));
}

// The speed is used twice, for the shot itself and in its spec, so both must come from the same
// value. The lead shifts the ring by a few degrees against its neighbours.
Burst Needles(At at, float ahead, float speed) {
  return Ring("hari", Even(at), 180 + 520 * at.t + ahead, speed, format("b_kasoku;{};400", speed));
}

// In mode 0 this is 200 px/s for 0.45 s, then a third of it for 0.6 s, then 200 again.
std::string Hesitating(At at) {
  return format("b_hensoku;0.45;{};0.6;{}", Speed(at) / 3, Speed(at));
}

TEST_F(Patterns, GrowWithTheMode) {
  // Waits in seconds for the three modes.
  const ByMode slow{3, 1.5, 1};
  const ByMode quick{0.6, 0.3, 0.3};
  // A fan of 80 / Odd degrees narrows as bullets are added: 80 / 5 is 16 in mode 1. The 999
  // volleys of C_StrAim stand for firing that does not end within the time watched.
  const Pattern kCases[] = {
      {"C_StrAim", {{999, slow, VOLLEY(One("shot", at.aim, at(300, 350, 400)))}}},
      {"C_SprAimOdd;2.7",
       {{2, slow, VOLLEY(Fan("shot", Odd(at), at(25, 20, 16), at.aim, at(300, 350, 400)))}}},
      {"C_SprAimEven;3",
       {{3, slow, VOLLEY(Fan("shot", Even(at), at(25, 20, 16), at.aim, at(300, 350, 400)))}}},
      {"C_Neraiuchi;2",
       {{2, slow,
         VOLLEY(One("shot", at.aim, at(300, 400, 600),
                    format("b_neraiuchi;0;{};{};100", at(1.25, 0.8, 0.5), at(300, 400, 600))))}}},
      {"C_Shot0",
       {{1, 0, VOLLEY(Fan("u_stone", Odd(at), 80 / Odd(at), at.aim, Speed(at), "syncDir"))}}},
      {"C_Shot1", {{100, quick, VOLLEY(Spun(at, "fire", 520))}}},
      {"C_Shot2", {{100, quick, VOLLEY(Spun(at, "b_fire", -520))}}},
      {"C_Shot3",
       {{1, 0, VOLLEY(Ring("hinoko", Even(at), at.aim, Speed(at), "b_homing;0.3;0.7"))}}},
      {"C_Shot4",
       {{50, quick,
         VOLLEY(Spun(at, "ebullet", 420).From(-50, 0), Spun(at, "ebullet", -420).From(50, 0))}}},
      {"C_Shot5",
       {{7, quick, VOLLEY(Spun(at, "ebullet", 600))},
        {7, quick, VOLLEY(Spun(at, "ebullet", -600))}}},
      {"C_Shot6",
       {{20, quick,
         VOLLEY(Needles(at, 0, at(130, 195, 195)), Needles(at, 5, Speed(at)),
                Needles(at, 10, at(250, 375, 375)))}}},
      {"C_Shot7",
       {{10, 0.03,
         VOLLEY(Fan("ebullet", Even(at), 80 / Even(at), at.aim, at(400, 600, 600),
                    format("b_hensoku;0.35;{};0.5;{}", at(80, 120, 120), at(400, 600, 600))))}}},
      {"C_Shot8",
       {{8, 0.11, VOLLEY(Spun(at, "ebullet", 460, Hesitating(at)))},
        {8, 0.11, VOLLEY(Spun(at, "ebullet", -460, Hesitating(at)))}}},
      {"C_Shot9",
       {{1, 0,
         VOLLEY(Fan("b_bullet", Odd(at), 80 / Odd(at), 180, Speed(at),
                    format("bunretu_bullet;{};1.5", Even(at))))}}},
  };
  for (const auto& [atk, beats] : kCases) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("{} in mode {}", atk, mode));
      Reset(mode, 1.5f);
      Probe("def_ex", {.atk = atk});
      Step();
      // A hundred volleys at 0.6 s take about 60 s, so 65 also shows that they stop.
      ExpectFire({Once(beats)}, 65);
    }
  }
}

TEST_F(Patterns, TwinMuzzlesAreShiftedByTheParentsPosition) {
  AIObj& parent = Probe("", {.pos = {0, 100}});
  Probe("def_ex", {.atk = "C_Shot4", .pos = {100, 200}, .parent = &parent});
  Step();
  ASSERT_EQ(shots.size(), 8);
  // The left muzzle is 50 beside the shooter, and the parent's position comes on top: x is 100 -
  // 50 + 0 and y is 200 + 100. Each muzzle has a ring of four, which makes the eight shots.
  EXPECT_THAT(shots.front().pos, IsNear(Vec2{50, 300}, 0.01f));
  EXPECT_THAT(shots.back().pos, IsNear(Vec2{150, 300}, 0.01f));
}

TEST_F(Patterns, AnOwnShotIsAnEnemyWhenTheRowNamesOne) {
  const AIObj& breeder = Enemy("breeder", "def_ex", {.atk = "StrDir;100;2;30;1;0;180"});
  Step();
  EXPECT_THAT(Logged(&Shot::id), ElementsAre("grower", "grower"));
  EXPECT_THAT(Logged(&Shot::parent), Each(&breeder));
  // The breeder and its two children. The shots went into the enemy pool because the breeder's row
  // names an enemy as its bullet.
  EXPECT_EQ(world()._enemypool.Count(), 3);
}

TEST_F(Patterns, RunSideBySideWhenStartedAgain) {
  Probe("def;0.5", {.atk = "SprDir;100;1;0;99;0.2;180"});
  RunUntil([&] { return !shots.empty(); });
  Run(0.95f);
  // The first run fires at 0, 0.2, 0.4, 0.6 and 0.8 s. The second starts at 0.5 and adds 0.5, 0.7
  // and 0.9, without stopping the first.
  EXPECT_EQ(shots.size(), 5 + 3);
}

TEST(Specs, AreWrittenAsPlainDecimalsAndReadBack) {
  // Numbers are written without an exponent or trailing zeros, so that specs can be compared as
  // text.
  EXPECT_EQ(std::string_view(Spec("b", 150, 1.5f, 200 / 3.0f, -0.35f)), "b;150;1.5;66.66666;-0.35");
  EXPECT_EQ(std::string_view(Spec("b", 1e7f, 1e-5f)), "b;10000000;0.00001");

  ParamsforAI p;
  p.Init("name;.05;;-250;junk;+7");
  // An empty or unreadable field gives 0, and so does an index past the last field. A plus sign
  // and a missing leading zero are accepted.
  EXPECT_THAT((std::array{p[0], p[1], p[2], p[3], p[4], p[5], p[99]}),
              ElementsAre(0.05f, 0, -250, 0, 7, 0, 0));

  // Read again from what was kept, also after more specs than are kept have come and gone.
  for (int i = 0; i < 10000; ++i) {
    const Spec spec("b", i, -i);
    p.Init(spec);
    ASSERT_EQ(p[0], static_cast<float>(i));
    ASSERT_EQ(p[1], static_cast<float>(-i));
    // Another spec is loaded in between, so values left over from the last turn cannot pass for a
    // correct reading.
    p.Init("name;.05;;-250;junk;+7");
    ASSERT_EQ(p[2], -250);
  }
}

}  // namespace
}  // namespace lumenwick::score
