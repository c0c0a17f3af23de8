/*
 * Walks through the whole game in one language and writes a picture of each page and dialog it
 * visits. Tour sets up a profile and rival scores, then steers the menus with a MenuBot and the
 * fights with PlayOut, all on one harness. The stops share that game's progress, so their order
 * matters: plays leave records for later pages, and the ending relies on the stage chosen for the
 * game over. Texts that do not fit are gathered all along and fail the run at its end, after the
 * pictures are written.
 */
#include <set>

#include "platform/services_file.h"
#include "platform/window.h"
#include "playtest/balance.h"
#include "playtest/commands/commands.h"
#include "playtest/menu_bot.h"
#include "playtest/on_screen.h"
#include "playtest/play_report.h"
#include "playtest/story_reader.h"
#include "progress/save_data.h"
#include "services/gpgs_util.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// Stages and modes count from 0 here, so this is the second stage, and normal is 1 because easy is
// 0.
constexpr int kShownStage = 1;
constexpr int kLastStage = kStageCount - 1;
constexpr int kNormal = 1;
constexpr int kHard = 2;
constexpr int kFramesPerProofreading = 15;

struct Arguments {
  std::string language;
  std::filesystem::path shots;
  std::vector<int> size{640, 960};
  bool draw = false;
};

// A player who has come to the last stage, and has claimed and bought nothing yet.
void SetUpProfile() {
  // This also gives SeeQuests a quest to claim: it presses the button for the unlocked stage.
  SaveData.unlocked_stage = kLastStage;
  SaveData.latest_stage = kShownStage;
  SaveData.latest_mode = kNormal;
  SaveData.gold = 23'480;
  SaveData.chrlv[0] = kTunedLevels[kShownStage + 1];
  SaveData.chrcleared[0] = SaveData.total_cleared = 12;
  SaveData.total_played = 17;
  SaveData.total_kill = 3'150;
  SaveData.total_item = 21'900;
  SaveData.total_xp = 86'400;
}

void AddRivals(const std::filesystem::path& services) {
  std::int64_t score = 1'284'350;
  for (const char* name : {"Maren", "Tobias", "Wren", "Isolde", "Pip", "Corin", "Hazel", "Odo"}) {
    ServicesFile rival(services, name, {});
    rival.AddPlayer();
    // The scores go to the board of the stage and mode that the profile starts on, which is where
    // SeeStage plays.
    rival.KeepIfBest({GPGSUtil::lbid(kShownStage, kNormal)}, score);
    // Six tenths of the score before, cut down to a multiple of ten: 1284350 * 6 is 7706100, / 100
    // is 77061, * 10 is 770610. The next is 462360. Dividing before the last step is what keeps
    // the final digit 0.
    score = score * 6 / 100 * 10;
  }
}

// The hooks given to the harness hold `this`, so a Tour must stay where it was built. The harness
// is declared before the menu bot, which is built on it.
class Tour {
 public:
  explicit Tour(const Arguments& args)
      : _shots(args.shots),
        _game({.screen = {static_cast<float>(args.size[0]), static_cast<float>(args.size[1])},
               .language = args.language,
               .pictures = true,
               .timeFrames = args.draw}),
        _draw(args.draw) {
    SetUpProfile();
    if (args.draw) {
      _game.frameWatch().onSlowFrame = [this](const FrameWatch::Frame& frame) {
        fmt::print(stderr, "slow frame {:.0f} ms on {}, frame {}\n", frame.ms, frame.screen,
                   _game.frame());
      };
    }
    AddRivals(_game.device.dataFolder / "services.db");
    _game.afterFrame = [this] {
      // Catches texts that come and go between two pictures. Shoot proofreads as well, whatever
      // the frame.
      if (_game.frame() % kFramesPerProofreading == 0) Proofread();
    };
  }

  void Run() {
    SeeLoading();
    SeeQuests();
    SeeOptions();
    SeeStage();
    SeeBossAttack();
    SeeDock();
    SeeGameOver();
    SeeEnding();
    // Logged errors are reported ahead of misfits, as they may be the reason for them.
    RequireNoErrors(_game);
    if (_draw) fmt::print("{}\n", _game.frameWatch().Json());
    if (_misfits.empty()) return;
    throw FatalError("{} text(s) cut or short of a glyph, the first: {:?}", _misfits.size(),
                     *_misfits.begin());
  }

 private:
  void SeeLoading() {
    AwaitNode("cover_signin");
    Shoot("loading");
    _menu.GoHome();
  }

  void SeeQuests() {
    _menu.Press("menu_quest");
    Shoot("quest");
    // Claims one quest by hand to bring up the reward dialog. The other quests are claimed by the
    // bot once the picture is taken.
    _menu.Press("claim_unlocked_stage");
    Shoot("questreward");
    _menu.GoHome();
    _menu.ClaimQuests();
  }

