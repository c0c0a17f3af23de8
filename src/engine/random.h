// The game's one source of random numbers: a seed replays the same on every machine.
#pragma once

#include <cstdint>

namespace lumenwick {

class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  // From `min` up to but not including `max`; `min` when that range is empty.
  int Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
  }

  // From `min` to `max`, both included.
  float Float(float min, float max) {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
  }

 private:
  // SplitMix64, of which the upper 32 bits.
  std::uint64_t Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return (bits ^ bits >> 31) >> 32;
  }

  std::uint64_t _state;
};

}  // namespace lumenwick
