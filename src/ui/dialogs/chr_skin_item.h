// A row of the skin dialog: one skin, its bonuses, and the button that buys or wears it.
#pragma once

#include "ui/layout.h"

namespace lumenwick {

struct ChrSkinTableData;

class UIChrSkinItem final : public Node {
 public:
  static constexpr Vec2 kSize{482, 170};

  UIChrSkinItem();

  // Names its buttons "buy" and "wear", each with the skin's id.
  void Init(const ChrSkinTableData& data);
  void UpdateUI();

 private:
  void OnClickBuy();
  void OnClickSelect();

  const ChrSkinTableData* _data = nullptr;

  Image* _spr;
  Label* _desc;
  Node* _descnone;
  Button* _buy;
  Label* _price;
  Button* _select;
  Label* _selecttext;
};

}  // namespace lumenwick
