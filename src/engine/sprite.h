// A named rectangle of a texture, with its size on the canvas.
#pragma once

#include <string>

#include "engine/rect.h"

namespace lumenwick {

struct Texture;

struct Sprite {
  // The edges that keep their size when the sprite is stretched as a panel, in units.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  std::string name;
  const Texture* texture = nullptr;
  Rect uv{{0, 1}, {1, 0}};  // the texture coordinates of the lower left and upper right corners
  Vec2 size;                // units at scale 1
  Vec2 pivot{0.5f, 0.5f};
  Border border;

  Rect bounds() const { return Rect::FromPivot(size, pivot); }
};

}  // namespace lumenwick
