/*
 * Runs the start menu, where stage, loop, mode and hero are chosen while the chosen hero fires as
 * a preview. OnEnter loads the last choice from the save, and UpdateUI fits it to what is unlocked
 * and refreshes the whole page. Arrows and carousels then change the cur_ fields through
 * ChangeStage, ChangeChr and ChangeMode, which also update what depends on them. Starting a play
 * hands these fields to UserData before the game begins.
 */
#include "ui/pages/page_start.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/sound_mgr.h"
#include "app/util.h"
#include "engine/backend/device.h"
#include "engine/canvas/page_scroller.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "ui/coin_sprite.h"
#include "ui/dialogs/dlg_chr_skin.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/dialogs/dlg_quest.h"
#include "ui/pages/chr_list_item.h"
#include "ui/pages/stage_list_item.h"
#include "ui/status/charge_button.h"
#include "ui/status/hp_gauge.h"
#include "ui/status/top_info.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr int kHardMode = 2;
constexpr int kPlaysBeforeReview = 10;

// Shuts every gate first, so that just these three are open whatever the last play left behind.
void OpenPreviewGates() {
  ObjRoot::SetAllGates(false);
  ObjRoot::IsPlayerShootable = true;
  ObjRoot::IsEnemyDamagable = true;
  ObjRoot::IsEnemyCreatable = true;
}

void AskOnceForReview() {
  if (SaveData.reviewrequest || SaveData.total_played < kPlaysBeforeReview) return;
  // Asks only after a play in this run of the game, not straight after launch.
  if (!UIPageGame::_gameplayed) return;
  // Set before the message opens, so the question is not repeated whatever the player answers.
  SaveData.reviewrequest = true;
  UIDlgMsg::Show("", ResourceMgr.LocalText("reviewreqeust"),
                 [] { Engine::device().OpenUrl(std::string(Util::gameLink)); });
}

void ShowMaxHp(int chrid) {
  const ChrTableData* row = ChrTable.Get(chrid);
  if (!row) return;
  const float hpmax = UIPageGame::Skin().MaxHp(row->hp(SaveData.chrlv[chrid]));
  UIHPGauge::instance->_maxhp = hpmax;
  UIHPGauge::instance->Set(hpmax);
}

// The steps shared by both ways into a play; the choice must already be in UserData.
void PrepareToLeave() {
  UserData.ConsumeXpBonus();
  UIChargeButton::UpdateAllUI();
  SoundMgr::StopBgm();
}

}  // namespace

void UIPageStart::OnEnter() {
  UserData.xpbonus = false;
  teststage = false;
  quitable = true;
  SystemRoot::HideAllUI();
  SystemRoot::ShowUI("topinfo");
  SystemRoot::ShowUI("hpgauge");
  ObjRoot::Init();
  UITopInfo::OnStart();

  // The stored choice may be out of range by now; UpdateUI and the calls it makes limit it.
  cur_loop = SaveData.latest_loop;
  cur_stageid = SaveData.latest_stage;
  cur_chrid = SaveData.latest_chr;
  cur_mode = SaveData.latest_mode;
  UpdateUI();

  OpenPreviewGates();
  SystemRoot::timeScale = 1;
  UserData.stagemode = 0;
  SoundMgr::PlayBgm("menu", true);
  GPGSUtil::CheckAchievements();
  AskOnceForReview();
}

void UIPageStart::OnClickBack() {
  // Runs even when quitting is barred, so it has to stay above the test.
  SystemRoot::EscapeTime();
  if (!quitable) return;
  UIDlgMsg::Show("", ResourceMgr.LocalText("quitconfirm"), [] { Engine::device().Quit(); });
}

void UIPageStart::UpdateUI() {
  // Comes first, as the number of unlocked heroes and the new rewards are read from Quest further
  // down.
  Quest.UpdateAll();
  UIDlgQuest::instance->UpdateUI();
  UpdateItemSkin();
  InitStageListItems();
  InitChrListItems();
  _loop1->SetActive(unlockedloop() == 0);
  _loop2->SetActive(unlockedloop() > 0);
  // Must precede unlockedstage(), whose result depends on the chosen loop.
  cur_loop = std::min(cur_loop, unlockedloop());

  // Noted first, since a carousel that is resized reports the page it happens to stand on.
  const int stage = std::min(cur_stageid, unlockedstage());
  const int chrid = cur_chrid;
  // Stages count from 0, so the number of pages is one more than the last open stage.
  _stagescroll->SetScreen(unlockedstage() + 1);
  _chrscroll->SetScreen(Quest.unlocked_chr());
  ChangeStagePage(stage);
  ChangeChrPage(chrid);
  ChangeMode(cur_mode);

  SetNewRewards();
  UpdateGPGSUI();
  UpdatePXNew();
}

void UIPageStart::InitStageListItems() {
  for (int stage = 0; stage < kStageCount; ++stage) _stagelistitems[stage]->SetStage(stage);
}

void UIPageStart::InitChrListItems() {
  for (int id = 0; id < kChrCount; ++id) _chrlistitems[id]->SetPlayer(id);
}

