// The measures of characters, and their pictures at the sizes in use, on a few small textures.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/backend/fonts.h"
#include "engine/rect.h"
#include "engine/texture.h"

namespace lumenwick {

class GlyphCache {
 public:
  static constexpr int kPageSize = 512;
  static constexpr int kLargestEm = 256;  // pixels
  static constexpr std::size_t kPageBudget = 16;

  // The same at every size, so that a text breaks alike in every window.
  struct Metrics {
    eFont face;     // the other one, when the wanted face lacks the character
    float advance;  // ems
    bool missing;   // from both faces
  };

  struct Glyph {
    const Texture* texture = nullptr;  // null when there is nothing to see
    Rect area;                         // pixels from the pen
    Rect uv;
  };

  explicit GlyphCache(Fonts& fonts) : _fonts(fonts) {}

  const Metrics& Measure(eFont font, char32_t character);
  const Glyph& Get(eFont face, char32_t character, int pixels, int outline);

  // Starts afresh once the pages are over their budget. Only between two pictures, since a draw
  // list points at them.
  void Trim();

  std::size_t pageCount() const { return _pages.size(); }

 private:
  Glyph Store(const GlyphBitmap& bitmap);
  PixelRect Reserve(int width, int height);

  Fonts& _fonts;
  std::unordered_map<std::uint64_t, Metrics> _metrics;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::deque<Texture> _pages;
  PixelRect _shelf;  // the taken part of the last page's open row
};

}  // namespace lumenwick
