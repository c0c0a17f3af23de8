// The coins and other pick-ups.
#pragma once

#include <array>

#include "app/game_shape.h"
#include "data/table_base.h"

namespace lumenwick {

struct ItemTableData {
  std::array<std::string, kItemSkinCount> spr;  // an animation or a sprite for each item skin
  float scale = 1;
  float radius = 0;
  int score = 0;
  int counter = 0;  // added to the coin counter and the play's gold
};

class ItemCatalog final : public TableBase<int, ItemTableData> {
  void Add(const Row& row) override;
};

inline ItemCatalog ItemTable;

}  // namespace lumenwick
