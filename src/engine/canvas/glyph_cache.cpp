/*
 * Measures characters once at a fixed em, and paints them on demand for each size and outline. Get
 * looks up or rasterizes a glyph, Store copies it to a page, and Reserve finds its place in rows
 * filled from left to right. Glyphs point into the pages, so the two are dropped together.
 */
#include "engine/canvas/glyph_cache.h"

#include "engine/string_map.h"

namespace lumenwick {
namespace {

constexpr int kMeasuringEm = 128;  // pixels: large enough for whole-pixel advances to be exact
constexpr float kMissingAdvance = 0.5f;
constexpr int kMargin = 1;  // clear pixels round a glyph, which its edges blend into

std::uint64_t Key(eFont font, char32_t character, std::uint64_t pixels = 0,
                  std::uint64_t outline = 0) {
  // The fields must not overlap: outline has 12 bits, pixels 16 and the character the lower 32.
  return static_cast<std::uint64_t>(font) << 60 | outline << 48 | pixels << 32 | character;
}

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Bitmap ClearWhitePage() {
  constexpr int kSize = GlyphCache::kPageSize;
  Bitmap page{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
  // Colour stays white everywhere, so Store has to write alpha alone.
  for (std::size_t alpha = 3; alpha < page.rgba.size(); alpha += 4) page.rgba[alpha] = 0;
  return page;
}

}  // namespace

const GlyphCache::Metrics& GlyphCache::Measure(eFont font, char32_t character) {
  const std::uint64_t key = Key(font, character);
  if (const Metrics* known = Lookup(_metrics, key)) return *known;
  for (const eFont face : {font, font == eFont::Korean ? eFont::Japanese : eFont::Korean}) {
    if (const auto advance = _fonts.Advance(face, character, kMeasuringEm)) {
      // An advance of 64 pixels at this em becomes 0.5 ems.
      return _metrics[key] = {face, *advance / kMeasuringEm, false};
    }
  }
  // Remembered as well, so that the faces are not asked again.
  return _metrics[key] = {font, kMissingAdvance, true};
}

const GlyphCache::Glyph& GlyphCache::Get(eFont face, char32_t character, int pixels, int outline) {
  const std::uint64_t key = Key(face, character, pixels, outline);
  if (const Glyph* known = Lookup(_glyphs, key)) return *known;
  const auto bitmap = _fonts.Rasterize(face, character, pixels, outline);
  // There is no fallback to the other face here, so callers pass the one from Measure. An empty
  // glyph is cached too.
  return _glyphs[key] = bitmap ? Store(*bitmap) : Glyph{};
}

void GlyphCache::Trim() {
  // Sixteen pages may stay; the seventeenth clears them all. Metrics hold no page and survive.
  if (_pages.size() <= kPageBudget) return;
  _glyphs.clear();
  _pages.clear();
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // A glyph without pixels, or too big for a page, gets no texture.
  if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

  const PixelRect cell = Reserve(width, height);
  Texture& page = _pages.back();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int texel = (cell.y + kMargin + y) * kPageSize + cell.x + kMargin + x;
      page.bitmap.rgba[texel * 4 + 3] = bitmap.coverage[y * bitmap.width + x];
    }
  }
  page.upload.reset();

  // The lower left corner, with y upwards: for a top of 20 and 24 rows, height is 26 and the
  // corner lies at -5.
  const Vec2 corner = Point(bitmap.left - kMargin, bitmap.top + kMargin - height);
  return {&page,
          {corner, corner + Point(width, height)},
          {Point(cell.x, cell.y + height) / kPageSize, Point(cell.x + width, cell.y) / kPageSize}};
}

PixelRect GlyphCache::Reserve(int width, int height) {
  if (_shelf.width + width > kPageSize) _shelf = {.y = _shelf.y + _shelf.height};
  // Also starts over after Trim, which leaves the old shelf behind.
  if (_pages.empty() || _shelf.y + height > kPageSize) {
    _pages.emplace_back().bitmap = ClearWhitePage();
    _shelf = {};
  }
  const PixelRect cell{_shelf.width, _shelf.y, width, height};
  _shelf.width += width;
  _shelf.height = std::max(_shelf.height, height);
  return cell;
}

}  // namespace lumenwick
