// The curves that animations are made of. Each rests at 0 before t = 0 and at 1 after t = 1.
#pragma once

#include <cmath>

#include "engine/scalar.h"

namespace lumenwick {

constexpr float EaseOut(float t) {
  const float left = 1 - Clamp01(t);
  return 1 - left * left * left;
}

// Goes a tenth too far and settles back.
constexpr float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - Clamp01(t);
  return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
}

// Never rests: from 0 to 1 and back, once in each whole t.
inline float Pulse(float t) { return 0.5f - 0.5f * std::cos(t * 360 * kDegToRad); }

}  // namespace lumenwick
