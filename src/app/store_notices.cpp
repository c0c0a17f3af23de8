#include "app/store_notices.h"

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "app/util.h"
#include "engine/backend/key_value_store.h"
#include "engine/engine.h"

namespace lumenwick {

void StoreNotices::Update() {
  if (!SystemRoot::IsCurrentPage("start") || SystemRoot::IsChangingPage() || SystemRoot::TopDlg()) {
    return;
  }
  if (const auto trouble = Engine::store().TakeTrouble()) {
    using enum KeyValueStore::eTrouble;
    const char* text = "storeunwritable";
    if (trouble == Damaged) text = "storedamaged";
    if (trouble == Unreadable) text = "storeunreadable";
    if (trouble == Deferred) text = "storedeferred";
    Util::ShowMsgDlg(ResourceMgr.LocalText(text));
  }
}

}  // namespace lumenwick
