// One look of the coin. While it is locked it is a shadow, which fills in as it is earned.
#pragma once

#include "ui/layout.h"

namespace lumenwick {

class UIDlgItemSkin;

class UIItemSkinButton final : public Node {
 public:
  UIItemSkinButton(UIDlgItemSkin& dlg, int id);

  void UpdateUI();

 private:
  void OnClickItemSkin();

  UIDlgItemSkin& _dlg;
  int _id;

  Button* _but;
  Image* _coinimage;
  Image* _coinfill;
  Node* _lock;
  Label* _owner;
};

}  // namespace lumenwick
