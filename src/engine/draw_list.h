// One frame's quads, sorted by layer and order into as few batches as they allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/draw_state.h"
#include "engine/sprite.h"

namespace lumenwick {

struct Vertex {
  Vec2 position;  // canvas units
  std::array<std::uint8_t, 4> rgba;
  Vec2 uv;
};

// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vertex, 4>;

class DrawList {
 public:
  // A run of quads that one draw call can take.
  struct Batch {
    const Texture* texture;  // null for plain colour
    Rect clip;
    std::size_t first;
    std::size_t count;
  };

  void Clear();

  void Add(const DrawState& state, const Texture* texture, const Rect& area, const Rect& uv,
           Color color);
  void Add(const DrawState& state, const Sprite& sprite, Color color) {
    Add(state, sprite.texture, sprite.bounds(), sprite.uv, color);
  }
  void Fill(const DrawState& state, const Rect& area, Color color) {
    Add(state, nullptr, area, {}, color);
  }

  // Makes quads() and batches() of what was added.
  void Sort();

  const std::vector<Quad>& quads() const { return _quads; }
  const std::vector<Batch>& batches() const { return _batches; }

 private:
  struct Entry {
    Quad quad;
    const Texture* texture;
    Rect clip;
  };

  std::vector<Entry> _entries;
  std::vector<std::uint64_t> _keys;  // layer, order and entry index, from the high bits down
  std::vector<Quad> _quads;
  std::vector<Batch> _batches;
};

}  // namespace lumenwick
