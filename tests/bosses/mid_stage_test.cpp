// Mid-bosses, monster capsules and serpents.

#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using fmt::format;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using MidBosses = FireFixture;
using Capsules = FireFixture;
using Serpents = FireFixture;

// Spawns an enemy from a semicolon-separated script, lets the game run, and checks what was
// logged: bullets, released monsters or serpent members. The small pickers choose speeds and
// bullet counts by mode, and the burst builders use them to state the expected fire. The mid-boss
// tests compare fire patterns over time or follow the boss's movement, while the capsule and
// serpent tests mostly read the shot log, positions and the enemy pool. The suites share one
// fixture type, and Reset separates cases whose shots must not mix.
float Speed(At at) { return at(200, 300, 300); }
float Odd(At at) { return at(3, 5, 7); }
float Even(At at) { return at(4, 6, 8); }

// The ring turns at a steady rate from 180, so with a rate of -52 it points at 154 when t is 0.5.
Burst Spun(At at, std::string id, float rate, std::string ai = "") {
  return Ring(std::move(id), Even(at), 180 + rate * at.t, Speed(at), std::move(ai));
}

// The pace scales both the launch speed and the speed written into the script, so the two must
// agree: in mode 0 a pace of 0.65 gives 130 in both places.
Burst Needles(At at, float ahead, float pace) {
  const float speed = pace * Speed(at);
  return Ring("hari", Even(at), 180 + 88 * at.t + ahead, speed, format("b_kasoku;{};400", speed));
}

// The script carries a third of the mode's speed first and the full speed last, about 66.7 and
// then 200 in mode 0.
std::string Hesitating(At at) {
  return format("b_hensoku;0.45;{};0.6;{}", Speed(at) / 3, Speed(at));
}

// The script's last two numbers index this table, so its order matters. The empty entry at index
// 10 stands for a slot that fires nothing.
TEST_F(MidBosses, RepeatTwoOfTheirTenPatternsSideBySide) {
  const ByMode interval{0.45, 0.3, 0.3};
  const Voice kPatterns[] = {
      Cycle(
          {{1, 2.85, VOLLEY(Fan("u_stone", Odd(at), 80 / Odd(at), at.aim, Speed(at), "syncDir"))}}),
      Cycle({{1, interval, VOLLEY(Ring("fire", Even(at), 74 * at.t, Speed(at)))}}),
      Cycle({{1, interval, VOLLEY(Spun(at, "b_fire", -52))}}),
      Cycle({{1, 3, VOLLEY(Ring("hinoko", Even(at), at.aim, Speed(at), "b_homing;0.3;0.7"))}}),
      Cycle(
          {{1, interval,
            VOLLEY(Spun(at, "ebullet", 420).From(-50, 0), Spun(at, "ebullet", -420).From(50, 0))}}),
      Cycle({{7, interval, VOLLEY(Spun(at, "ebullet", 600))},
             {7, interval, VOLLEY(Spun(at, "ebullet", -600))},
             RestAFrame()}),
      Cycle(
          {{1, interval, VOLLEY(Needles(at, 0, 0.65), Needles(at, 5, 1), Needles(at, 10, 1.25))}}),
      Cycle({{10, 0.03,
              VOLLEY(Fan("ebullet", Even(at), 80 / Even(at), at.aim, 2 * Speed(at),
                         format("b_hensoku;0.35;{};0.5;{}", Speed(at) / 2.5f, 2 * Speed(at))))},
             Rest(1.8)}),
      Cycle({{8, 0.11, VOLLEY(Spun(at, "ebullet", 460, Hesitating(at)))},
             {8, 0.11, VOLLEY(Spun(at, "ebullet", -460, Hesitating(at)))},
             RestAFrame()}),
      Cycle({{1, 2,
              VOLLEY(Fan("b_bullet", Odd(at), 80 / Odd(at), 180, Speed(at),
                         format("bunretu_bullet;{};1.5", Even(at))))}}),
      {},
  };
  // The pairs reach every index at least once. Pattern 0 runs against itself, 7 runs beside a
  // silent slot, and the pair of 10s expects no fire at all.
  for (const auto& [first, second] :
       {std::pair{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 10}, {8, 9}, {10, 10}}) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("patterns {} and {} in mode {}", first, second, mode));
      Reset(mode);
      // The hold time is 0 here, yet fire is expected for 14 seconds, so a zero hold must not send
      // the boss away.
      Probe(format("mboss_ex;250;0;{};{}", first, second));
      Step(2);
      ExpectFire({kPatterns[first], kPatterns[second]}, 14);
    }
  }
}

