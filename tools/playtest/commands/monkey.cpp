/*
 * Drives the game with seeded random touches until the wanted number of frames has passed, then
 * has a menu bot find the start page, which shows that the game can still be led home. A hook
 * after every frame runs the watchdog and notes the pages and dialogs seen. The findings are
 * printed as one line of JSON before logged errors make the command fail, so the line is there for
 * a failed run too.
 */
#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include <set>

#include "app/system_root.h"
#include "playtest/commands/commands.h"
#include "playtest/menu_bot.h"
#include "playtest/watchdog.h"
#include "progress/save_data.h"
#include "ui/dialogs/dlg.h"
#include "ui/whereabouts.h"

namespace lumenwick {
namespace {

struct Arguments {
  int frames = 0;
  std::uint64_t seed = 1;
  std::filesystem::path dataFolder;
};

// Rich and strong, with every quest to claim, and at the last stage of the second loop.
void SetUpVeteran() {
  SaveData.unlocked_stage = LoopStage(1, kStageCount - 1);
  SaveData.latest_stage = kStageCount - 1;
  SaveData.gold = 100'000;
  SaveData.total_played = SaveData.total_cleared = 60;
  SaveData.total_kill = SaveData.total_item = SaveData.total_xp = 200'000;
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    SaveData.chrlv[chrid] = 300;
    SaveData.chrcleared[chrid] = 10;
  }
}

void Run(const Arguments& args) {
  Harness game({.seed = args.seed, .dataFolder = args.dataFolder});
  // A profile kept in the data folder may already hold plays, and is then left as it is, whatever
  // the seed.
  const bool fresh = SaveData.signin_mode == 0 && SaveData.total_played == 0;
  if (fresh && args.seed % 2 == 0) SetUpVeteran();

  Watchdog watchdog(game);
  std::set<std::string> visited;
  game.afterFrame = [&] {
    // Comes before the return below, so that frames of the start-up are watched too, though there
    // is no page to note yet.
    watchdog.Check();
    if (SystemRoot::IsStartingUp()) return;
    visited.insert(SystemRoot::instance->cur_page);
    for (const UIDlg* dialog : OpenDialogs()) visited.insert(dialog->name);
  };
  for (Monkey monkey(game, args.seed); game.frame() < args.frames;) monkey.Romp(args.frames);
  MenuBot(game).GoHome();

  // The set is copied to a vector because fmt prints a vector in square brackets, as JSON wants,
  // but a set in braces.
  fmt::print(R"({{"frames": {}, "plays": {}, "gold": {}, "visited": {}}})"
             "\n",
             game.frame(), SaveData.total_played.Get(), SaveData.gold.Get(),
             std::vector(visited.begin(), visited.end()));
  RequireNoErrors(game);
}

}  // namespace

void AddMonkeyCommand(CLI::App& app) {
  // Shared with the callback, since the parser fills the fields and runs the command after this
  // function has returned.
  const auto args = std::make_shared<Arguments>();
  CLI::App& monkey = *app.add_subcommand(
      "monkey", "Touches at random, then finds the start page; even seeds begin as a veteran");
  monkey.add_option("--frames", args->frames, "For how long")
      ->required()
      ->check(CLI::Range(0, 1'000'000'000));
  AddSeedOption(monkey, args->seed);
  monkey.add_option("--data-dir", args->dataFolder, "A profile that outlasts the run")
      ->type_name("DIR");
  monkey.callback([args] { Run(*args); });
}

}  // namespace lumenwick
