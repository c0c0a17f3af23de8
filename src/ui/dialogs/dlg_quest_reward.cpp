/*
 * Builds the three faces of a claimed prize, for xp, gold and a character, on one panel, and shows
 * the one that fits the quest. Show fills in the labels, opens the dialog and then waits frame by
 * frame on the flag that the close button and the back key lower. The dialog closes inside that
 * routine, so a caller that awaits it goes on after the player has dismissed the prize.
 */
#include "ui/dialogs/dlg_quest_reward.h"

#include "app/sound_mgr.h"
#include "app/system_root.h"
#include "progress/quest.h"
#include "ui/hero_name.h"

namespace lumenwick {
namespace {

constexpr Vec2 kPrizePlace{0, 84};

// Returns the label that tells the amount or the name.
Label& Prize(Node& root, std::string_view key) {
  Text(root, {0, -50}, {400, 36}, Localized(key), theme::kNumber.Sized(26));
  return Text(root, {0, -100}, {420, 56}, "", theme::kHeading.Sized(40));
}

// A percent of 10 and a step of 5 give "+10% ▶ +15%".
std::string Rise(int percent, int step) { return Format("+{0}% ▶ +{1}%", percent, percent + step); }

}  // namespace

UIDlgQuestReward::UIDlgQuestReward() : UIDlg("questreward", {}) {
  instance = this;
  Shade(*this);
  Image& panel = Panel(PopIn(*this), {}, {500, 520});
  Sunburst(panel, kPrizePlace, 330);
  Ribbon(panel, Localized("reward_title"));

  _xproot = &Place(panel, {});
  Icon(*_xproot, kPrizePlace, "icon_xp", 112);
  _xpbonus = &Prize(*_xproot, "reward_xp");

  _goldroot = &Place(panel, {});
  Icon(*_goldroot, kPrizePlace, "icon_coin", 112);
  _goldbonus = &Prize(*_goldroot, "reward_gold");

  _chrroot = &Place(panel, {});
  _chr = &Icon(*_chrroot, kPrizePlace, "ch111", 170);
  _chrname = &Prize(*_chrroot, "reward_chr");

  TextButton(
      panel, {0, -184}, theme::kButtonSize, Localized("reward_close"), [this] { OnClose(); },
      theme::kGoldButton);
}

Routine UIDlgQuestReward::Show(UIQuestItem::QuestRewardType type) {
  using enum UIQuestItem::QuestRewardType;
  // An earlier dismissal has left this false, which would end the wait below before its first
  // frame.
  opened = true;
  _xproot->SetActive(type == ExpBonus);
  _goldroot->SetActive(type == GoldBonus);
  _chrroot->SetActive(type == UnlockCharacter);
  _xpbonus->SetText(Rise(Quest.expbonus(), QuestLog::kExpPerStep));
  _goldbonus->SetText(Rise(Quest.goldbonus(), QuestLog::kGoldPerStep));
  // The character is looked up for this kind of prize alone; a newcomer of 2 gives the sprite
  // "ch211".
  if (type == UnlockCharacter) {
    const int newcomer = Quest.unlocked_chr();
    _chr->sprite = ThemeSprite(Format("ch{0}11", newcomer));
    _chrname->SetText(HeroName(newcomer));
  }

  SystemRoot::ShowUI("questreward");
  SoundMgr::PlaySound("questreward");
  while (opened) co_await NextFrame();
  OnCloseDlg();
}

void UIDlgQuestReward::OnClickBack() {
  SystemRoot::EscapeTime();
  OnClose();
}

}  // namespace lumenwick
