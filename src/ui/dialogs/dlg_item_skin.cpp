/*
 * Shows a button for each coin skin and refreshes them all together. Entry records the current
 * skin count in the save data before the buttons update. Both OnClose and the back key refresh the
 * start page before the dialog closes.
 */
#include "ui/dialogs/dlg_item_skin.h"

#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/dialogs/item_skin_button.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

// Indexed by skin id: 0 stands alone on top, 1 to 3 and 4 to 6 form rows of three.
constexpr std::array<Vec2, kItemSkinCount> kPlaces{
    {{0, 226}, {-160, 66}, {0, 66}, {160, 66}, {-160, -94}, {0, -94}, {160, -94}}};

}  // namespace

UIDlgItemSkin::UIDlgItemSkin() : UIDlg("itemskin", {.pauseonopen = true}) {
  Image& panel = Frame({560, 690}, Localized("itemskin_title"));
  for (int id = 0; id < kItemSkinCount; ++id) {
    itemskinbut[id] = &Place<UIItemSkinButton>(panel, kPlaces[id], *this, id);
  }
  Picture(panel, {0, -212}, "divider");
  Text(panel, {0, -266}, {440, 70}, Localized("itemskin_how"), theme::kNote.Sized(22));
}

void UIDlgItemSkin::UpdateItemSkinUI() {
  for (UIItemSkinButton* button : itemskinbut) button->UpdateUI();
}

void UIDlgItemSkin::OnEnterDlg() {
  SaveData.latest_itemskin = UserData.itemskinnum();
  UpdateItemSkinUI();
}

void UIDlgItemSkin::OnClose() {
  UIPageStart::instance->UpdateUI();
  OnCloseDlg();
}

}  // namespace lumenwick
