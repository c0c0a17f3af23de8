/*
 * Tries whole plays in two ways. Played drives a Harness inside this process and hands back its
 * report, for outcomes and seeds; Command runs the playtest program through a shell and hands back
 * its status and text, for the monkey, traces, sound and complaints. Several tests repeat a call
 * and compare the results whole, so anything that varies from run to run in a report or in the
 * printed text breaks them.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "playtest/play_report.h"
#include "playtest/wav_file.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using testing::HasSubstr;

// Each call has a Harness of its own, and an error logged during the play fails the test whatever
// the outcome.
PlayReport Played(const PlayChoice& choice, const PlayStyle& style, std::uint64_t seed = 1) {
  Harness game({.seed = seed});
  game.StartPlay(choice);
  PlayReport report = PlayOut(game, style);
  EXPECT_THAT(game.errors, testing::IsEmpty());
  return report;
}

// The program's exit status, and all that it printed.
std::pair<int, std::string> Command(const std::string& arguments) {
  // The arguments reach the shell as they are, so one that holds a semicolon must come quoted.
  // Standard error is folded into the same text.
  FILE* pipe = popen(fmt::format("'{}' {} 2>&1", PLAYTEST, arguments).c_str(), "r");
  std::string output;
  // An int tells EOF from a byte of 255. Reading to the end before pclose keeps the program from
  // being stuck on a full pipe or cut off.
  for (int ch = 0; (ch = std::fgetc(pipe)) != EOF;) output += static_cast<char>(ch);
  // This is a wait status, 0 only after a normal exit with 0, so the tests compare it just with 0
  // or with another run's.
  return {pclose(pipe), output};
}

class EveryHero : public testing::TestWithParam<int> {};

TEST_P(EveryHero, ClearsTheFirstStageAndItsBossAttack) {
  // Invincibility makes the outcome depend on the stage running to its end, not on how well the
  // play style dodges.
  EXPECT_EQ(Played({.chr = GetParam()}, {.invincible = true}).outcome, "result");
  EXPECT_EQ(Played({.chr = GetParam(), .bossAttack = true}, {.invincible = true}).outcome,
            "bossresult");
}

INSTANTIATE_TEST_SUITE_P(Playtest, EveryHero, testing::Range(0, 6));

TEST(Playtest, AnIdlePlayerDiesOnHard) {
  const PlayReport report = Played({.mode = 2}, {.idle = true});
  EXPECT_EQ(report.outcome, "gameover");
  EXPECT_GT(report.hits, 0);
}

TEST(Playtest, OneSeedGivesOnePlay) {
  const PlayReport first = Played({.mode = 2}, {}, 7);
  EXPECT_NE(Played({.mode = 2}, {}, 8), first);
  // Another seed has been played in between, so this also fails if a play leaves something behind
  // that alters the next.
  EXPECT_EQ(Played({.mode = 2}, {}, 7), first);
}

TEST(Playtest, OneSeedGivesOneMonkey) {
  const auto first = Command("monkey --frames 3000 --seed 2");
  EXPECT_EQ(first.first, 0) << first.second;
  EXPECT_NE(Command("monkey --frames 3000 --seed 4"), first);
  EXPECT_EQ(Command("monkey --frames 3000 --seed 2"), first);
}

TEST(Playtest, TracePrintsWhatTheEnemyCreates) {
  const auto [status, output] = Command(
      "trace --enemy slime --ai 'def;1' --atk 'SprDir;250;1;0;1;0;20' --mode easy --pos -100,160 "
      "--dir 180 --speed 0 --seconds 3");
  EXPECT_EQ(status, 0);
  EXPECT_THAT(output, testing::StartsWith(R"({"frame": )"));
  // The speed 250 and the direction 20 come from --atk; the enemy's own are 0 and 180.
  EXPECT_THAT(output, HasSubstr(R"("atk": "", "x": -100, "y": 160, "dir": 20, "speed": 250})"));
}

TEST(Playtest, TraceSeesIntoTheFirstSpawnAndPastTheLastBosssStory) {
  const std::string trace = "trace --mode easy --pos 0,600 --dir 180 --speed 100 ";
  // With no seconds to run, the spawn of frame 0 must still be printed.
  EXPECT_THAT(Command(trace + "--enemy shead --ai 'shead;1;3' --seconds 0").second,
              testing::StartsWith(R"({"frame": 0, "kind": "enemy", "id": "sbody")"));

  const std::string boss = trace + "--enemy boss_omegasix --ai boss_omegasix --boss --seconds 20";
  const std::string fresh = Command(boss).second;
  EXPECT_THAT(fresh, HasSubstr(R"("kind": "bullet")"));
  EXPECT_NE(Command(boss + " --hp-rate 0.1").second, fresh);
}

// The play is the same with its sound, and so is the record from one run to the next.
TEST(Playtest, SoundRecordsTheMixAtGameTimeBesideTheEffects) {
  const ScratchFolder scratch;
  const std::string play = "play --stage 1 --mode easy --boss-attack --invincible";
  const auto silent = Command(play);
  ASSERT_EQ(silent.first, 0) << silent.second;
  const auto record = [&](const std::string& name) {
    // Equal to the silent run in status and text, so recording may neither alter the play nor
    // print anything more.
    EXPECT_EQ(Command(fmt::format("{} --sound '{}'", play, (scratch / name).string())), silent);
    return scratch.Read(name);
  };
  const std::string first = record("fight.wav");
  // Compared inside EXPECT_TRUE, so that a difference does not print two whole recordings.
  EXPECT_TRUE(record("again.wav") == first);
  const Record mix = ReadWav(scratch / "fight.wav");
  const Record effects = ReadWav(scratch / "fight.effects.wav");
  EXPECT_EQ(mix.samples.size(), effects.samples.size());
  // The key with its quotes, colon and space is 11 characters long, so stof starts at the number
  // and stops where it ends.
  const float seconds = std::stof(silent.second.substr(silent.second.find("\"seconds\": ") + 11));
  EXPECT_GT(mix.Seconds(), seconds);  // and the start-up before the play
  EXPECT_LT(mix.Seconds(), seconds + 10);
  EXPECT_GT(mix.Hear().integrated, -30);
  EXPECT_GT(effects.Hear().integrated, -40);
  EXPECT_THAT(Command(fmt::format("hear '{}'", (scratch / "fight.wav").string())).second,
              HasSubstr(R"({"seconds": )"));
}

TEST(Playtest, ABadArgumentOrALoggedErrorFailsWithOneLine) {
  const std::string trace = "trace --mode easy --pos 0,0 --dir 0 --speed 0 --seconds 1 ";
  // Some of these get past a simple parser: "nan" reads as a number, and -1 as an integer. The
  // complaints are matched letter for letter, "faild" included.
  const std::pair<std::string, std::string> cases[] = {
      {"play --stage 11 --mode easy", "--stage"},
      {"play --stage 1 --mode brutal", "--mode"},
      {"play --stage 1 --mode easy --seed -1", "--seed"},
      {"dance", "dance"},
      {trace + "--enemy slime --ai def --hp-rate nan", "--hp-rate"},
      {"tour --lang en --shots nowhere --size 640", "--size"},
      {trace + "--enemy nobody --ai def", "nobody"},
      {trace + "--enemy slime --ai nothing", "faild to create ai : nothing"},
      {"hear nowhere.wav", "nowhere.wav"},
      {"play --stage 1 --mode easy --sound /proc/fight.wav", "cannot write /proc/fight.wav"}};
  for (const auto& [arguments, complaint] : cases) {
    const auto [status, output] = Command(arguments);
    EXPECT_NE(status, 0) << arguments;
    EXPECT_THAT(output, HasSubstr(complaint));
    // The text holds both output streams, so one newline means that nothing else was printed on
    // either.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1);
  }
}

}  // namespace
}  // namespace lumenwick
