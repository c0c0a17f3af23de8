/*
 * Writes the bonuses of the quests and of the current skin on a board. Each board enters itself in
 * a shared list, so UpdateAllUI can refresh them all when a bonus changes, and a board also
 * refreshes itself when it is enabled.
 */
#include "ui/status/charge_button.h"

#include "app/format.h"
#include "data/chr_skin_table.h"
#include "progress/quest.h"
#include "ui/layout.h"
#include "world/page_game.h"

namespace lumenwick {

UIChargeButton::UIChargeButton() {
  _instances.push_back(this);
  size = kSize;
  Picture(*this, {}, "panel_hud", size);
  Icon(*this, {-166, 9}, "icon_lantern", 42);
  Text(*this, {-166, -19}, {52, 40}, "∞", theme::kNumber.In(kWhite));

  // The second line leaves a gap for the coin.
  _xpbonus = &Text(*this, {28, 1}, {320, 56}, "", theme::kNote.In(theme::kCream).Left());
  _xpbonus->style.wraps = false;
  Icon(*this, {-121, -12}, "icon_coin", 23);
}

void UIChargeButton::UpdateAllUI() {
  for (UIChargeButton* board : _instances) board->UpdateUI();
}

void UIChargeButton::UpdateUI() {
  const ChrSkinTableData& skin = UIPageGame::Skin();
  // The two sources are added, not multiplied: 20 from the quests and 10 from the skin show as
  // +30%.
  const int xp = Quest.expbonus() + skin._xpbonus;
  const int gold = Quest.goldbonus() + skin._goldbonus;
  _xpbonus->SetText(
      Format("XP BONUS +{0}%{2}\n　 BONUS +{1}%{2}", xp, gold, " <color=#00ff00>(+100%)</color>"));
}

}  // namespace lumenwick
