// Where the canvas lies on the screen.
#pragma once

#include "engine/rect.h"

namespace lumenwick {

// Canvas units have their origin at the canvas's centre; screen pixels have theirs at the screen's
// lower left. Both have +y up.
struct Viewport {
  Vec2 canvas;      // units
  Vec2 screen;      // pixels
  float scale = 1;  // pixels to a unit
  Vec2 origin;      // the pixel at the canvas's centre

  // The largest picture that keeps its shape, in the middle of a screen of another shape, whether
  // it is too wide or too tall.
  static constexpr Viewport Fit(Vec2 canvas, Vec2 screen) {
    const float scale = std::min(screen.x / canvas.x, screen.y / canvas.y);
    return {canvas, screen, scale, screen / 2};
  }

  constexpr Vec2 ToCanvas(Vec2 pixel) const { return (pixel - origin) / scale; }
  constexpr Vec2 ToScreen(Vec2 point) const { return origin + point * scale; }
};

}  // namespace lumenwick
