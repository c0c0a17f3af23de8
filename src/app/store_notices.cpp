/*
 * Looks for news on each update and shows it as one message box at a time. The id of the text
 * stays in _untold from the moment the news is taken until the player answers, which is how an
 * interrupted notice gets shown again.
 */
#include "app/store_notices.h"

#include <utility>

#include "app/page.h"
#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/system_root.h"
#include "engine/engine.h"

namespace lumenwick {
namespace {

using enum KeyValueStore::eTrouble;

// The text of each trouble.
constexpr std::pair<KeyValueStore::eTrouble, std::string_view> kTexts[] = {
    {Damaged, "storedamaged"},   {Unwritable, "storeunwritable"},
    {InUse, "storeinuse"},       {Unreadable, "storeunreadable"},
    {Deferred, "storedeferred"}, {NotTakenIn, "storenottakenin"},
};

constexpr std::string_view kServicesDamaged = "servicesdamaged";

std::string_view TextOf(KeyValueStore::eTrouble trouble) {
  for (const auto& [kind, text] : kTexts) {
    if (kind == trouble) return text;
  }
  return "";
}

}  // namespace

void StoreNotices::Update() {
  const Page* page = SystemRoot::CurrentPage();
  // News is taken only after these checks, so until then it stays with the store or the services.
  if (_notice.IsRunning() || !page || !page->WaitsForThePlayer() || SystemRoot::IsChangingPage() ||
      SystemRoot::TopDlg()) {
    return;
  }
  if (_untold.empty()) _untold = TakeNews();
  if (_untold.empty()) return;
  _notice = StartRoutine(
      Screens::instance->Notice(ResourceMgr.LocalText(_untold), [this] { _untold = {}; }));
}

std::string_view StoreNotices::TakeNews() {
  // The store comes first; damage found by the services waits for a later call.
  if (const auto trouble = Engine::store().TakeTrouble()) return TextOf(*trouble);
  if (_services && _services->TakeDamageFound()) return kServicesDamaged;
  return {};
}

}  // namespace lumenwick
