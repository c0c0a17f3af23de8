// What a node inherits from its ancestors when it is drawn or touched.
#pragma once

#include <cstdint>

#include "engine/transform.h"

namespace lumenwick {

// Higher layers draw over lower ones and are touched before them. The game names them.
enum class Layer : std::uint8_t {};

struct DrawState {
  Transform transform;             // from the node's own units to the canvas
  Rect clip = Rect::Everything();  // in canvas units
  float alpha = 1;
  Layer layer{};
  int order = 0;  // within the layer; among equals the later one draws on top
};

}  // namespace lumenwick
