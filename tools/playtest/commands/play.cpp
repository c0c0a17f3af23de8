/*
 * Plays one stage with a bot and prints the result as one line of JSON. The parser fills a shared
 * Arguments, and the callback hands it to Play, which sets up the harness, starts the stage, plays
 * it out and prints. Numbers stay as the player counts them until StartPlay, where the stage, loop
 * and level each lose one. Logged errors and an unexpected outcome are raised after the printing,
 * so the report is there either way.
 */
#include "playtest/balance.h"
#include "playtest/commands/commands.h"
#include "playtest/play_report.h"
#include "progress/save_data.h"
#include "progress/user_data.h"

namespace lumenwick {
namespace {

// The stage, the loop and the level count from 1, as the player sees them.
struct Arguments {
  int stage = 1;
  int mode = 0;
  int chr = 0;
  int loop = 1;
  // Without a value, Play takes the level from the stage's entry in kTunedLevels.
  std::optional<int> level;
  bool bossAttack = false;
  std::string bot = "dodge";
  bool invincible = false;
  bool flawless = false;
  std::uint64_t seed = 1;
  std::string shots;
  std::string sound;
  std::optional<std::string> expected;
};

void Play(const Arguments& args, SoundOption& sound) {
  // Still counted from 1: `--stage 3` reads entry 2 of the table, and the level found is lowered
  // by one for StartPlay but printed as it is.
  const int level = args.level.value_or(kTunedLevels[args.stage - 1]);
  Harness game({.seed = args.seed, .pictures = !args.shots.empty(), .audio = sound.audio()});
  // The recording is attached before the stage starts, so that it can take in the play from its
  // beginning.
  sound.Follow(game);
  game.StartPlay({.stage = args.stage - 1,
                  .mode = args.mode,
                  .chr = args.chr,
                  .loop = args.loop - 1,
                  .level = level - 1,
                  .bossAttack = args.bossAttack});
  // Two different protections: this one is set in the game's own state for `--flawless`, while
  // `--invincible` goes to PlayOut as an option.
  UserData.invincible = args.flawless;
  const PlayReport report = PlayOut(
      game, {.idle = args.bot == "idle", .invincible = args.invincible, .shots = args.shots});
  fmt::print(
      R"({{"outcome": "{}", "seconds": {:.1f}, "boss_seconds": {:.1f}, "score": {}, "kills": {}, )"
      R"("coins": {}, "hits": {}, "peak_bullets": {}, "wave_seconds": {:.1f}, )"
      R"("longest_lull": {:.1f}, "max_counter": {}, "level": {}}})"
      "\n",
      report.outcome, report.seconds, report.bossSeconds, report.score, report.kills, report.coins,
      report.hits, report.peakBullets, report.waveSeconds, report.longestLull, report.maxCounter,
      level);
  // Checked before the outcome, so that a run with both troubles reports the logged error.
  RequireNoErrors(game);
  if (args.expected && report.outcome != *args.expected) {
    throw FatalError("the outcome is {}, not {}", report.outcome, *args.expected);
  }
}

}  // namespace

void AddPlayCommand(CLI::App& app) {
  const auto args = std::make_shared<Arguments>();
  CLI::App& play = *app.add_subcommand("play", "Plays one stage and prints how it went");
  play.add_option("--stage", args->stage, "The stage")
      ->required()
      ->check(CLI::Range(1, kStageCount));
  AddModeOption(play, args->mode);
  play.add_option("--chr", args->chr, "The hero")->check(CLI::Range(0, kChrCount - 1));
  // The game counts loops from 0, so its last loop is one higher here. The level below is treated
  // alike.
  play.add_option("--loop", args->loop, "The loop")->check(CLI::Range(1, Records::kLastLoop + 1));
  play.add_option("--level", args->level,
                  "The hero's level; by default what the stage is tuned for")
      ->check(CLI::Range(1, Records::kLastLevel + 1));
  play.add_flag("--boss-attack", args->bossAttack, "The boss alone, against the clock");
  play.add_option("--bot", args->bot, "Who plays")
      ->check(CLI::IsMember({"dodge", "idle"}))
      ->capture_default_str();
  play.add_flag("--invincible", args->invincible, "Hits count, but take no hit points");
  play.add_flag("--flawless", args->flawless, "Hits do nothing: the coin counter never breaks");
  AddSeedOption(play, args->seed);
  play.add_option("--shots", args->shots, "Writes a picture every five seconds")->type_name("DIR");
  AddSoundOption(play, args->sound);
  play.add_option("--expect", args->expected, "Fails on any other outcome")->type_name("OUTCOME");
  play.callback([args] {
    // Made outside Play so that it outlives the harness that uses its audio. Finish comes once
    // that harness is gone, and is skipped when Play throws.
    SoundOption sound(args->sound);
    Play(*args, sound);
    sound.Finish();
  });
}

}  // namespace lumenwick
