// One burst of shots, as the spawners of a behaviour take it.
#pragma once

#include <string_view>

#include "engine/vec2.h"

namespace lumenwick {

// No pool holds more. Spawning stops here, so that a count from bad data cannot stall a frame.
inline constexpr int kMostInAFrame = 1500;

struct Volley {
  Vec2 from;          // the muzzle, from the carrier's position
  float angle = 180;  // of the middle of the volley
  float speed = 0;    // each shot's maximum
  int count = 1;
  float width = 0;      // between neighbours: degrees in a fan, pixels in a row
  float adjust = 0;     // how far out along its own heading each shot of a fan starts
  std::string_view ai;  // each shot's behaviour spec
  std::string_view atk;
};

// The fan with `degrees` shared out among its shots, whatever its width was.
constexpr Volley Spanning(float degrees, Volley fan) {
  if (fan.count > 0) fan.width = degrees / static_cast<float>(fan.count);
  return fan;
}

constexpr Volley AsRing(const Volley& fan) { return Spanning(360, fan); }

}  // namespace lumenwick
