/*
 * Draws one quest as a row with its stars, its progress and a button for the next reward. The
 * constructor lays the row out from kListings, Init binds it to its quest data, and UpdateUI reads
 * that data anew. Init has to come first, since Reset, UpdateUI and a claim go through _data. A
 * click claims the step and starts RewardProc, which refreshes the start page once the reward
 * dialog is gone.
 */
#include "ui/dialogs/quest_item.h"

#include "app/format.h"
#include "app/util.h"
#include "progress/quest.h"
#include "services/gpgs_util.h"
#include "ui/dialogs/dlg_quest_reward.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

using enum UIQuestItem::QuestRewardType;

struct Listing {
  std::string_view achieveid;
  std::string_view icon;
  UIQuestItem::QuestRewardType rewardtype;
  UIQuestItem::QuestTextType progresstype = UIQuestItem::QuestTextType::Normal;
};

// The constructor's achieveno is an index into this list, so it has to be below kCount. The id
// serves as the row's node name, as the key for Quest.Data and, after "quest_", as the key of its
// title.
constexpr std::array<Listing, UIQuestItem::kCount> kListings{{
    {"unlocked_stage", "icon_lantern", UnlockCharacter, UIQuestItem::QuestTextType::Stage},
    {"total_played", "icon_sword", ExpBonus},
    {"total_cleared", "icon_flag", ExpBonus},
    {"total_kill", "icon_skull", ExpBonus},
    {"total_item", "icon_coin", ExpBonus},
    {"total_xp", "icon_xp", ExpBonus},
    {"chrlv0", "chs0", GoldBonus},
    {"chrlv1", "chs1", GoldBonus},
    {"chrlv2", "chs2", GoldBonus},
    {"chrlv3", "chs3", GoldBonus},
    {"chrlv4", "chs4", GoldBonus},
    {"chrlv5", "chs5", GoldBonus},
}};

std::string Stars(int count) {
  std::string stars;
  for (int i = 0; i < count; ++i) stars += "★";
  return stars;
}

}  // namespace

UIQuestItem::UIQuestItem(int achieveno)
    : Node(std::string(kListings[achieveno].achieveid)),
      _rewardtype(kListings[achieveno].rewardtype),
      _progresstype(kListings[achieveno].progresstype) {
  constexpr float kColumn = -42;
  constexpr float kColumnWidth = 264;
  Card(*this, {}, {516, 124});
  Icon(*this, {-215, 0}, kListings[achieveno].icon, 60);
  Text(*this, {kColumn, 35}, {kColumnWidth, 32}, Localized("quest_" + name),
       theme::kBody.Sized(24).Left());
  _step = &Text(*this, {kColumn, 5}, {kColumnWidth, 30}, "", theme::kNumber.Sized(22).Left());
  _progress = &Gauge(*this, {kColumn, -29}, {kColumnWidth, 32}, kGreen);
  _progresstext = &Text(*this, {kColumn, -29}, {kColumnWidth, 28}, "",
                        theme::kNumber.Sized(theme::kSmallestText));
  LayOutReward();
}

void UIQuestItem::LayOutReward() {
  constexpr Vec2 kTextSize{130, 60};
  constexpr theme::TextLook kLook = theme::kNumber.Sized(theme::kSmallestText);
  _reward = &BlankButton(
      *this, {173, -1}, {148, 100}, [this] { OnReward(); }, theme::kGoldButton);
  _reward->name = "claim_" + name;
  _reward->disabledFaceAlpha = 0.8f;
  _rewardtext = &Text(_reward->face, {0, 3}, kTextSize, "", kLook);
  _goldtext = &Text(_reward->face, {0, 3}, kTextSize, "", kLook);
  Icon(*_goldtext, {-44, 13}, "icon_coin", 24);  // in the gap that the text begins with
  _rewardimage = &Icon(_reward->face, {0, 4}, "chs1", 76);
  _claimable = &NewBadge(*_reward);
}

void UIQuestItem::Init() { _data = Quest.Data(name); }

void UIQuestItem::Reset() { _data->Reset(); }

void UIQuestItem::UpdateUI() {
  const int claimed = _data->CurStep();
  const int left = _data->StepCount() - claimed;
  const float ratio = _data->Ratio();
  // With 3 of 5 steps claimed this gives three yellow stars and two gray ones.
  _step->SetText(
      Format("<color=#ffff00>{0}</color><color=#e0e0e0>{1}</color>", Stars(claimed), Stars(left)));
  // A quest with no step left cannot be claimed again, even with a full bar.
  _reward->interactable = ratio >= 1 && left > 0;
  _claimable->SetActive(_reward->interactable);
  ShowReward();
  _progress->color = ratio < 1 ? kGreen : kYellow;
  _progress->fillAmount = ratio;
  _progresstext->SetText(ProgressText());
}

// What the quest will be worth once its next step is claimed.
void UIQuestItem::ShowReward() {
  // With two steps claimed, next is 3 and the text promises three times the amount of one step.
  // Once next passes the last step the quest is complete, and the return below leaves the hidden
  // parts as they were.
  const int next = _data->CurStep() + 1;
  const bool completed = next > _data->StepCount();
  _rewardtext->SetActive(completed || _rewardtype == ExpBonus);
  _goldtext->SetActive(!completed && _rewardtype == GoldBonus);
  _rewardimage->SetActive(!completed && _rewardtype == UnlockCharacter);
  if (completed) return _rewardtext->SetText("Completed!");

  _rewardtext->SetText(Format("XP BONUS +{0}%", next * QuestLog::kExpPerStep));
  _goldtext->SetText(Format("   BONUS\n+{0}%", next * QuestLog::kGoldPerStep));
  _rewardimage->sprite = ThemeSprite(Format("chs{0}", next));
}

std::string UIQuestItem::ProgressText() const {
  // A target below 1 means that none is left. A stage target is a count, so a target of 5 names
  // the stage with index 4.
  const int target = _data->NextTarget();
  if (_progresstype == QuestTextType::Stage) {
    return target < 1 ? "Completed!" : Format("Clear Stage {0}", Util::StageTextFormat(target - 1));
  }
  const std::int64_t base = _rewardtype == ExpBonus ? 0 : 1;  // levels are shown from 1
  const int value = _data->_value();
  if (target < 1) return Format("{0}", value + base);
  // The value is capped, so 12 towards a target of 10 shows as "10 / 10". For a level both sides
  // move up by one: a value of 4 and a target of 9 read "5 / 10".
  return Format("{0} / {1}", std::min(value, target) + base, target + base);
}

void UIQuestItem::OnReward() {
  // The step is claimed before the dialog opens, so the claim does not depend on how the player
  // closes it.
  _data->Complete();
  StartRoutine(RewardProc());
}

Routine UIQuestItem::RewardProc() {
  co_await UIDlgQuestReward::instance->Show(_rewardtype);
  UIPageStart::instance->UpdateUI();
  GPGSUtil::CheckAchievements();
}

}  // namespace lumenwick
