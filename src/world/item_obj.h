// A dropped coin: tossed up, it falls until the player's range catches it, then flies to the
// player.
#pragma once

#include "app/field.h"
#include "data/item_table.h"
#include "world/col_obj.h"
#include "world/spr_obj.h"

namespace lumenwick {

class ItemObj final : public ColObj {
 public:
  static constexpr int kLargeCoin = 2;

  const ItemTableData* _data = nullptr;
  Vec2 _velocity;

  void Init(int type, Vec2 pos);
  void Step();
  void Draw(DrawList& list, const DrawState& field) const;

 private:
  void UpdateCreate() override;
  void UpdateKeep() override { MoveKeep(); }
  void UpdateDelete() override;

  void MoveKeep();
  void Pay();

  SprObj _anisprobj{layer::kItem};
};

}  // namespace lumenwick
