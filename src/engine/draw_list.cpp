#include "engine/draw_list.h"

#include <algorithm>

#include "engine/texture.h"

namespace lumenwick {
namespace {

constexpr int kOrderBias = 1 << 23;

std::uint64_t SortKey(const DrawState& state, std::size_t index) {
  const std::uint64_t order = Clamp(state.order, -kOrderBias, kOrderBias - 1) + kOrderBias;
  return static_cast<std::uint64_t>(state.layer) << 56 | order << 32 | index;
}

std::uint8_t Byte(float channel) { return TruncToInt(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

void DrawList::Clear() {
  _entries.clear();
  _keys.clear();
}

void DrawList::Add(const DrawState& state, const Texture* texture, const Rect& area, const Rect& uv,
                   Color color) {
  const std::array rgba{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * state.alpha)};
  if (rgba[3] == 0) return;
  const Transform& to = state.transform;
  const Quad quad{{{to.Point(area.min), rgba, uv.min},
                   {to.Point({area.max.x, area.min.y}), rgba, {uv.max.x, uv.min.y}},
                   {to.Point(area.max), rgba, uv.max},
                   {to.Point({area.min.x, area.max.y}), rgba, {uv.min.x, uv.max.y}}}};
  _keys.push_back(SortKey(state, _entries.size()));
  _entries.push_back({quad, texture, state.clip});
}

void DrawList::Sort() {
  std::ranges::sort(_keys);
  _quads.clear();
  _batches.clear();
  for (const std::uint64_t key : _keys) {
    const auto& [quad, texture, clip] = _entries[static_cast<std::uint32_t>(key)];
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
      _batches.push_back({texture, clip, _quads.size(), 0});
      if (texture) texture->drawn = true;
    }
    ++_batches.back().count;
    _quads.push_back(quad);
  }
}

}  // namespace lumenwick