TEST_F(MidBosses, ComeDownHoldAndLeaveThroughTheTop) {
  for (const auto* ai : {"mboss;250;5", "mboss_ex;250;5;1;-1"}) {
    SCOPED_TRACE(ai);
    Reset();
    const AIObj& boss = Probe(ai, {.atk = "C_Shot1", .pos = {40, 470}, .speed = 120});
    RunUntil([&] { return !shots.empty(); });
    EXPECT_THAT(Logged(&Shot::pos), Each(IsNear(Vec2{40, 250}, 4)));
    // This brings the status clock to 4.95, just short of the hold of 5, so the next check still
    // finds the boss at its height of 250.
    Run(4.95f - boss._statustime());
    EXPECT_NEAR(boss._curpos.y, 250, 2.1f);
    EXPECT_NEAR(RunUntilGone(), 3, 0.5f);
    EXPECT_EQ(UserData.kills, 0);
  }
}

// The hold ends after 0.01 seconds, but pattern 8 still fires its eight volleys each way. With
// four bullets to a ring that makes 64.
TEST_F(MidBosses, FinishTheCycleThatTheyLeaveIn) {
  Probe("mboss_ex;250;0.01;8;-1");
  Run(6);
  EXPECT_EQ(shots.size(), 16 * 4);
}

// The script gives the monster, its attack, its speed and the number handed on to its own script.
// The released monster therefore moves at 120 and not at the capsule's 300.
TEST_F(Capsules, ReleaseTheirMonsterWhenShotOrInTime) {
  AIObj& shot = Enemy("grower", "capsule;2;3;120;1.5", {.speed = 300});
  Run(1);
  shot.Killed(true);
  Step();
  ASSERT_THAT(Logged(&Shot::id), ElementsAre("goblin_purple_hood_s"));
  EXPECT_EQ(shots[0].ai, "capmon1;1.5");
  EXPECT_EQ(shots[0].atk, "C_SprAimOdd");
  EXPECT_EQ(shots[0].speed, 120);
  EXPECT_THAT(shots[0].pos, IsNear(Vec2{0, 100}, 0.1f));

  // The fifth number, 2, opens the capsule by itself after two seconds.
  Reset();
  Enemy("grower", "capsule;6;8;0;9;2", {});
  EXPECT_NEAR(RunUntilGone(), 2, 0.04f);
  EXPECT_THAT(Logged(&Shot::atk, "ggul"), ElementsAre("C_Shot8"));
  EXPECT_EQ(game.TimesPlayed("crashcapsule"), 2);

  // Without that fifth number the capsule leaves the field unopened, so nothing may be logged.
  Reset();
  Enemy("grower", "capsule;0;1;100", {});
  EXPECT_GT(RunUntilGone(), 7);
  EXPECT_THAT(shots, IsEmpty());
}

// Deleting a capsule releases its monster just as a kill does. There is no Reset in the loop, so
// the log collects the nine attacks in index order.
TEST_F(Capsules, GiveTheirMonsterTheAttackOfTheirIndex) {
  for (int attack = 0; attack < 9; ++attack) {
    Probe(format("capsule;0;{};0;9", attack)).Delete();
    Step();
  }
  EXPECT_THAT(Logged(&Shot::atk),
              ElementsAre("", "C_StrAim", "C_Neraiuchi;1", "C_SprAimOdd", "C_SprAimEven", "C_Shot1",
                          "C_Shot3", "C_Shot5", "C_Shot8"));
}

TEST_F(Capsules, AMonsterRoamsTheFieldAndAttacksEveryThreeSeconds) {
  const AIObj& monster =
      Enemy("grower", "capmon1;0.5", {.atk = "C_StrAim;1", .dir = 95, .speed = 400});
  // RunUntil gives -1 when its time runs out, which here means that the monster never got past 297
  // on either side.
  EXPECT_EQ(RunUntil([&] { return std::abs(monster._curpos.x) > 297; }, 7), -1);
  // The script's 0.5 seconds is 30 frames, and each later attack comes 180 frames plus one after
  // the last. Seven seconds are 420 frames, so the attacks at 30, 211 and 392 fit and a fourth
  // does not.
  EXPECT_THAT(Logged(&Shot::frame), ElementsAre(30, 30 + 181, 30 + 2 * 181));
}

// The case of -0.5 matters because converting it to an integer gives 0, a valid index. The range
// has to be checked on the number as written.
TEST_F(Capsules, AnIndexOutsideItsListMakesNothingAndIsLogged) {
  for (const auto* ai : {"capsule;7", "capsule;-0.5", "capsule;0;9", "capsule_ex;6",
                         "shead_ex;3;0;0;5", "sbody_ex;1;0;0;3"}) {
    Reset();
    Probe(ai).Delete();
    Step(2);
    EXPECT_THAT(shots, IsEmpty()) << ai;
    EXPECT_TRUE(IsGone(subject)) << ai;
    // Taking the list out leaves it empty, so each case has to log exactly one error of its own.
    EXPECT_EQ(std::exchange(game.errors, {}).size(), 1) << ai;
  }
}

