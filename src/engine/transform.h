// A mapping of the plane that moves, turns and scales.
#pragma once

#include "engine/rect.h"
#include "engine/scalar.h"

namespace lumenwick {

struct Transform {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin;

  // `rotation` is in degrees, counter-clockwise.
  static Transform Of(Vec2 position, Vec2 scale = {1, 1}, float rotation = 0) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(rotation * kDegToRad);
    const float cosine = std::cos(rotation * kDegToRad);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 local) const { return right * local.x + up * local.y; }
  constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }

  // The upright box between the images of two opposite corners.
  constexpr Rect Box(const Rect& local) const {
    const Vec2 a = Point(local.min);
    const Vec2 b = Point(local.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  // The inverse of Point. What is scaled to nothing lies infinitely far from every point.
  constexpr Vec2 ToLocal(Vec2 point) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return {kFar, kFar};
    const Vec2 d = point - origin;
    return Vec2{d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y} / area;
  }

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
  }
};

}  // namespace lumenwick
