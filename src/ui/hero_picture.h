// How the screens picture a hero.
#pragma once

#include "data/chr_skin_table.h"
#include "data/chr_table.h"
#include "ui/layout.h"

namespace lumenwick {

// Standing, and facing the player.
inline const Sprite* HeroSprite(const ChrSkinTableData& skin) { return AniFrame(skin._anidown, 1); }

inline void PlaceShadow(Node& shadow, const ChrTableData& hero) {
  shadow.position = {0, hero.shadow_pos};
  shadow.scale = {hero.shadow_width, hero.shadow_width * ChrTableData::kShadowDepth};
}

}  // namespace lumenwick