void UIPageStart::SetNewRewards() { _newreward->SetActive(Quest.newrewards() > 0); }

void UIPageStart::UpdateGPGSUI() { _signin->SetActive(!GPGSUtil::IsSignedIn()); }

// The chosen hero fires from wherever the carousel has carried it.
void UIPageStart::Update() {
  // Both are put back to 0 each frame, so that the preview builds up no power.
  UserData.powergauge = 0;
  UserData.powertime = 0;
  // Heroes stand 165 apart: with the container at -330, hero 2 is in the middle, and during a drag
  // the shots move along with it.
  const Vec2 place{_chrscroll->containerpos() + cur_chrid * kChrStep, kChrRow};
  PlayerObj& player = UIPageGame::instance->_playerobj;
  player._curpos = place;
  player.SetTransform();
  if (Engine::clock().timeScale > 0) ObjRoot::Shoot(place);
}

// unlocked_stage counts on through the loops. If a loop had 5 stages, 12 would mean loop 2, stage
// 2.
int UIPageStart::unlockedloop() { return SaveData.unlocked_stage / kStageCount; }

int UIPageStart::unlockedstage() const {
  // A loop before the newest has been played through, so all its stages are open.
  return cur_loop < unlockedloop() ? kStageCount - 1 : SaveData.unlocked_stage % kStageCount;
}

void UIPageStart::PrevStage() {
  if (cur_stageid > 0) {
    // Within a loop only the carousel is moved here; cur_stageid is left to OnChangeStage.
    _stagescroll->SetPage(cur_stageid - 1);
  } else if (cur_loop > 0) {
    --cur_loop;
    // Stepping back over a loop's start lands on the last stage of the loop before, which is sure
    // to be open.
    cur_stageid = kStageCount - 1;
    UpdateUI();
  }
}

void UIPageStart::NextStage() {
  if (cur_stageid < unlockedstage()) {
    _stagescroll->SetPage(cur_stageid + 1);
  } else if (cur_loop < unlockedloop()) {
    ++cur_loop;
    cur_stageid = 0;
    UpdateUI();
  }
}

// Keeps the stage number while changing the loop; in the first loop it goes to the first stage
// instead.
void UIPageStart::PrevLoop() {
  if (cur_loop > 0) {
    --cur_loop;
    UpdateUI();
  } else {
    _stagescroll->SetPage(0);
  }
}

void UIPageStart::NextLoop() {
  if (cur_loop < unlockedloop()) {
    // The same stage may still be locked in the next loop; UpdateUI then falls back to the last
    // open one.
    ++cur_loop;
    UpdateUI();
  } else {
    _stagescroll->SetPage(unlockedstage());
  }
}

void UIPageStart::OnChangeStage(int page) {
  // A page past either end is brought back into the open range.
  if (page != cur_stageid) ChangeStage(Clamp(page, 0, unlockedstage()));
}

void UIPageStart::ChangeStagePage(int stage) {
  _stagescroll->SetPageImmediatly(stage);
  // Called directly, because OnChangeStage ignores an unchanged number, and after a change of loop
  // the same stage still needs new texts and arrows.
  ChangeStage(stage);
}

void UIPageStart::ChangeStage(int stage) {
  cur_stageid = stage;
  // The cards on either side are the next that a finger can bring in.
  for (const int card : {stage, stage + 1, stage - 1}) {
    // The neighbours can lie outside the open stages: at stage 0 the card before would be -1.
    if (card >= 0 && card <= unlockedstage()) ResourceMgr.Foresee(Format("bg{0:d2}", card));
  }
  _stagetext->SetText(Format("STAGE\n{0}", Util::StageTextFormat(cur_loop, stage)));
  _landtext->SetText(ResourceMgr.LocalText(Format("land{0}", stage)));
  const int loopstage = LoopStage(cur_loop, stage);
  // Judged across all loops: the way back ends only at the first stage of the first loop, the way
  // on at the newest unlocked stage.
  for (Button* arrow : _backarrows) arrow->interactable = loopstage > 0;
  for (Button* arrow : _onarrows) arrow->interactable = loopstage < SaveData.unlocked_stage;
  UpdateHighScore();
}

void UIPageStart::UpdateHighScore() {
  // The loop is not part of the record, so a stage shows the same best score and time in every
  // loop.
  const int record = RecordId(cur_stageid, cur_mode);
  const float time = SaveData.hightime[record];
  _highscore->SetText(Format("{0:n0}", SaveData.highscore[record]));
  // A time of 0 means that none has been recorded.
  _fastesttime->SetText(time > 0 ? Format("{0:f2} sec", time) : "---.-- sec");
}

void UIPageStart::OnChangeChr(int page) {
  // A finger that lets go after another has started the play must not change its skin.
  if (SystemRoot::IsChangingPage()) return;
  // Limited before it is compared, so dragging beyond the last hero does not set up the same one
  // again.
  const int id = Clamp(page, 0, Quest.unlocked_chr() - 1);
  if (id != cur_chrid) ChangeChr(id);
}