  void SeeOptions() {
    _menu.Press("menu_option");
    Shoot("option");
    _menu.Press("license_title");
    Shoot("license");
    _menu.Back();
    _menu.Press("helptitle");
    _menu.Press("help_controls");
    Shoot("help");
    _menu.GoHome();
    // Going back from the start page itself is what opens the message dialog.
    _menu.Back();
    Shoot("msg");
    _menu.GoHome();
  }

  void SeeStage() {
    constexpr float kIntoTheFight = 20;  // seconds
    Start("menu_start");
    _menu.AwaitUI("tutorial");
    Shoot("tutorial");
    // PlayUntil does not stop while the tutorial is open, so this also plays through it.
    PlayUntil([] { return SystemRoot::IsShown("warning"); });
    Shoot("warning");
    const float warned = SystemRoot::time();
    PlayUntil([&] { return SystemRoot::time() > warned + kIntoTheFight; });
    // No wait: Shoot steps the game without a bot to steer the hero, and the picture is to show
    // the fight as it was left.
    Shoot("game", 0);
    _menu.Press("icon_pause");
    Shoot("pause");
    // The play has to run again before SeeResult can play it to its end.
    _menu.Press("pause_resume");
    SeeResult("result");
  }

  void SeeBossAttack() {
    Start("menu_bossattack");
    SeeResult("bossresult");
  }

  void SeeResult(std::string_view name) {
    // A moment that never comes: the play stops when it is over.
    PlayUntil([] { return false; });
    AwaitNode("result_continue");
    Shoot(name);
    _menu.GoHome();
  }

  // After the plays, which have left records to show.
  void SeeDock() {
    Shoot("start");
    // One name serves for the button, the dialog and the picture's file.
    for (const std::string name :
         {"chrskin", "itemskin", "bulletskin", "leaderboard", "achievements"}) {
      _menu.Press("menu_" + name);
      _menu.AwaitUI(name);
      Shoot(name);
      _menu.GoHome();
    }
  }

  void SeeGameOver() {
    _menu.ChooseStage(kLastStage);
    _menu.ChooseMode(kHard);
    Start("menu_start");
    // Idle and not invincible, on the last stage at hard, so that the hero falls.
    PlayOut(_game, {.idle = true});
    AwaitNode("gameover_restart");
    Shoot("gameover");
    _menu.GoHome();
  }

  void SeeEnding() {
    // Raises the hero to the level in the last stage's entry. The stage itself is not chosen here:
    // it is still the one from SeeGameOver.
    SaveData.chrlv[0] = kTunedLevels[kLastStage];
    _menu.ChooseMode(kNormal);
    Start("menu_start");
    PlayUntil(IsStoryOpen);
    AwaitNode("story_finger");
    Shoot("story");
    PlayUntil([] { return false; });
    _menu.Press("result_continue");
    _menu.AwaitPage("ending");
    AwaitNode("story_finger");
    Shoot("ending");
    _menu.GoHome();
  }

  void Start(std::string_view button) {
    _menu.Press(button);
    _menu.AwaitPage("game");
  }

  void PlayUntil(const std::function<bool()>& moment) {
    // The hero cannot fall, so the moment is reached whatever the bot's luck. A moment that comes
    // under an open tutorial is passed over until that has closed.
    PlayOut(_game, {.invincible = true, .until = [&] { return moment() && !IsTutorialOpen(); }});
  }

  void AwaitNode(std::string_view name) {
    _menu.Await(name, [name] { return FindOnScreen(name); });
  }

  // The wait lets what pops in come to rest.
  void Shoot(std::string_view name, float wait = 0.7f) {
    _game.StepSeconds(wait);
    // The name may be that of a page or of a dialog; either will do. Awaiting it after the pause
    // keeps a picture of the wrong screen from being written under this name.
    _menu.Await(name, [&] { return SystemRoot::IsCurrentPage(name) || SystemRoot::IsShown(name); });
    Proofread();
    _game.Screenshot(_shots / fmt::format("{}.png", name));
  }

  void Proofread() {
    // A set, since the same text is met in many proofreadings: the count in Run is of different
    // texts, and its "first" is the first in sorted order.
    for (std::string& text : Misfits()) _misfits.insert(std::move(text));
  }

  std::filesystem::path _shots;
  Harness _game;
  bool _draw;
  MenuBot _menu{_game};
  std::set<std::string> _misfits;
};

}  // namespace

void AddTourCommand(CLI::App& app) {
  const auto args = std::make_shared<Arguments>();
  CLI::App& tour = *app.add_subcommand("tour", "Writes a picture of every page and dialog");
  tour.add_option("--lang", args->language, "The language")
      ->required()
      ->check(CLI::IsMember({"en", "ko", "ja"}));
  tour.add_option("--shots", args->shots, "Where the pictures go")->required()->type_name("DIR");
  tour.add_option("--size", args->size, "The screen's size")
      ->option_text("WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(Window::kLeastSide, Window::kGreatestSide));
  tour.add_flag("--draw", args->draw, "Draws every frame, and tells of the slowest");
  tour.callback([args] { Tour(*args).Run(); });
}

}  // namespace lumenwick
