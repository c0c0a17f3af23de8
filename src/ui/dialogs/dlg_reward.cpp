/*
 * Lays out the result board and plays its counting, to which a subclass adds ranks, posts and
 * button actions. Init stores the reward in one go and keeps the old values only as starting
 * points, so the animation that follows writes nothing to the store and can be cut short without
 * loss. AniProc then runs the counts in a fixed order: the play's xp and gold, the xp bonus, and
 * last the levels with the gold total. The buttons come after the counts.
 */
#include "ui/dialogs/dlg_reward.h"

#include "app/format.h"
#include "app/game_time.h"
#include "app/resource_mgr.h"
#include "app/sound_mgr.h"
#include "app/util.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/dialogs/result_pieces.h"
#include "ui/hero_picture.h"
#include "ui/pages/page_start.h"
#include "ui/widgets/exp_bar.h"
#include "ui/widgets/share_button.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr std::string_view kCountSound = "count";

// Each takes a second that cannot be skipped, and a cloud save may bring thousands of them.
constexpr int kMostLevelsCounted = 100;

}  // namespace

UIDlgReward::UIDlgReward(std::string uiname, std::string_view titleid, std::string_view totalFormat)
    : UIDlg(std::move(uiname), {}), _totalFormat(totalFormat) {
  Shade(*this).color = theme::kShade.WithAlpha(0.9f);
  Node& board = PopIn(*this, {0, 26});
  Sunburst(board, {0, 380}, 760);
  Image& panel = Panel(board, {}, {600, 800});
  Ribbon(panel, Localized(titleid));
  _stage = &Text(panel, {0, 332}, {400, 32}, "", kLine.In(theme::kPaleGold));
  _ranks = &Place(panel, {0, 174});
  LayOutXp(panel);
  LayOutHero(Card(panel, {0, -174}, {520, 116}));
  LayOutGold(Inset(panel, {0, -300}, {520, 112}));
  LayOutButtons();
}

void UIDlgReward::LayOutXp(Node& panel) {
  Text(panel, {-102, 12}, {280, 32}, Localized("result_clearxp"), kLine.Left());
  _clearxp = &Text<UIAniNum>(panel, {142, 12}, {200, 32}, kXpLine);

  _xpbonusroot = &Place(panel, {0, -24});
  _xptext = &Text(*_xpbonusroot, {-102, 0}, {280, 32}, "", kLine.Left());
  _xpbonus = &Text<UIAniNum>(*_xpbonusroot, {142, 0}, {200, 32}, kXpLine);

  Picture(panel, {0, -49}, "white", {484, 2}).color = theme::kGold.WithAlpha(0.4f);
  Text(panel, {-142, -80}, {200, 40}, Localized("result_totalxp"), theme::kHeading.Left());
  _totalxp =
      &Text(panel, {102, -80}, {280, 50}, "", theme::kNumber.Sized(38).In(theme::kLeaf).Right());
}

void UIDlgReward::LayOutHero(Node& card) {
  constexpr Vec2 kHero{-190, 0};
  _lvup = &Place(card, {});
  Sunburst(*_lvup, kHero, 150);
  Stamp(*_lvup, {136, 22}, "result_levelup");
  _chrspr = &Place<Image>(card, kHero);
  _level = &Text(card, {-48, 20}, {160, 44}, "", theme::kNumber.Sized(34).Left());
  _expbar = &Place<UIExpBar>(card, {50, -24}, Vec2{360, 32});
}

void UIDlgReward::LayOutGold(Node& well) {
  Icon(well, {-224, 24}, "icon_coin", 38);
  _stagegold = &Text<UIAniNum>(well, {-136, 24}, {124, 32}, kLine.Left());
  _goldbonus = &Text<UIAniNum>(well, {8, 24}, {164, 32}, theme::kNote);
  _totalstagegold = &Text(well, {167, 24}, {150, 40}, "", theme::kHeading.Right());
  Picture(well, {}, "white", {484, 2}).color = theme::kGold.WithAlpha(0.2f);
  Text(well, {-142, -25}, {200, 32}, Localized("result_gold"), kLine.Left());
  _totalgold =
      &Text<UIAniNum>(well, {102, -25}, {280, 40}, theme::kNumber.In(theme::kPaleGold).Right());
}