void UIPageStart::ChangeChrPage(int id) {
  const int page = Clamp(id, 0, Quest.unlocked_chr() - 1);
  _chrscroll->SetPageImmediatly(page);
  // Runs even for the same hero, since after UpdateUI its level or skin may be a different one.
  ChangeChr(page);
}

void UIPageStart::ChangeChr(int id) {
  cur_chrid = id;
  for (int i = 0; i < kChrCount; ++i) _chrlistitems[i]->Select(i == id);
  // Keep this ahead of the calls below, which show hit points and skin texts for the new hero.
  UserData.chrskintabledata = ChrSkinTable.Get(SaveData.chrskin(id));
  ShowMaxHp(id);
  ObjRoot::ChangeChr(id);
  // Clears away the shots that the hero before has left in the preview.
  ObjRoot::DeleteAllPlayerBullets();
  UIPageGame::instance->_playerobj.Delete();
  UIChargeButton::UpdateAllUI();
  UpdateChrSkinUI();
}

void UIPageStart::UpdateChrSkinUI() {
  const ChrSkinTableData& skin = UIPageGame::Skin();
  _chrskindescroot->SetActive(skin.IsEffect());
  _chrskindesc->SetText(skin.BonusText());
  // The index of the newest skin: with 4 skins it is 3, and the mark shows while the last one
  // noted is below that. The size is signed, so an empty list gives -1 and not a huge number.
  const auto lastskin = std::ssize(ChrSkinTable.ChrSkinList(cur_chrid)) - 1;
  _newchrskin->SetActive(SaveData.latestchrskin[cur_chrid] < lastskin);
}

void UIPageStart::UpdateItemSkin() {
  _itemskinicon->sprite = CoinSprite(UserData.itemskin);
  _newitemskin->SetActive(SaveData.latest_itemskin < UserData.itemskinnum());
}

void UIPageStart::ChangeMode(int mode) {
  cur_mode = mode;
  MarkChosen(modebuttonlist, mode);
  // Records are kept for each mode, so the score and time shown change with it.
  UpdateHighScore();
}

void UIPageStart::HardModeWarning() {
  // The mode changes only in the callback; until then the old one stays marked.
  UIDlgMsg::Show("", ResourceMgr.LocalText("hardwarning"), [this] { ChangeMode(kHardMode); });
}

void UIPageStart::OnStartGame() {
  // From here on the back key no longer opens the quit question.
  quitable = false;
  teststage = false;
  UserData.bossattack = false;
  SystemRoot::BlockInput(true);
  // Stores the choice before StartProc, which already uses up the bonus and leaves the page.
  SetStartVariables();
  StartProc();
}

void UIPageStart::StartProc() {
  PrepareToLeave();
  SoundMgr::PlaySound("start");
  SystemRoot::StartGame();
}

void UIPageStart::OnBossAttack() {
  teststage = false;
  // The one setting in which this start differs from a normal play, where it is false.
  UserData.bossattack = true;
  SetStartVariables();
  PrepareToLeave();
  SystemRoot::StartGame();
}

void UIPageStart::SetStartVariables() const {
  UserData.SetStartVariables(cur_loop, cur_stageid, cur_mode, cur_chrid);
}

void UIPageStart::Foresee() const {
  ResourceMgr.Foresee("menu_backdrop");
  // Reads the stored stage, because cur_stageid takes it over only in OnEnter.
  ResourceMgr.Foresee(Format("bg{0:d2}", std::min(SaveData.latest_stage.Get(), unlockedstage())));
}

void UIPageStart::OnOption() { SystemRoot::ShowUI("option"); }

void UIPageStart::OnClickChrSkin() const {
  // The dialog has to know its hero before it is shown.
  UIDlgChrSkin::instance->Init(cur_chrid);
  SystemRoot::ShowUI("chrskin");
}

void UIPageStart::OnClickLeaderboards() const {
  GPGSUtil::ShowLeaderboard(cur_stageid, cur_mode, /*bosstime=*/false);
}

void UIPageStart::OnClickAchivements() { GPGSUtil::ShowAchievements(); }

void UIPageStart::OnClickShare() { SystemRoot::ShareScreenShot(nullptr); }

void UIPageStart::OnSignIn() {
  GPGSUtil::SignIn([this] { UpdateGPGSUI(); });
}

void UIPageStart::PumiceXylo() {
  // Set first, since UpdatePXNew reads it to take the mark away.
  SaveData.pxclicked = true;
  UpdatePXNew();
  StartRoutine(PXProc());
}

Routine UIPageStart::PXProc() {
  // Passes on the message's own routine instead of being a coroutine itself.
  return UIDlgMsg::ShowProc(ResourceMgr.LocalText("pxtitle"), ResourceMgr.LocalText("pxtext"),
                            [] { Engine::device().OpenUrl(std::string(build::kPromotedLink)); });
}

void UIPageStart::UpdatePXNew() { _pxnew->SetActive(!SaveData.pxclicked); }

}  // namespace lumenwick
