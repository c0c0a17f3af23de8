/*
 * Shows a stage as a strip of its backdrop with the boss's portrait over it, and SetStage swaps
 * both pictures.
 */
#include "ui/pages/stage_list_item.h"

#include "app/field.h"
#include "app/format.h"
#include "ui/layout.h"

namespace lumenwick {
namespace {

constexpr Vec2 kBossPlace{114, 5};

}  // namespace

StageListItem::StageListItem() {
  size = kSize;
  clipsChildren = true;
  // Scaled to the item's width in the field's proportions; whatever stands out above or below is
  // clipped.
  _spr = &Picture(*this, {}, "bg00", kFieldSize * (kSize.x / kFieldSize.x));
  Picture(*this, kBossPlace, "glow", {340, 340}).color = theme::kPaleGold.WithAlpha(0.55f);
  _boss = &Icon(*this, kBossPlace, "icon_boss", 150);
}

void StageListItem::SetStage(int stage) {
  // The backdrop's number is padded and the portrait's is not: stage 3 takes "bg03" and
  // "portrait3".
  _spr->sprite = ThemeSprite(Format("bg{0:d2}", stage));
  _boss->sprite = AniFrame(Format("portrait{0}", stage), 0);
}

}  // namespace lumenwick
