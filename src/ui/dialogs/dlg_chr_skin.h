// The dialog "chrskin": one hero's skins, to buy and to wear.
#pragma once

#include <span>

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIChrSkinItem;
struct ChrSkinTableData;

class UIDlgChrSkin final : public UIDlg {
 public:
  static inline UIDlgChrSkin* instance = nullptr;

  UIDlgChrSkin();
  ~UIDlgChrSkin() override { instance = nullptr; }

  // Lists that hero's skins, scrolled to the worn one.
  void Init(int chrid);
  void UpdateUI();

 private:
  void OnEnterDlg() override { UpdateUI(); }
  void OnLeaveDlg() override;
  void Update() override;

  int _chrid = 0;
  int _latestchrskin = 0;  // the furthest row that has been in view
  std::span<const ChrSkinTableData* const> _skindatalist;

  Label* _chrname;
  Label* _gold;
  ScrollView* _scrollrect;
  std::vector<UIChrSkinItem*> _childs;
};

}  // namespace lumenwick
