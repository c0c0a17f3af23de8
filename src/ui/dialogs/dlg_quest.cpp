/*
 * Lists the quests as rows made once in the constructor, under readouts of the XP and gold bonus.
 * Entry decides how many rows are listed and sets the scroll range to match; it refreshes neither
 * the bonus texts nor the rows, which is the work of Init and UpdateUI. The test buttons change
 * the saved progress or the rewards and then refresh the start page.
 */
#include "ui/dialogs/dlg_quest.h"

#include "app/format.h"
#include "engine/backend/device.h"
#include "engine/canvas/scroll_view.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "ui/dialogs/quest_item.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

constexpr float kRowPitch = 130;

}  // namespace

UIDlgQuest::UIDlgQuest() : UIDlg("quest", {.pauseonopen = true}) {
  instance = this;
  Image& panel = Frame({600, 770}, Localized("quest_title"));
  _xpbonus = &Readout(panel, {-122, 305}, 272, "icon_xp");
  _goldbonus = &Readout(panel, {142, 305}, 232, "icon_coin");

  _scrollrect = &ScrollList(Inset(panel, {0, -36}, {540, 612}), {}, {532, 596});
  for (int row = 0; row < UIQuestItem::kCount; ++row) {
    // Places each row by its middle: row 0 at -65, row 1 at -195.
    _items.push_back(
        &Place<UIQuestItem>(_scrollrect->content, {0, -(row + 0.5f) * kRowPitch}, row));
  }
  LayOutTestPanel(panel);
}

void UIDlgQuest::LayOutTestPanel(Node& panel) {
  constexpr Vec2 kButton{180, 64};
  _testui = &Place(panel, {0, -400});
  TextButton(
      *_testui, {-188, 0}, kButton, "Reset", [this] { Reset(); }, theme::kRedButton);
  TextButton(
      *_testui, {0, 0}, kButton, "Unclaim", [this] { ResetReward(); }, theme::kRedButton);
  TextButton(
      *_testui, {188, 0}, kButton, "All heroes", [this] { AllChr(); }, theme::kRedButton);
}

void UIDlgQuest::Init() {
  for (UIQuestItem* item : _items) item->Init();
}

void UIDlgQuest::UpdateUI() {
  _xpbonus->SetText(Format("XP BONUS +{0}%", Quest.expbonus()));
  _goldbonus->SetText(Format("BONUS +{0}%", Quest.goldbonus()));
  for (UIQuestItem* item : _items) item->UpdateUI();
}

// A hero's quest is listed once that hero can be chosen.
void UIDlgQuest::OnEnterDlg() {
  const int listed = UIQuestItem::kFirstHeroRow + Quest.unlocked_chr();
  // The counter runs along with the items: with listed = 5, rows 0 to 4 are on and the content is
  // 650 high.
  for (int row = 0; UIQuestItem * item : _items) item->SetActive(row++ < listed);
  _scrollrect->SetContentHeight(listed * kRowPitch);
  _scrollrect->SetNormalizedPosition(1);
  // The test buttons can be reached only on a development device.
  _testui->SetActive(Engine::device().development);
}

void UIDlgQuest::Reset() {
  // Set before ResetReward, whose refresh of the start page then shows both changes.
  SaveData.unlocked_stage = LoopStage(1, 0);
  ResetReward();
}

void UIDlgQuest::ResetReward() {
  for (UIQuestItem* item : _items) item->Reset();
  UIPageStart::instance->UpdateUI();
}

void UIDlgQuest::AllChr() {
  // Checks the device again, so the unlock does not rest on the hidden panel alone.
  if (!Engine::device().development) return;
  SaveData.unlocked_stage = LoopStage(9, 9);
  UIPageStart::instance->UpdateUI();
}

}  // namespace lumenwick