void UIDlgReward::LayOutButtons() {
  _sharess = &Place<ShareButton>(*this, {-232, -406}, 124, [this] { OnClickShare(); });
  _close = &PopIn(*this, {0, -420});
  TextButton(
      *_close, {}, {280, 88}, Localized("result_continue"), [this] { OnClickClose(); },
      theme::kGoldButton);
  _leaderboard = &PopIn(*this, {226, -420});
  IconButton(*_leaderboard, {}, "icon_trophy", [this] { OnClickLeaderboard(); });
}

// An invincible play or a test stage stays off the boards.
bool UIDlgReward::MayPost() { return !UserData.invincible && !UIPageStart::teststage; }

void UIDlgReward::OnClickBack() {
  SystemRoot::EscapeTime();
  OnClickClose();
}

// A dialog that goes away in mid-count may never reach the StopSound at the end of that count.
void UIDlgReward::OnDisable() { SoundMgr::StopSound(kCountSound); }

// Every write to the store is here, so that one frame's transaction holds all of them.
void UIDlgReward::Init() {
  SystemRoot::LockEscape();
  // Grant below may change both, and the bar has to start from the values before it.
  prevlv = SaveData.chrlv[UserData.chrid];
  prevxp = SaveData.chrexp[UserData.chrid];
  // Has to come before Grant too, because it shows the stored gold as the old balance.
  ResetWidgets();
  _reward = Settle();
  _reward.Grant();
  StartRoutine(AniProc());
}

void UIDlgReward::ResetWidgets() {
  for (Node* later : {_close, _leaderboard, _xpbonusroot, _lvup}) later->SetActive(false);
  _sharess->SetActive(false);
  for (UIAniNum* count : {_clearxp, _xpbonus, _stagegold, _goldbonus}) count->Init(_duration, 0);

  _stage->SetText(Format(ResourceMgr.LocalText("result_stage"),
                         Util::StageTextFormat(UserData.loopstage()),
                         Util::_modetext[UserData.stagemode]));
  _totalxp->SetText("+0xp");
  _totalstagegold->SetText("0");
  _totalgold->Init(_duration, SaveData.gold);
  _totalgold->SetText(Format("{0:n0}", SaveData.gold));

  _chrspr->sprite = HeroSprite(UIPageGame::Skin());
  _chrspr->SetNativeSize();
  UpdateLvXp(prevlv, prevxp);
}

Routine UIDlgReward::AniProc() {
  co_await WaitForGameTime(_interval);
  co_await CountPlay();
  // A bonus below 1 percent leaves its line hidden.
  if (_reward.xpbonus >= 1) co_await CountBonus();
  co_await WaitForGameTime(_interval);
  co_await CountLevelsAndGold();

  // The picture is taken before the buttons appear, so they are not in it.
  co_await SystemRoot::instance->StartRoutine(ShareImage::SaveScreenShotProc());
  _close->SetActive(true);
  _sharess->ShowLastScreenShot();
  SystemRoot::EscapeTime(0);

  while (!GPGSUtil::lbposted) co_await NextFrame();
  // Comes last, so that a slow post holds back this button and not the way out.
  _leaderboard->SetActive(true);
}

