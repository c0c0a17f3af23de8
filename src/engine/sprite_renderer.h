// One sprite as an object shows it: a plain value, for objects that draw themselves.
#pragma once

#include "engine/draw_list.h"

namespace lumenwick {

struct SpriteRenderer {
  const Sprite* sprite = nullptr;
  Layer layer{};
  int order = 0;
  Color color;
  Vec2 position;  // from its owner
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  bool flipX = false;
  bool visible = true;

  void Draw(DrawList& list, const DrawState& owner) const {
    if (!visible || !sprite) return;
    const Transform local =
        Transform::Of(position, {flipX ? -scale.x : scale.x, scale.y}, rotation);
    list.Add({owner.transform * local, owner.clip, owner.alpha, layer, order}, *sprite, color);
  }
};

}  // namespace lumenwick
