/*
 * Fills an item from its row: a sprite name for each skin from cell 1 on, then the numbers from
 * cell 8.
 */
#include "data/item_table.h"

namespace lumenwick {

void ItemCatalog::Add(const Row& row) {
  ItemTableData item{
      .scale = row.Float(8, 1),
      .radius = row.Float(9, 20),
      .score = row.Int(10),
      .counter = row.Int(11),
  };
  for (int skin = 0; skin < kItemSkinCount; ++skin) item.spr[skin] = row.Text(1 + skin);
  AddNumbered(row, std::move(item));
}

}  // namespace lumenwick
