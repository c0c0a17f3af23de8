// Upright rectangles: in units of the plane, and in whole pixels of a picture.
#pragma once

#include <algorithm>

#include "engine/vec2.h"

namespace lumenwick {

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }
  static constexpr Rect Everything() { return Around({}, {1e6f, 1e6f}); }

  // `pivot` is the share of the size that lies left of and below the origin.
  static constexpr Rect FromPivot(Vec2 size, Vec2 pivot) {
    return {-size.Scaled(pivot), size - size.Scaled(pivot)};
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  // The point at those shares of the width and the height, and back. Of no length, the share is 0.
  constexpr Vec2 At(Vec2 share) const { return min + size().Scaled(share); }
  constexpr Vec2 ShareOf(Vec2 point) const {
    const auto share = [](float part, float whole) { return whole == 0 ? 0 : part / whole; };
    return {share(point.x - min.x, size().x), share(point.y - min.y, size().y)};
  }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

// Counted from the upper left, as pictures are.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace lumenwick
