/*
 * Turns single characters into coverage bitmaps and advance widths with FreeType. Load picks a
 * face, sets its pixel size and leaves the outline in the face's glyph slot; Advance reads the
 * width from there, and Rasterize goes on to thicken, stroke and paint it. The calls share the
 * slots and the stroker, so what Load returns holds good until the next Load on the same face.
 */
#include "platform/font_files.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>

#include "engine/backend/assets.h"
#include "engine/log.h"
#include "platform/handle.h"

namespace lumenwick {
namespace {

// FreeType's two fixed-point formats.
constexpr int kOne26Dot6 = 1 << 6;
constexpr float kOne16Dot16 = 1 << 16;

// The Korean face is the lighter of the two. Its strokes gain this share of the letters' size.
constexpr float kKoreanEmboldening = 0.035f;

using Face = Handle<FT_FaceRec, FT_Done_Face>;
using Glyph = Handle<FT_GlyphRec, FT_Done_Glyph>;

Face OpenFace(FT_Library library, const Assets& assets, std::string_view asset) {
  if (!assets.Has(asset)) throw FatalError("missing asset {}", assets.FileOf(asset).string());
  FT_Face face = nullptr;
  if (FT_New_Face(library, assets.FileOf(asset).c_str(), 0, &face) != 0) {
    throw FatalError("damaged asset {}", asset);
  }
  return Face(face);
}

// Thickens the strokes about their middle, so that the glyph keeps its place.
void Embolden(FT_Outline& shape, float pixels) {
  // At 40 pixels the Korean share is 1.4 pixels, or 89.6 sixty-fourths, rounded to 90. FreeType
  // grows the shape to the right and upwards, so it is moved back by half, here 45.
  const FT_Pos strength = std::lround(pixels * kOne26Dot6);
  FT_Outline_Embolden(&shape, strength);
  FT_Outline_Translate(&shape, -strength / 2, -strength / 2);
}

// The glyph that is loaded in `slot`, grown and turned into pixels; null on failure.
Glyph Paint(FT_GlyphSlot slot, FT_Stroker stroker, int outline) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
  if (outline > 0) {
    FT_Stroker_Set(stroker, outline * kOne26Dot6, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border of the stroke is the letter grown by `outline` pixels on each side. The
    // call frees the glyph it was given and puts the new one in its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  }
  const bool painted = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Taken over after the conversion, which replaces the pointer on success and leaves the old
  // glyph on failure: either way the one that remains is freed.
  Glyph owned(glyph);
  return painted ? std::move(owned) : nullptr;
}

}  // namespace

// Members are destroyed in reverse order, so the faces and the stroker go before the library they
// belong to. `freetype` has to stay first.
struct FontFiles::Library {
  Handle<FT_LibraryRec_, FT_Done_FreeType> freetype;
  Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Face japanese;
  Face korean;
};

FontFiles::FontFiles(const Assets& assets) : _library(std::make_unique<Library>()) {
  FT_Library freetype = nullptr;
  FT_Stroker stroker = nullptr;
  if (FT_Init_FreeType(&freetype) != 0 || FT_Stroker_New(freetype, &stroker) != 0) {
    throw FatalError("cannot start FreeType");
  }
  // Owned before the faces are opened, so that both are released when OpenFace throws.
  _library->freetype.reset(freetype);
  _library->stroker.reset(stroker);
  _library->japanese = OpenFace(freetype, assets, "fonts/jp.ttf");
  _library->korean = OpenFace(freetype, assets, "fonts/kr.ttf");
}

FontFiles::~FontFiles() = default;

FT_FaceRec_* FontFiles::Load(eFont font, char32_t character, int pixels) {
  FT_Face face = (font == eFont::Korean ? _library->korean : _library->japanese).get();
  const FT_UInt index = FT_Get_Char_Index(face, character);
  // Index 0 is the face's glyph for characters it lacks, which is reported as null instead of
  // drawn.
  if (index == 0 || FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return nullptr;
  }
  return face;
}

// Only the outline is loaded, which is all that the advance needs: painting a large glyph takes
// far longer.
std::optional<float> FontFiles::Advance(eFont font, char32_t character, int pixels) {
  const FT_Face face = Load(font, character, pixels);
  if (!face) return std::nullopt;
  return face->glyph->linearHoriAdvance / kOne16Dot16;
}

std::optional<GlyphBitmap> FontFiles::Rasterize(eFont font, char32_t character, int pixels,
                                                int outline) {
  const FT_Face face = Load(font, character, pixels);
  if (!face) return std::nullopt;
  if (font == eFont::Korean) Embolden(face->glyph->outline, kKoreanEmboldening * pixels);
  const Glyph glyph = Paint(face->glyph, _library->stroker.get(), outline);
  if (!glyph) return std::nullopt;

  const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  // The advance is read from the slot, so neither the thickening nor the stroke widens it, and it
  // agrees with Advance.
  GlyphBitmap result{face->glyph->linearHoriAdvance / kOne16Dot16, left, top,
                     static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  for (int y = 0; y < result.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than their width; the copy packs them
    // without gaps.
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    result.coverage.insert(result.coverage.end(), row, row + result.width);
  }
  return result;
}

}  // namespace lumenwick
