/*
 * Leads from the first page straight on to the title, where the player may ask to sign in or go on
 * to the start page without it.
 */
#include "ui/pages/page_title.h"

#include "app/sound_mgr.h"
#include "app/system_root.h"
#include "progress/save_data.h"
#include "services/gpgs_util.h"
#include "ui/pages/cover.h"
#include "ui/status/top_info.h"

namespace lumenwick {

void UIPageInit::OnEnter() {
  UITopInfo::HideUI();
  SystemRoot::GoTitlePage();
}

UIPageTitle::UIPageTitle() : Page("title") {
  Picture(*this, {}, "menu_backdrop");
  Logo(*this);
  _signin = &SignInButton(*this, [this] { OnSignIn(); });
  PlayAloneButton(*this, [this] { OnStart(); });
}

void UIPageTitle::OnEnter() {
  UITopInfo::HideUI();
  SystemRoot::timeScale = 1;
  SoundMgr::PlayBgm("menu", true);
  GPGSUtil::Init();
  // Checked on every entry and after Init, so a player who is already signed in does not see the
  // button.
  _signin->SetActive(!GPGSUtil::IsSignedIn());
}

void UIPageTitle::OnSignIn() { GPGSUtil::SignIn(); }

void UIPageTitle::OnStart() {
  SaveData.signin_mode = kSignInDeclined;
  SystemRoot::GoStartPage();
}

}  // namespace lumenwick