// The first number counts the members, the fourth picks the body and the fifth the tail, where 0
// means no tail. A tail replaces the last member, but a lone member stays a body, as the case with
// a count of 1 shows.
TEST_F(Serpents, AreBuiltWholeEachMemberByTheOneInFront) {
  const std::pair<std::string_view, std::vector<std::string>> kCases[] = {
      {"shead", {}},
      {"shead;2", {"sbody", "sbody"}},
      {"shead_ex;0;90;0;1;1", {}},
      {"shead_ex;1;90;0;3;1", {"sbody_rock"}},
      {"shead_ex;2;90;0;4;0", {"sbody_vrock", "sbody_vrock"}},
      {"shead_ex;2;90;0;0;2", {"sbody_hari", "stail_fire"}},
      {"shead_ex;3;90;0;1;1", {"sbody_fire", "sbody_fire", "stail_hinoko"}},
  };
  for (const auto& [ai, members] : kCases) {
    Reset();
    const ColObj* front = &Probe(ai, {.speed = 150});
    EXPECT_EQ(Logged(&Shot::id), members) << ai;
    // Walks the chain from the head: each member's parent must be the part checked just before it,
    // and the head's speed must reach them all.
    for (const Shot& member : shots) {
      EXPECT_EQ(member.host.get()->_parent.get(), front);
      EXPECT_EQ(member.speed, 150);
      front = member.host.get();
    }
  }
}

// Mode 0 turns head and tail, 1 the head alone, 2 the tail alone and 3 neither. With two members,
// shots[1] is the tail.
TEST_F(Serpents, TurnTheSpritesThatTheirModeNames) {
  for (const int mode : {0, 1, 2, 3}) {
    Reset();
    const AIObj& head = Probe(format("shead_ex;2;90;0;0;1;{}", mode));
    const auto turns = [](const AIObj& part) {
      return part._sprdirtype() == eSprDirType::SYNC_DIR;
    };
    EXPECT_EQ(turns(head), mode <= 1);
    EXPECT_EQ(turns(*shots[1].host.get()), mode == 0 || mode == 2);
  }
}

TEST_F(Serpents, LoseAllThatIsBehindAFallenMember) {
  Probe("shead_ex;5;90;6;2;0;3;2", {.speed = 150});
  // The handles are kept so that single members can still be looked up after some of them have
  // gone.
  const auto members = Logged(&Shot::host);
  Run(3);
  EXPECT_NEAR(VXMath::Dist(members[0].get()->_curpos, members[1].get()->_curpos), 30, 3);
  members[2].get()->Killed(true);
  Run(0.2f);
  // Killing the third of five members leaves the head and two members. The two behind it vanish
  // without counting as kills, so the total stays at 1 to the end.
  EXPECT_EQ(world()._enemypool.Count(), 3);
  EXPECT_FALSE(IsGone(members[1]));
  EXPECT_NEAR(RunUntil([] { return world()._enemypool.Count() == 0; }), 2.9f, 0.1f);
  EXPECT_EQ(UserData.kills, 1);
}

TEST_F(Serpents, MembersFireToBothSides) {
  const std::pair<std::string_view, Voice> kCases[] = {
      {"sbody", Cycle({Rest({3, 1.5, 1}), {1, kAtOnce, VOLLEY(Ring("hari", 2, 0, 400).Out(10))}})},
      {"sbody_ex;0;0;0;0;0;1",
       Cycle(
           {Rest({4, 3, 2}), {1, kAtOnce, VOLLEY(Ring("fire", 2, 0, at(300, 400, 500)).Out(22))}})},
      {"sbody_ex;0;0;0;0;0;2", {}}};
  for (const auto& [ai, voice] : kCases) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("{} in mode {}", ai, mode));
      Reset(mode);
      // The member gets a parent because it normally follows the part in front of it.
      Probe(ai, {.parent = &Probe("", {.pos = {0, 300}})});
      Step();
      ExpectFire({voice}, 9);
    }
  }
}

TEST_F(Serpents, HeadsHomeStrikeOrBounce) {
  for (const auto* ai : {"shead", "shead_ex;0;300"}) {
    const AIObj& homing = Probe(ai, {.speed = 300});
    Run(4);
    EXPECT_THAT(homing._curpos, IsNear(kPlayer, 1)) << ai;
  }

  const AIObj& striking = Probe("shead_ex;0;300;0;0;0;0;1", {.speed = 300});
  Step();
  // The player moves after the strike has begun, so kPlayer below is the old position, which the
  // head must still reach.
  MovePlayer({-150, -300});
  RunUntil([&] { return striking._curmovespeed == 1; });
  EXPECT_THAT(striking._curpos, IsNear(kPlayer, 3.2f)) << "where the player was";
  EXPECT_NEAR(RunUntil([&] { return striking._curmovespeed > 1; }), 0.35f, 0.04f);

  // The head starts beyond the side edge. One step must put it back at 290 and mirror its
  // direction from 60 to about -60.
  const AIObj& bouncing = Probe("shead_ex;0;300;0;0;0;0;2", {.pos = {300, 0}, .dir = 60});
  Step();
  EXPECT_EQ(bouncing._curpos.x, 290);
  EXPECT_THAT(bouncing._curdir, Heads(-60, 5));
}

}  // namespace
}  // namespace lumenwick::score
