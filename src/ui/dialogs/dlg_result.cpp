/*
 * Supplies what a cleared stage adds to the shared reward sequence: three ranked rows, the posting
 * of the score and the ways out. The base calls Settle first, which hands each row its table and
 * its figure, and starts the rows when the count begins. While they run, the base polls them for
 * their end and takes the sum of their xp for the running total.
 */
#include "ui/dialogs/dlg_result.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "app/util.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/dialogs/result_item.h"

namespace lumenwick {

// The base constructor has already placed _ranks, the parent of these rows.
UIDlgResult::UIDlgResult()
    : UIDlgReward("result", "result_title", "+{0}xp"),
      _score(Place<UIResultItem>(*_ranks, {0, 90}, "result_score")),
      _kills(Place<UIResultItem>(*_ranks, {0, 0}, "result_kills")),
      _maxcounter(Place<UIResultItem>(*_ranks, {0, -90}, "result_combo")) {
  instance = this;
}

PlayReward UIDlgResult::Settle() {
  const RewardTableData& row = PlayReward::Row();
  _score.Init(row._score, UserData.score, _duration);
  _kills.Init(row._kill, UserData.kills, _duration);
  _maxcounter.Init(row._coin, UserData.maxcounter, _duration);
  if (MayPost()) {
    GPGSUtil::PostScore(UserData.score, UserData.stage, UserData.stagemode);
    GPGSUtil::CheckStageAchievements(UserData.loopstage(), UserData.stagemode);
  }
  ++SaveData.chrcleared[UserData.chrid];
  return PlayReward::OfStage();
}

void UIDlgResult::OnCountBegins() {
  // Each row counts in a routine of its own, so the three run side by side.
  for (UIResultItem* row : {&_score, &_kills, &_maxcounter}) StartRoutine(row->AniProc());
}

void UIDlgResult::OnCountEnds() {
  // A score that only equals the record does not earn the mark.
  _score._newrecord->SetActive(UserData.score > UserData.highscore);
}

bool UIDlgResult::AreRanksCounting() const {
  return _score.IsAnimating() || _kills.IsAnimating() || _maxcounter.IsAnimating();
}

int UIDlgResult::ShownRankXp() const {
  return _score._curexp() + _kills._curexp() + _maxcounter._curexp();
}

void UIDlgResult::OnClickClose() {
  // Stages count from 0, so kStageCount - 1 is the last one, which leads to the ending.
  UserData.stage == kStageCount - 1 ? SystemRoot::GoPage("ending") : SystemRoot::GoStartPage();
}

void UIDlgResult::OnClickShare() {
  ShareImage::ShareScreenShot(Format(ResourceMgr.LocalText("ssresult"),
                                     Util::StageTextFormat(UserData.loopstage()), UserData.score));
}

void UIDlgResult::OnClickLeaderboard() {
  GPGSUtil::ShowLeaderboard(UserData.stage, UserData.stagemode, false);
}

}  // namespace lumenwick
