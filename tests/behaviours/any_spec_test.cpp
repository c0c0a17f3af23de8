// Every behaviour there is, the bosses too, with sound and with senseless parameters.

#include <fmt/format.h>

#include "behaviours/behaviour_table.h"
#include "bosses/boss_table.h"
#include "support/behaviour_fixture.h"

namespace lumenwick {
namespace {

// Each entry is glued straight onto a behaviour or pattern name, so it has to bring the semicolon
// that parts the name from the first parameter.
constexpr std::string_view kSenseless[] = {
    "",
    ";0;0;0;0;0;0;0;0;0",
    ";-1;-1;-1;-1;-1;-1;-1;-1;-1",
    ";0.0000001;0.0000001;1;0.0000001;0.0000001;0.0000001;1;1;1",
    ";1e38;1e38;1e38;1e38;1e38;1e38;1e38;1e38;1e38",
    ";-1e38;-1e38;-1e38;-1e38;-1e38;-1e38;-1e38;-1e38;-1e38",
    ";1;1e38;1e38;0;1e38;0;-1e38;0;1e38",
    ";1e38;0;1e38;0;0;1e38;1;1;0",
    ";nan;inf;-inf;1e99;;x;nan;inf;nan",
};

// Names come from the two tables themselves, so a behaviour added to either of them is tested here
// without touching this code.
class AnySpec : public BehaviourFixture {
 protected:
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto table : {BehaviourTable(), BossTable()}) {
      for (const Behaviour::Entry& entry : table) names.emplace_back(entry.name);
    }
    return names;
  }

  // No story holds the last bosses up in a boss attack.
  void SetUp() override {
    // The base set-up runs first, so nothing it does can undo the flag set after it.
    BehaviourFixture::SetUp();
    UserData.bossattack = true;
  }

  void ExpectFiniteFor(int frames) {
    bool finite = true;
    const auto check = [&finite](const AIObj& obj) {
      // One sum covers four fields: a nan or an infinity in any of them survives the addition, and
      // two infinities of opposite sign give nan.
      finite &= std::isfinite(obj._curpos.x + obj._curpos.y + obj._curdir + obj._curmovespeed);
    };
    for (int i = 0; i < frames; ++i) {
      Step();
      world()._enemypool.ForEach(check);
      world()._bulletpool.ForEach(check);
    }
    // The verdict is kept until the end, so a bad object makes one failure for the run and not one
    // for each frame.
    EXPECT_TRUE(finite);
  }
};

TEST_F(AnySpec, RunsForAMinute) {
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    Reset(1);
    Probe(name + ";2;1;1;1;1;1;1;1", {.atk = "C_StrAim;1", .pos = {40, 380}, .speed = 100});
    ExpectFiniteFor(60 * Harness::kFramesPerSecond);
    // A name that could not be created would leave a message in the log and show up here.
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

TEST_F(AnySpec, ABehaviourSurvivesSenselessParameters) {
  for (const std::string& name : Names()) {
    for (const std::string_view parameters : kSenseless) {
      const std::string ai = name + std::string(parameters);
      SCOPED_TRACE(ai);
      Reset(2);
      Probe(ai, {.atk = "MoveProc", .pos = {40, 90}, .speed = 300});
      ExpectFiniteFor(20);
      // The behaviour may have ended its object already, so the handle is only followed when the
      // object is still there. The three frames after it let the deletion go through under the
      // same check.
      if (!IsGone(subject)) subject.get()->Delete();
      ExpectFiniteFor(3);
    }
  }
  // Only messages that begin with "no " are dropped. Anything else that was logged stays in the
  // list.
  std::erase_if(game.errors, [](const std::string& error) { return error.starts_with("no "); });
}

TEST_F(AnySpec, APatternSurvivesSenselessParameters) {
  for (const std::string name :
       {"AimShotEx", "StrAim", "SprAim", "StrDir", "SprDir", "SprDir_obs", "SprDir_van", "Kaiten",
        "Homing", "Hensoku", "NeraiuchiStr", "NeraiuchiSpr", "C_StrAim", "C_SprAimOdd",
        "C_SprAimEven", "C_Neraiuchi"}) {
    for (const std::string_view parameters : kSenseless) {
      const std::string atk = name + std::string(parameters);
      SCOPED_TRACE(atk);
      Reset(2);
      // The carrier starts the pattern at each tenth of a second, so the 15 frames (0.25 s) start
      // it more than once and the runs overlap.
      Probe("def;0.1", {.atk = atk});
      ExpectFiniteFor(15);
    }
  }
}

TEST_F(AnySpec, ANameThatIsNoBehaviourIsLoggedAndLeavesNothing) {
  for (const auto* ai : {"Base", "Obj", "syncdir;1"}) {
    ObjRoot::CreateEnemy(nullptr, "probe", ai, "", {}, 0, 0);
    Step();
    // The log is taken out and emptied in one go, so each name is judged by its own single
    // message. The spelling must match the logged text to the letter.
    EXPECT_THAT(std::exchange(game.errors, {}),
                testing::ElementsAre(fmt::format("faild to create ai : {}", ai)));
    EXPECT_EQ(world()._enemypool.Count(), 0);
  }
}

// A kind that the tables lack is skipped without a word, so these are made from the real tables. So
// is all that the other tests expect to be fired.
TEST_F(AnySpec, EveryKindThatAnIndexPicksIsInTheTables) {
  // The index fills the braces, and the kinds stand in index order: "gendir;{};0;0;1" with 1
  // becomes "gendir;1;0;0;1" and must make a snake_r. Reordering a list here breaks that pairing.
  const std::pair<std::string_view, std::vector<std::string>> kLists[] = {
      {"genaround;{};0;0;0;1", {"wisp_ex", "wisp", "kurosuke", "slime"}},
      {"gendir;{};0;0;1", {"bat_r", "snake_r", "bluebird_r"}},
      {"capsule;{};0;0;9;0.01",
       {"bee_man_s", "werewolf_s", "goblin_purple_hood_s", "bee_man", "werewolf",
        "goblin_purple_helmet", "ggul"}},
      {"shead_ex;1;0;0;{}",
       {"sbody_hari", "sbody_fire", "sbody_wisp", "sbody_rock", "sbody_vrock"}}};
  for (const auto& [ai, kinds] : kLists) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
      Reset();
      Probe(fmt::format(fmt::runtime(ai), index));
      Step(3);
      EXPECT_THAT(Logged(&Shot::id), testing::ElementsAre(kinds[index]));
    }
  }
  for (const auto* id : {"gob1", "gob2", "gob3", "gob4", "gob5", "gob6"}) {
    EXPECT_TRUE(BulletTable.Get(id)) << id;
  }
}

TEST_F(AnySpec, WhatIsMadeToFireItsOwnKindOfShotHasOne) {
  for (const auto* id :
       {"boss_slime", "boss1", "boss2", "boss3", "torimaki", "bee_man_s", "werewolf_s",
        "goblin_purple_hood_s", "bee_man", "werewolf", "goblin_purple_helmet", "ggul"}) {
    // A missing row ends the test here, because the next line reads through the pointer.
    ASSERT_TRUE(EnemyTable.Get(id)) << id;
    EXPECT_NE(EnemyTable.Get(id)->bullet, "") << id;
  }
  for (const auto* id : {"fire_ex", "ebullet_sp"}) EXPECT_NE(BulletTable.Get(id)->bullet, "") << id;
}

}  // namespace
}  // namespace lumenwick
