// How the menus picture each look of the coin.
#pragma once

#include "data/item_table.h"
#include "ui/layout.h"

namespace lumenwick {

inline const Sprite* CoinSprite(int itemskin) {
  constexpr int kLargestCoin = 2;
  // The first look is an animation, and this frame shows its face.
  if (itemskin == 0) return ThemeSprite("ani_coin01_03");
  return ThemeSprite(ItemTable.Get(kLargestCoin)->spr[itemskin]);
}

}  // namespace lumenwick
