#include "app/store_notices.h"

#include <utility>

#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/system_root.h"
#include "engine/engine.h"

namespace lumenwick {
namespace {

using enum KeyValueStore::eTrouble;

// The text of each trouble.
constexpr std::pair<KeyValueStore::eTrouble, const char*> kTexts[] = {
    {Damaged, "storedamaged"},   {Unwritable, "storeunwritable"}, {Unreadable, "storeunreadable"},
    {Deferred, "storedeferred"}, {NotTakenIn, "storenottakenin"},
};

const char* TextOf(KeyValueStore::eTrouble trouble) {
  for (const auto& [kind, text] : kTexts) {
    if (kind == trouble) return text;
  }
  return "";
}

}  // namespace

void StoreNotices::Update() {
  if (_notice.IsRunning() || !SystemRoot::IsCurrentPage("start") || SystemRoot::IsChangingPage() ||
      SystemRoot::TopDlg()) {
    return;
  }
  if (!_untold) _untold = Engine::store().TakeTrouble();
  if (!_untold) return;
  _notice = StartRoutine(Screens::instance->Notice(ResourceMgr.LocalText(TextOf(*_untold)),
                                                   [this] { _untold.reset(); }));
}

}  // namespace lumenwick
