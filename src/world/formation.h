// The geometry of rows and fans. `place(pos, dir)` is called for each member until it says false.
#pragma once

#include "app/vx_math.h"

namespace lumenwick {

// `num` members `width` pixels apart across `dir`, from its left to its right.
template <class Place>
void ForRow(Vec2 centre, float dir, int num, float width, Place place) {
  const Vec2 step = VXMath::Heading(dir + 90) * width;
  Vec2 pos = centre - step * (static_cast<float>(num) - 1) / 2;
  for (int i = 0; i < num && place(pos, dir); ++i) pos += step;
}

// `num` members `width` degrees apart around `dir`, each `adjust` pixels out along its own heading.
template <class Place>
void ForFan(Vec2 origin, float dir, int num, float width, float adjust, Place place) {
  float angle = dir - (static_cast<float>(num) - 1) * width * 0.5f;
  for (int i = 0; i < num && place(origin + VXMath::Heading(angle) * adjust, angle); ++i) {
    angle += width;
  }
}

}  // namespace lumenwick
