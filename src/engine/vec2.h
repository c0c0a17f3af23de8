// A point or a direction in the plane, with +y up.
#pragma once

#include <cmath>

namespace lumenwick {

// Plain value arithmetic on two floats: most operators return a new value, while += and -= are
// built on + and - and change the left side. Equality compares the components exactly, so a
// rounded result may not equal the value expected.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr Vec2 Scaled(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  // Spares the square root where only distances are compared: {3, 4} gives 25, and Length gives 5.
  constexpr float SqrLength() const { return Dot(*this); }
  float Length() const { return std::sqrt(SqrLength()); }
};

}  // namespace lumenwick
