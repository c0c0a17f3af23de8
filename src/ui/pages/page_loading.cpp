/*
 * Fills the object pools while heroes walk by, then goes on to the start page or first asks about
 * signing in. OnEnter starts two routines side by side: Prepare does the work and decides the way
 * on, and SendWalkers sends out the heroes. If no sign-in choice is stored, Prepare ends at the
 * question, and the buttons lead on instead.
 */
#include "ui/pages/page_loading.h"

#include "app/format.h"
#include "app/game_time.h"
#include "app/resource_mgr.h"
#include "engine/backend/device.h"
#include "engine/canvas/easing.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "services/gpgs_util.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/pages/chr_spr_obj.h"
#include "ui/pages/cover.h"
#include "ui/pages/page_start.h"
#include "ui/widgets/on_enable_ani.h"
#include "world/obj_root.h"

namespace lumenwick {
namespace {

constexpr float kShortestStay = 3;  // real seconds
constexpr float kWalkerInterval = 0.4f;

}  // namespace

UIPageLoading::UIPageLoading() : Page("loading") {
  Picture(*this, {}, "menu_backdrop");
  _chrroot = &Place(*this, {});
  // A walker hides itself when built, so those that SendWalkers never starts stay unseen.
  for (ChrSprObj*& walker : chrlist) walker = &_chrroot->Add<ChrSprObj>();
  Logo(*this);

  _nowloading = &Animated(*this, {0, -335}, [](Node& sign, float seconds) {
    sign.alpha = Lerp(1, 0.5f, Pulse(seconds / 1.5f));
  });
  Text(*_nowloading, {}, {560, 50}, Localized("nowloading"), theme::kTitle.In(theme::kPaleGold));

  _butroot = &PopIn(*this);
  Image& board = Inset(*_butroot, {0, -166}, {460, 84});
  Text(board, {0, 1}, {436, 64}, Localized("cover_why"), theme::kBody.Sized(theme::kSmallestText));
  SignInButton(*_butroot, [this] { OnClickSignIn(); });
  PlayAloneButton(*_butroot, [this] { OnClickStartWithoutSignIn(); });

  _vertext = &Text(*this, {150, -455}, {300, 30}, "", theme::kNote.Right());
}

void UIPageLoading::OnEnter() {
  SystemRoot::HideAllUI();
  // The page may still show the question from an earlier visit.
  ShowChoice(false);
  _vertext->SetText(Format("ver {0}", Engine::device().version));
  GPGSUtil::Init();
  if (SaveData.signin_mode == kSignInAtStart) GPGSUtil::SignIn(UpdateGPGSUI);
  StartRoutine(Prepare());
  StartRoutine(SendWalkers());
}

// The buttons are active only while the question stands, so they serve as the flag.
bool UIPageLoading::WaitsForThePlayer() const { return _butroot->IsActive(); }

void UIPageLoading::OnClickSignIn() {
  // Stored at once, whatever comes of the sign-in, so that the next loading page signs in without
  // asking.
  SaveData.signin_mode = kSignInAtStart;
  GPGSUtil::SignIn(UpdateGPGSUI);
  // Does not wait for the answer; UpdateGPGSUI brings it to the start page later.
  SystemRoot::GoStartPage();
}

void UIPageLoading::OnClickStartWithoutSignIn() {
  UIDlgMsg::Show("", ResourceMgr.LocalText("cautionsignout"), [] {
    // Stored only in the message's callback; until that runs, the question stays open.
    SaveData.signin_mode = kSignInDeclined;
    SystemRoot::GoStartPage();
  });
}

void UIPageLoading::UpdateGPGSUI() {
  // The answer can come before there is a start page. Nothing is lost then, as that page asks for
  // the sign-in state itself when entered.
  if (UIPageStart::instance) UIPageStart::instance->UpdateGPGSUI();
}

Routine UIPageLoading::Prepare() {
  // Taken before the pools are filled, so that this work counts towards the shortest stay: after 2
  // seconds of filling, 1 more is waited, after 4 none.
  const double start = Engine::clock().realTime;
  co_await ObjRoot::InitObjListProc();
  // Neither answer has been stored yet, so the player has to choose.
  if (SaveData.signin_mode != kSignInAtStart && SaveData.signin_mode != kSignInDeclined) {
    ShowChoice(true);
    co_return;
  }
  while (Engine::clock().realTime - start < kShortestStay) co_await NextFrame();
  SystemRoot::GoStartPage();
}

Routine UIPageLoading::SendWalkers() {
  // Heroes still locked are not sent out, so the page does not give them away.
  for (int chrid = 0; chrid < Quest.unlocked_chr(); ++chrid) {
    chrlist[chrid]->Init(chrid);
    co_await WaitForGameTime(kWalkerInterval);
  }
}

// Swaps the loading sign and walkers for the question, or back; the two are never active together.
void UIPageLoading::ShowChoice(bool shown) {
  _nowloading->SetActive(!shown);
  _chrroot->SetActive(!shown);
  _butroot->SetActive(shown);
}

}  // namespace lumenwick
