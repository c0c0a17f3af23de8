/*
 * Shows the time of a boss attack with its rank medal and the experience that the rank earns. The
 * constructor lays out the pieces on the reward dialog's panel, and Settle fills them in, posts
 * the time if that is allowed, and returns the reward of the play. The record stamp waits until
 * the counting begins.
 */
#include "ui/dialogs/dlg_boss_result.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "app/util.h"
#include "data/reward_table.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/dialogs/result_pieces.h"

namespace lumenwick {

UIDlgBossResult::UIDlgBossResult() : UIDlgReward("bossresult", "bossresult_title", "{0}xp") {
  instance = this;
  Image& well = Inset(*_ranks, {0, 18}, {520, 228});
  constexpr Vec2 kMedal{-152, 0};
  Sunburst(well, kMedal + Vec2{0, 8}, 250);
  _rank = &Place<RankMedal>(well, kMedal, 160);
  Text(well, {94, 58}, {296, 34}, Localized("bossresult_time"), theme::kNote.Sized(24));
  _time = &Text(well, {94, 6}, {280, 70}, "", theme::kNumber.Sized(52));
  _newrecord = &Stamp(well, {94, -62}, "result_newrecord");

  Text(*_ranks, {-102, -126}, {280, 32}, Localized("bossresult_rankxp"), kLine.Left());
  _rankbonus = &Text<UIAniNum>(*_ranks, {142, -126}, {200, 32}, kXpLine);
}

PlayReward UIDlgBossResult::Settle() {
  const float time = UserData.bosstime();
  const RewardRankData& ranks = PlayReward::Row()._time;
  _newrecord->SetActive(false);
  _time->SetText(Format("{0:f2}sec", time));
  // The medal and the bonus are both derived from the same time and table row, so they agree.
  _rank->Show(ranks.GetTimeRank(time));
  _rankbonus->Init(_duration, 0);
  _rankbonus->SetText("+0xp");  // which stays for the rank D
  _rankbonus->Set("+{0}xp", ranks.GetTimeXp(time));
  if (MayPost()) GPGSUtil::PostTime(time, UserData.stage, UserData.stagemode);
  return PlayReward::OfBossAttack();
}

void UIDlgBossResult::OnCountBegins() {
  // A shorter time is better, and a best of 0 means there is none yet. With a best of 70 seconds,
  // 68 earns the stamp, while 70 or 75 does not; with 0, any time does. `hightime` dates from the
  // start of the play, so storing the new best does not hide the stamp.
  _newrecord->SetActive(UserData.bosstime() < UserData.hightime || UserData.hightime == 0);
}

void UIDlgBossResult::OnClickClose() { SystemRoot::GoStartPage(); }

void UIDlgBossResult::OnClickShare() {
  ShareImage::ShareScreenShot(Format(ResourceMgr.LocalText("ssbossresult"),
                                     Util::StageTextFormat(UserData.loopstage()),
                                     UserData.bosstime()));
}

void UIDlgBossResult::OnClickLeaderboard() {
  // The last argument picks the board of boss times instead of scores.
  GPGSUtil::ShowLeaderboard(UserData.stage, UserData.stagemode, true);
}

}  // namespace lumenwick
