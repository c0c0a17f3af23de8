// After the hero has fallen: a grave on the spot, and the choice between another try and the menu.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class Grave;
class ShareButton;

class UIDlgGameOver final : public UIDlg {
 public:
  UIDlgGameOver();

  void OnClickBack() override;

 private:
  void OnEnterDlg() override;
  Routine SSProc();
  void OnClickRestart();
  static void OnClickShare();

  Grave* _rip;
  Node* _root;
  Node* _board;
  ShareButton* _sharess;
};

}  // namespace lumenwick
