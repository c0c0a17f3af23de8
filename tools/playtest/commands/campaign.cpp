/*
 * Plays the whole game through its menus, as a player who retries, buys armour or goes back a
 * stage after losing. Run repeats Advance until the ending or the limit on plays; Advance makes
 * visits, and a visit makes one or more plays. Progress is read from the global SaveData, which
 * the game changes as it is played. A summary in JSON goes to standard output, and getting stuck
 * throws.
 */
#include "app/system_root.h"
#include "data/chr_skin_table.h"
#include "playtest/commands/commands.h"
#include "playtest/menu_bot.h"
#include "playtest/play_report.h"
#include "progress/save_data.h"

namespace lumenwick {
namespace {

// Plays lost in one visit before the player leaves: with 2, the first try and one restart.
constexpr int kDeathsBeforeTraining = 2;

struct Arguments {
  int mode = 0;
  int mostPlays = 200;
  bool verbose = false;
  bool draw = false;
  std::uint64_t seed = 1;
  std::string sound;
};

// One player and the first hero, from the first start to the ending.
class Campaign {
 public:
  Campaign(const Arguments& args, SoundOption& sound)
      : _args(args),
        _game({.seed = args.seed,
               .pictures = args.draw,
               .timeFrames = args.draw,
               .audio = sound.audio()}) {
    sound.Follow(_game);
  }

  void Run() {
    _menu.GoHome();
    _menu.ChooseMode(_args.mode);
    while (!_ending && _plays < _args.mostPlays) Advance();
    // Printed before the checks below, so a campaign that fails still leaves its figures.
    fmt::print(R"({{"ending": {}, "plays": {}, "level": {}, "deaths": {}}})"
               "\n",
               _ending, _plays, Level(), SaveData.total_gameover.Get());
    if (_args.draw) fmt::print("{}\n", _game.frameWatch().Json());
    RequireNoErrors(_game);
    if (!_ending) throw FatalError("stuck at stage {}", SaveData.unlocked_stage + 1);
  }

 private:
  // The saved level counts from 0, the shown one from 1.
  static int Level() { return SaveData.chrlv[0] + 1; }

  // A death earns nothing, so a player who keeps dying looks for better armour, and failing that
  // goes back a stage to grow.
  void Advance() {
    int stage = SaveData.unlocked_stage;
    // Suppose stage index 3 is lost. If armour was bought, 3 is tried again; if not, 2 is. A
    // cleared stage ends the loop, and the next Advance starts from the newest unlocked stage
    // again. Index 0 is repeated, as there is nothing before it.
    while (!Visit(stage) && _plays < _args.mostPlays) {
      if (!BuyArmour() && stage > 0) --stage;
    }
  }

  // The skin with the most hit points that the gold will buy, unless it is worn already.
  bool BuyArmour() {
    const ChrSkinTableData* const worn = ChrSkinTable.Get(SaveData.chrskin(0));
    const ChrSkinTableData* best = worn;
    for (const ChrSkinTableData* skin : ChrSkinTable.ChrSkinList(0)) {
      // Only strictly more hit points replace the best so far, so of two equal skins the earlier
      // stays, and the worn one is never swapped for its equal.
      if (skin->_price <= SaveData.gold && skin->_hpmaxbonus > best->_hpmaxbonus) best = skin;
    }
    if (best != worn) _menu.BuySkin(best->_id);
    return best != worn;
  }

  // From the start page and back to it. True when the stage was cleared.
  bool Visit(int stage) {
    _menu.ClaimQuests();
    _menu.ChooseStage(stage);
    _menu.Press("menu_start");
    _menu.AwaitPage("game");
    bool cleared = Play(stage);
    for (int deaths = 1; !cleared && deaths < kDeathsBeforeTraining; ++deaths) {
      _menu.Press("gameover_restart");
      cleared = Play(stage);
    }
    if (cleared) _menu.Press("result_continue");
    // The current page can be trusted only once the change is over, and it must be asked for
    // before GoHome leaves it.
    _menu.Await("the next page", [] { return !SystemRoot::IsChangingPage(); });
    _ending = SystemRoot::IsCurrentPage("ending");
    _menu.GoHome();
    return cleared;
  }

  bool Play(int stage) {
    // Taken before the play, which may raise it.
    const int level = Level();
    const PlayReport report = PlayOut(_game);
    ++_plays;
    if (_args.verbose) {
      fmt::print(stderr, "stage {} at level {}: {} after {:.0f} s (boss {:.0f} s), {} hits\n",
                 stage + 1, level, report.outcome, report.seconds, report.bossSeconds, report.hits);
    }
    // A play that never ends is a fault of the stage, not a loss, so it stops the campaign. Any
    // outcome other than result counts as a death.
    if (report.outcome == "timeout") throw FatalError("stage {} does not end", stage + 1);
    return report.outcome == "result";
  }

  const Arguments& _args;
  Harness _game;
  MenuBot _menu{_game};
  int _plays = 0;
  bool _ending = false;
};

}  // namespace

void AddCampaignCommand(CLI::App& app) {
  // The callback runs during parsing, after this function has returned, so it shares ownership of
  // the arguments.
  const auto args = std::make_shared<Arguments>();
  CLI::App& campaign =
      *app.add_subcommand("campaign", "Plays from a fresh profile through the menus to the ending");
  AddModeOption(campaign, args->mode);
  AddSeedOption(campaign, args->seed);
  campaign.add_option("--give-up", args->mostPlays, "Fails after about so many plays")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  campaign.add_flag("--verbose", args->verbose, "Tells of every play on standard error");
  campaign.add_flag("--draw", args->draw,
                    "Also draws every frame off the screen, and tells of the slowest");
  AddSoundOption(campaign, args->sound);
  campaign.callback([args] {
    // The recorder must exist before the game that plays through it. The campaign is a temporary,
    // gone at the end of its line, so the game is over before Finish. If Run throws, Finish is not
    // reached.
    SoundOption sound(args->sound);
    Campaign(*args, sound).Run();
    sound.Finish();
  });
}

}  // namespace lumenwick
