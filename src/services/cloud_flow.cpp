/*
 * Leads from a click on a cloud button to the transfer: a sign-in if one is needed, then a
 * question, then the call into GPGSUtil. A Direction carries the question and the transfer through
 * every step, so saving and loading share the whole path.
 */
#include "services/cloud_flow.h"

#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/system_root.h"
#include "engine/engine.h"
#include "services/gpgs_util.h"

namespace lumenwick {
namespace {

constexpr double kSignInTimeout = 10;  // real seconds

}  // namespace

void CloudFlow::OnClickCloudSave() { Begin({"cloudsaveconfirm", GPGSUtil::SaveToCloud}); }

void CloudFlow::OnClickCloudLoad() { Begin({"cloudloadcaution", GPGSUtil::LoadFromCloud}); }

// The back key can close the dialog during the wait, which would leave the indicator on for good.
void CloudFlow::OnDisable() {
  // An indicator that Confirm has turned on for a transfer is left alone here, since `_waiting` is
  // false by then.
  if (_waiting) SetWaiting(false);
}

void CloudFlow::Begin(Direction direction) {
  if (GPGSUtil::IsSignedIn()) {
    StartRoutine(Confirm(direction));
  } else {
    Screens::instance->Ask(ResourceMgr.LocalText("cloudsignin"),
                           [this, direction] { StartRoutine(WaitForSignIn(direction)); });
  }
}

Routine CloudFlow::WaitForSignIn(Direction direction) {
  const double start = Engine::clock().realTime;
  SetWaiting(true);
  GPGSUtil::SignIn();
  // The loop watches only the signed-in state and the clock, and goes on for up to ten seconds.
  while (!GPGSUtil::IsSignedIn() && Engine::clock().realTime - start <= kSignInTimeout) {
    co_await NextFrame();
  }
  SetWaiting(false);
  if (!GPGSUtil::IsSignedIn()) co_return;

  Screens::instance->UpdateGPGSUI();
  co_await Confirm(direction);
}

Routine CloudFlow::Confirm(Direction direction) {
  bool confirmed = false;
  // `confirmed` lives in the routine's frame, so the reference stays good while the routine is
  // suspended on the question.
  const std::function<void(bool)> result = [&confirmed](bool yes) { confirmed = yes; };
  co_await Screens::instance->AskAndWait(ResourceMgr.LocalText(direction.question), result);
  if (!confirmed) co_return;

  // The transfer runs on without this node, and turns the indicator off at its own end.
  SystemRoot::Connecting(true);
  direction.transfer();
}

void CloudFlow::SetWaiting(bool waiting) {
  _waiting = waiting;
  SystemRoot::Connecting(waiting);
}

}  // namespace lumenwick
