#include "engine/canvas/label.h"

#include "engine/engine.h"

namespace lumenwick {
namespace {

int WholePixels(float pixels) {
  return Clamp(FloorToInt(pixels + 0.5f), 1, GlyphCache::kLargestEm);
}

Vec2 OnPixelGrid(Vec2 point) {
  const Viewport& view = Engine::viewport();
  const Vec2 pixel = view.ToScreen(point);
  return view.ToCanvas({std::round(pixel.x), std::round(pixel.y)});
}

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _laidOutFor.reset();
}

const TextLayout& Label::layout() const {
  if (const Setting now{style, bounds()}; _laidOutFor != now) {
    _layout.Set(_text, style, now.box, Engine::glyphs());
    _laidOutFor = now;
  }
  return _layout;
}

void Label::Draw(DrawList& list, const DrawState& state) const {
  if (outline > 0) DrawLetters(list, state, true);
  DrawLetters(list, state, false);
}

// A label that is being scaled or turned stretches the glyphs of its resting size, rather than have
// new ones made in every frame.
void Label::DrawLetters(DrawList& list, const DrawState& state, bool asOutline) const {
  const TextLayout& text = layout();
  const float density = Engine::viewport().scale;
  const float em = text.fontSize() * density;
  const int pixels = WholePixels(em);
  const int growth = asOutline ? WholePixels(outline * density) : 0;
  const float texel = std::max(em / GlyphCache::kLargestEm, 1.0f) / density;  // units
  const bool resting = state.transform.right == Vec2{1, 0} && state.transform.up == Vec2{0, 1};

  DrawState atPen = state;
  for (const TextLayout::Line& line : text.lines()) {
    for (std::size_t i = line.first; i < line.end; ++i) {
      const TextLayout::Letter& letter = text.letters()[i];
      const auto& glyph = Engine::glyphs().Get(letter.face, letter.character, pixels, growth);
      if (!glyph.texture) continue;
      const Vec2 pen = state.transform.Point(letter.pen);
      atPen.transform.origin = resting ? OnPixelGrid(pen) : pen;
      const Rect area{glyph.area.min * texel, glyph.area.max * texel};
      if (atPen.transform.Box(area).Intersection(state.clip).IsEmpty()) continue;
      const Color ink = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
      list.Add(atPen, glyph.texture, area, glyph.uv, ink.Faded(color.a));
    }
  }
}

}  // namespace lumenwick
