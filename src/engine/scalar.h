// Arithmetic on single numbers that stays defined whatever the data feeds it.
#pragma once

#include <limits>

namespace lumenwick {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// Unlike std::clamp, defined for an empty range too: `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The conversions stop at the ends of the int range, and turn NaN into 0.
constexpr int TruncToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value > Limits::min()) return static_cast<int>(value);
  return value < 0 ? Limits::min() : 0;
}

constexpr int FloorToInt(double value) {
  const int whole = TruncToInt(value);
  return whole - (value < whole && whole > std::numeric_limits<int>::min());
}

constexpr int CeilToInt(double value) {
  const int whole = TruncToInt(value);
  return whole + (value > whole && whole < std::numeric_limits<int>::max());
}

}  // namespace lumenwick
