// Whatever turns the characters of a font into pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumenwick {

// The two faces that the packer ships.
enum class eFont { Japanese, Korean };

struct GlyphBitmap {
  float advance = 0;  // pixels, as all of these
  int left = 0;       // of the bitmap, from the pen
  int top = 0;        // of the bitmap, above the baseline
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // rows from the top
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  // At an em of `pixels`, grown by `outline` pixels all round. None when the face lacks it.
  virtual std::optional<GlyphBitmap> Rasterize(eFont font, char32_t character, int pixels,
                                               int outline) = 0;

  // The advance that Rasterize would give, in pixels; a face may find it without painting.
  virtual std::optional<float> Advance(eFont font, char32_t character, int pixels) {
    const auto bitmap = Rasterize(font, character, pixels, 0);
    return bitmap ? std::optional(bitmap->advance) : std::nullopt;
  }
};

}  // namespace lumenwick
