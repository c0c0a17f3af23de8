/*
 * Turns events of the game into calls on the game services client. Init announces the boards and
 * achievements, and a successful sign-in loads the state of the achievements, without which none
 * is reported. After that, the checks compare progress with tables of milestones, and scores and
 * times go to the board of their stage and mode. The static functions reach the client through the
 * one instance, which must exist before they are called.
 */
#include "services/gpgs_util.h"

#include <utility>

#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/system_root.h"
#include "app/ui_fade.h"
#include "app/util.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "services/achievements.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// Reached when the value is at least `least`.
struct Milestone {
  int least;
  std::string_view achievement;
};

// Levels count from 0, so a stored 9 is the tenth level.
constexpr Milestone kLevels[] = {
    {9, "level10"}, {19, "level20"}, {29, "level30"}, {39, "level40"}, {49, "level50"}};

// These go by how many heroes are unlocked, not by which: a count of 3 completes the first two
// rows.
constexpr Milestone kHeroCounts[] = {{2, "unlockwizard"},
                                     {3, "unlockarcher"},
                                     {4, "unlocksorcerer"},
                                     {5, "unlockwarrior"},
                                     {6, "unlockninja"}};

// Counted from 0 and on through the loops: 19 completes the first four rows, and 29 all five.
constexpr Milestone kLoopStages[] = {{0, "stage1clear"},
                                     {4, "stage5clear"},
                                     {9, "stage10clear"},
                                     {19, "2ndloopclear"},
                                     {29, "3rdloopclear"}};

// Indexed by the mode, so the order must be that of the modes.
constexpr std::array<std::string_view, kModeCount> kModeClears{"easyclear", "normalclear",
                                                               "hardclear"};

void Complete(std::string_view shortName) {
  GPGSUtil::CompleteAchievement(AchievementId(shortName));
}

// Goes through every row instead of stopping at the highest, so a milestone passed while the list
// was not yet loaded is caught up at a later check.
void CompleteReached(std::span<const Milestone> milestones, int value) {
  for (const auto& [least, achievement] : milestones) {
    if (value >= least) Complete(achievement);
  }
}

// The flag is cleared first and then only raised, so a refusal that arrives late cannot wipe out a
// confirmation.
void Post(std::string board, std::int64_t value) {
  GPGSUtil::lbposted = false;
  GPGSUtil::client().ReportScore(std::move(board), value,
                                 [](bool confirmed) { GPGSUtil::lbposted |= confirmed; });
}

// A page change would close the box before anyone had read it.
Routine TellOfFailedSignIn() {
  while (SystemRoot::IsChangingPage()) co_await NextFrame();
  Util::ShowMsgDlg(ResourceMgr.LocalText("signinfailed"));
}

}  // namespace

GPGSUtil::GPGSUtil(GameServices& client) : _client(client) {
  _instance = this;
  lbposted = false;
}

// Builds the ids with the same functions that posting and completing use, so the two cannot drift
// apart.
void GPGSUtil::Init() {
  GameServices::Catalogue catalogue;
  for (int stage = 0; stage < kStageCount; ++stage) {
    for (int mode = 0; mode < kModeCount; ++mode) {
      catalogue.boards.push_back({lbid(stage, mode)});
      catalogue.boards.push_back({lbid2(stage, mode), /*lowestWins=*/true});
    }
  }
  for (const std::string_view name : kAchievements) {
    catalogue.achievements.push_back(AchievementId(name));
  }
  client().Activate(std::move(catalogue));
}

void GPGSUtil::SignIn(std::function<void()> callback) {
  if (IsSignedIn()) {
    if (_instance->actionsignin) _instance->actionsignin();
    return;
  }
  // The shade stays until cbSignIn lifts it or a page change takes it over.
  UIFade::instance->Shadow();
  _instance->actionsignin = std::move(callback);
  // A count and not a flag, so that with two requests under way the first answer does not end
  // IsSigningIn.
  ++_instance->_signInsUnderWay;
  client().SignIn([](bool result) { _instance->cbSignIn(result); });
}

void GPGSUtil::cbSignIn(bool result) {
  --_signInsUnderWay;

  // A page change has taken the shade over for its fade, and lifts it itself.
  if (!SystemRoot::IsChangingPage()) UIFade::instance->UnBlock();

  // Emptied before it runs, so it runs at most once, and a failed sign-in drops it. The callback
  // may itself set a new one.
  const std::function<void()> callback = std::exchange(actionsignin, {});
  if (result) {
    SaveData.signin_mode = kSignInAtStart;
    // The list is only requested here, so the callback can run before it has arrived.
    LoadAchievements();
    if (callback) callback();
  } else {
    SystemRoot::instance->StartRoutine(TellOfFailedSignIn());
  }
}

void GPGSUtil::SignOut() {
  // Stored even when nobody is signed in, so that declining is remembered too.
  SaveData.signin_mode = kSignInDeclined;
  if (IsSignedIn()) client().SignOut();
  Screens::instance->ForceOffGPGSUI();
}

void GPGSUtil::LoadAchievements() {
  _client.LoadAchievements(std::bind_front(&GPGSUtil::HandleAchievementsLoaded, this));
}

void GPGSUtil::HandleAchievementsLoaded(
    const std::vector<GameServices::Achievement>& achievements) {
  _mapachievements.clear();
  for (const auto& [id, completed] : achievements) _mapachievements[id] = completed;
  _achievementsinitialized = true;
}

void GPGSUtil::CompleteAchievement(std::string_view id) {
  if (!_instance->_achievementsinitialized) return;
  // An id the service did not list is ignored. The map keeps its loaded state, so an achievement
  // completed since then is reported again at each check until the next load.
  const bool* completed = Lookup(_instance->_mapachievements, id);
  if (completed && !*completed) client().ReportAchievement(std::string(id));
}

void GPGSUtil::CheckAchievements() {
  // One hero at the level is enough, as each is checked by itself.
  for (int chrid = 0; chrid < kChrCount; ++chrid) CompleteReached(kLevels, SaveData.chrlv[chrid]);
  CompleteReached(kHeroCounts, Quest.unlocked_chr());
}

void GPGSUtil::CheckStageAchievements(int loopstage, int mode) {
  CompleteReached(kLoopStages, loopstage);
  Complete(kModeClears.at(mode));
  // Compares the health at this moment with the full amount, so the game page must still exist and
  // the player must be as the stage left it.
  const PlayerObj& player = UIPageGame::instance->_playerobj;
  if (player._curhp == player._hpmax) Complete("untouchable");
}

std::string GPGSUtil::lbid(int stage, int mode) {
  return Format(build::kScoreBoardId, stage, mode);
}

std::string GPGSUtil::lbid2(int stage, int mode) {
  return Format(build::kTimeBoardId, stage, mode);
}

void GPGSUtil::PostScore(std::int64_t score, int stage, int mode) {
  Post(lbid(stage, mode), score);
}

void GPGSUtil::PostTime(float time, int stage, int mode) {
  // The fraction beyond hundredths is cut off: 83.456 seconds is posted as 8345.
  Post(lbid2(stage, mode), FloorToInt(time * 100));
}

void GPGSUtil::ShowLeaderboard(int stage, int mode, bool bosstime) {
  Screens::instance->ShowLeaderboard(stage, mode, bosstime);
}

void GPGSUtil::ShowAchievements() { SystemRoot::ShowUI("achievements"); }

}  // namespace lumenwick
