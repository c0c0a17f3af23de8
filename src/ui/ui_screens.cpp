/*
 * Carries each call over to a page, a dialog, the top bar, the gauge or the screenshot service,
 * and keeps nothing itself. Most calls go through a static instance, so the object behind it must
 * be alive by then. Calls that give back a Routine leave it to the caller to run, whereas
 * ShowNotice starts its own.
 */
#include "ui/ui_screens.h"

#include "app/system_root.h"
#include "services/share_image.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/dialogs/dlg_quest.h"
#include "ui/dialogs/dlg_story.h"
#include "ui/dialogs/dlg_tutorial.h"
#include "ui/online/dlg_leaderboard.h"
#include "ui/pages/page_start.h"
#include "ui/status/hp_gauge.h"
#include "ui/status/top_info.h"
#include "world/image_text.h"

namespace lumenwick {

void UIScreens::InitImageText() { ImageText::Init(); }
void UIScreens::InitQuestDialog() { UIDlgQuest::instance->Init(); }

// Entering the page anew is what rebuilds it; there is no change of page.
void UIScreens::RebuildStartPage() { UIPageStart::instance->OnEnter(); }
void UIScreens::ForceOffGPGSUI() { UIPageStart::instance->ForceOffGPGSUI(); }

void UIScreens::ShowNotice(std::string_view title, std::string_view text) {
  // The routine may go on after this call returns, so it is given strings of its own instead of
  // the caller's views. It runs on SystemRoot and does not hang on the caller.
  SystemRoot::instance->StartRoutine(UIDlgMsg::Show(std::string(title), std::string(text)));
}

void UIScreens::Ask(std::string_view text, const std::function<void()>& action) {
  // The empty title picks the form of Show that takes an action, which needs no routine started
  // here.
  UIDlgMsg::Show("", text, action);
}

Routine UIScreens::Notice(std::string_view text, const std::function<void()>& answered) {
  return UIDlgMsg::Notice("", std::string(text), answered);
}

void UIScreens::OfferTutorial(int hint) { UIDlgTutorial::instance->Init(hint); }
void UIScreens::OpenStory(std::string_view path) { UIDlgStory::instance->Init(path); }

void UIScreens::ShowLeaderboard(int stage, int mode, bool bosstime) {
  UIDlgLeaderboard::Show(stage, mode, bosstime);
}

void UIScreens::OnGame() { UITopInfo::OnGame(); }
void UIScreens::OnBossAttack() { UITopInfo::OnBossAttack(); }
void UIScreens::SetHighScore(std::int64_t score) { UITopInfo::SetHighScore(score); }
void UIScreens::SetScore(std::int64_t score) { UITopInfo::SetScore(score); }
void UIScreens::SetCombo(int combo) { UITopInfo::SetCombo(combo); }
void UIScreens::SetGold(int gold) { UITopInfo::SetGold(gold); }
void UIScreens::SetHp(float newhp) { UIHPGauge::instance->Set(newhp); }
void UIScreens::DamageHp(float newhp) { UIHPGauge::instance->Damage(newhp); }

Routine UIScreens::TakeScreenShot(Node* cg) { return ShareImage::TakeScreenShot(cg); }
void UIScreens::SaveScreenShot(Node* cg) { ShareImage::SaveScreenShot(cg); }
// Reads a flag that ShareImage keeps, so the answer may change from call to call.
bool UIScreens::textureok() const { return ShareImage::textureok; }

}  // namespace lumenwick
