// The dialog "bulletskin": a shop with nothing on its shelves, which shows the player's gold.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIDlgBulletSkin final : public UIDlg {
 public:
  UIDlgBulletSkin();

  void UpdateUI();

 private:
  void OnEnterDlg() override { UpdateUI(); }

  Label* _gold;
};

}  // namespace lumenwick