Routine UIDlgReward::CountPlay() {
  SoundMgr::PlaySound(kCountSound, true);
  _clearxp->Set("+{0}xp", _reward.clearxp);
  _stagegold->SetText("0");  // which stays when no coin was collected
  _stagegold->Set("{0:n0}", UserData.stagegold);
  _goldbonus->Set("BONUS +{0}%", _reward.goldbonus);
  OnCountBegins();
  // Reading the state before writing the total gives one last pass with the counts at rest, so the
  // total ends on the final sum.
  for (bool counting = true; counting;) {
    counting = _clearxp->IsAnimating() || AreRanksCounting();
    UpdateTotalXp(0);
    co_await NextFrame();
  }
  _totalstagegold->SetText(Format("+{0:n0}", _reward.gold));
  OnCountEnds();
  SoundMgr::StopSound(kCountSound);
}

Routine UIDlgReward::CountBonus() {
  _xptext->SetText(Format("XP BONUS +{0}%", _reward.xpbonus));
  _xpbonusroot->SetActive(true);
  co_await WaitForGameTime(_interval);
  SoundMgr::PlaySound(kCountSound, true);
  // CountPlay has ended, so ShownBaseXp is the full sum by now. The product is taken in 64 bits
  // and divided last: 50 percent of 50,000,000 xp passes through 2,500,000,000, which a 32-bit int
  // cannot hold. Fractions are dropped, so 35 percent of 1,230 gives 430.
  _xpbonus->Set("+{0}xp", static_cast<int>(std::int64_t{_reward.xpbonus} * ShownBaseXp() / 100));
  for (bool counting = true; counting;) {
    counting = _xpbonus->IsAnimating();
    UpdateTotalXp(_xpbonus->value());
    co_await NextFrame();
  }
  SoundMgr::StopSound(kCountSound);
}

Routine UIDlgReward::CountLevelsAndGold() {
  SoundMgr::PlaySound(kCountSound, true);
  _totalgold->Set("{0:n0}", SaveData.gold);
  // Counts at most the last 100 levels. From level 3 to 250 it starts at 150 with an empty bar;
  // from 3 to 5 it starts at 3 with the old xp. If the level is unchanged, the loop is skipped and
  // only the last bar below runs.
  int curlv = std::max(prevlv, SaveData.chrlv[UserData.chrid] - kMostLevelsCounted);
  int curxp = curlv == prevlv ? prevxp : 0;
  for (; curlv < SaveData.chrlv[UserData.chrid]; ++curlv, curxp = 0) {
    co_await XpAni(curlv, curxp, SaveData.required_exp(curlv));
    SoundMgr::PlaySound("levelup");
    // Off and on again, so that the sign is set off anew while it still shows from the level
    // before.
    _lvup->SetActive(false);
    _lvup->SetActive(true);
  }
  co_await XpAni(curlv, curxp, SaveData.chrexp[UserData.chrid]);
  while (_totalgold->IsAnimating()) co_await NextFrame();
  SoundMgr::StopSound(kCountSound);
}

// A whole bar takes a second.
Routine UIDlgReward::XpAni(int lv, int startxp, int endxp) {
  // At least 1, since a level that needs 0 xp would give a speed of 0 and the loop could not end.
  const double perSecond = std::max(SaveData.required_exp(lv), 1);
  // Kept as a fraction: a bar of 30 xp gains half a point in a frame of 1/60 second, which a whole
  // number would lose each time.
  for (double xp = startxp; xp < endxp;) {
    xp = std::min<double>(xp + perSecond * SystemRoot::deltaTime(), endxp);
    UpdateLvXp(lv, FloorToInt(xp));
    co_await NextFrame();
  }
  // Also draws the bar when startxp already equals endxp, where the loop has no pass.
  UpdateLvXp(lv, endxp);
  co_await NextFrame();
}

void UIDlgReward::UpdateLvXp(int level, int xp) {
  // Levels are stored from 0 and shown from 1.
  _level->SetText(Format("Lv {0}", level + 1));
  _expbar->SetValues(static_cast<float>(xp), static_cast<float>(SaveData.required_exp(level)));
}

void UIDlgReward::UpdateTotalXp(int bonus) {
  _totalxp->SetText(Format(_totalFormat, bonus + ShownBaseXp()));
}

}  // namespace lumenwick
