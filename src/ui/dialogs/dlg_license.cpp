/*
 * Shows the localized licence text in a scroll; SetDlg fills it before opening the dialog, and
 * does nothing while no instance exists.
 */
#include "ui/dialogs/dlg_license.h"

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "ui/widgets/text_scroll.h"

namespace lumenwick {

UIDlgLicense::UIDlgLicense() : UIDlg("license", {}) {
  instance = this;
  Image& panel = Frame({580, 860}, Localized("license_title"));
  _text = &Place<TextScroll>(panel, {0, -10}, Vec2{510, 740}, theme::kNote.In(theme::kCream));
}

void UIDlgLicense::SetDlg() {
  if (!instance) return;
  instance->_text->Show(ResourceMgr.LocalText("license"));
  SystemRoot::ShowUI("license");
}

}  // namespace lumenwick
