// Trigonometry in the game's angles: degrees, with 0 up and 90 to the right.
#pragma once

#include <cmath>

#include "engine/scalar.h"
#include "engine/vec2.h"

namespace lumenwick::VXMath {

inline float Sin(float deg) { return std::sin(deg * kDegToRad); }
inline float Cos(float deg) { return std::cos(deg * kDegToRad); }

// The unit vector of a direction.
inline Vec2 Heading(float deg) { return {Sin(deg), Cos(deg)}; }

// The direction of a vector, from -180 to 180.
inline float Angle(float dx, float dy) { return std::atan2(dx, dy) * kRadToDeg; }
inline float Angle(Vec2 delta) { return Angle(delta.x, delta.y); }
inline float Angle(Vec2 src, Vec2 dest) { return Angle(dest - src); }

// The shorter turn from `src` to `dest`, from -180 to 180.
inline float DeltaAngle(float src, float dest) {
  const float turn = std::fmod(dest - src, 360.0f);
  if (turn < -180) return turn + 360;
  return turn > 180 ? turn - 360 : turn;
}

inline float Sqrt(float val) { return std::sqrt(val); }

inline float Dist(Vec2 delta) { return delta.Length(); }
inline float Dist(float dx, float dy) { return Dist({dx, dy}); }
inline float Dist(Vec2 src, Vec2 dest) { return Dist(dest - src); }

// Numbers the cells of a square grid that reaches `_anglerange` cells each way from (0, 0).
inline constexpr int _anglerange = 50;
inline constexpr int _anglewidth = 2 * _anglerange + 1;
constexpr int angleindex(int x, int y) { return y + _anglerange + _anglewidth * (x + _anglerange); }

}  // namespace lumenwick::VXMath
