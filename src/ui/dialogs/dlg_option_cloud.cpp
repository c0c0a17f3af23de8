// What lies between a cloud button and the service: signing in, and asking whether to go ahead.
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "engine/engine.h"
#include "services/gpgs_util.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/dialogs/dlg_option.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

constexpr double kSignInTimeout = 10;  // real seconds

void OfferSignIn(Action signIn) {
  UIDlgMsg::Show("", ResourceMgr.LocalText("cloudsignin"), std::move(signIn));
}

Routine Confirm(std::string_view textid, Action transfer) {
  return UIDlgMsg::ShowProc("", ResourceMgr.LocalText(textid), [transfer = std::move(transfer)] {
    SystemRoot::Connecting(true);
    transfer();
  });
}

}  // namespace

void UIDlgOption::OnClickCloudSave() {
  if (!GPGSUtil::IsSignedIn()) return OfferSignIn([this] { SignInOnCloudSave(); });
  StartRoutine(CloudSave());
}

void UIDlgOption::OnClickCloudLoad() {
  if (!GPGSUtil::IsSignedIn()) return OfferSignIn([this] { SignInOnCloudLoad(); });
  StartRoutine(CloudLoad());
}

Routine UIDlgOption::CloudSave() { return Confirm("cloudsaveconfirm", GPGSUtil::SaveToCloud); }

Routine UIDlgOption::CloudLoad() { return Confirm("cloudloadcaution", GPGSUtil::LoadFromCloud); }

// A refusal ends the wait at once, since the indicator would hide the message that tells of it.
// A sign-in that outlasts the wait still takes the start page's button away.
Routine UIDlgOption::WaitForSignIn(Routine (*confirmation)()) {
  const double deadline = Engine::clock().realTime + kSignInTimeout;
  SetWaitingForSignIn(true);
  GPGSUtil::SignIn([] { UIPageStart::instance->UpdateGPGSUI(); });
  while (GPGSUtil::IsSigningIn() && Engine::clock().realTime <= deadline) co_await NextFrame();
  SetWaitingForSignIn(false);
  if (GPGSUtil::IsSignedIn()) co_await confirmation();
}

void UIDlgOption::SetWaitingForSignIn(bool waiting) {
  if (std::exchange(_waitingForSignIn, waiting) != waiting) SystemRoot::Connecting(waiting);
}

}  // namespace lumenwick
