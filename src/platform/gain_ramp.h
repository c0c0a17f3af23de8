// A gain that moves by a fixed step a frame towards its target: a fade, sample by sample.
#pragma once

#include <algorithm>
#include <cmath>

namespace lumenwick {

struct GainRamp {
  float value = 1;
  float target = 1;
  float step = 0;

  // Reaches `to` in `frames` frames from where it stands.
  void To(float to, float frames) {
    target = to;
    step = std::abs(to - value) / std::max(frames, 1.0f);
  }

  float Next() {
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
    return value;
  }
};

}  // namespace lumenwick
