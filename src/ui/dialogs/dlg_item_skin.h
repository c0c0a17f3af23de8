// The dialog "itemskin": the looks of the coin, all but the first earned with one hero's clears.
#pragma once

#include "app/game_shape.h"
#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIItemSkinButton;

class UIDlgItemSkin final : public UIDlg {
 public:
  UIDlgItemSkin();

  void UpdateItemSkinUI();
  void OnClose();
  void OnClickBack() override { OnClose(); }  // or the menu would go on showing the old coin

 private:
  void OnEnterDlg() override;

  std::array<UIItemSkinButton*, kItemSkinCount> itemskinbut;
};

}  // namespace lumenwick
