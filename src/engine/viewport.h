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

  // The largest picture that keeps its shape. `lift` places it on a screen that is too tall: 0 at
  // the bottom, 1 at the top.
  static constexpr Viewport Fit(Vec2 canvas, Vec2 screen, float lift = 0.5f) {
    const float scale = std::min(screen.x / canvas.x, screen.y / canvas.y);
    const float height = canvas.y * scale;
    return {canvas, screen, scale, {screen.x / 2, height / 2 + (screen.y - height) * lift}};
  }

  constexpr Vec2 ToCanvas(Vec2 pixel) const { return (pixel - origin) / scale; }
  constexpr Vec2 ToScreen(Vec2 point) const { return origin + point * scale; }
};

}  // namespace lumenwick
