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
    const bool damaged = trouble == KeyValueStore::eTrouble::Damaged;
    Util::ShowMsgDlg(ResourceMgr.LocalText(damaged ? "storedamaged" : "storeunwritable"));
  }
}

}  // namespace lumenwick
