/*
 * Works directly on rows of RGBA pixels: it fills in hidden colours, copies or blends one picture
 * into another, and saves the result with libpng. No bounds are checked, so the caller must leave
 * room for the source and its gutter.
 */
#include "pack/art/image.h"

#include <png.h>

#include <algorithm>

#include "pack/failure.h"

namespace lumenwick::pack {

void Image::BleedColours() {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      // A filled pixel keeps alpha 0 and so weighs nothing for its neighbours: colour spreads by
      // one pixel only, whatever the order.
      if (At(x, y).a != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, _height - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, _width - 1); ++nearX) {
          const Pixel near = At(nearX, nearY);
          r += near.r * near.a;
          g += near.g * near.a;
          b += near.b * near.a;
          weight += near.a;
        }
      }
      if (weight == 0) continue;
      // Red 200 at alpha 255 and red 100 at alpha 85 give 59500 / 340 = 175.
      const auto mean = [weight](int sum) { return static_cast<uint8_t>(sum / weight); };
      At(x, y) = {mean(r), mean(g), mean(b), 0};
    }
  }
}

void Image::Paste(const Image& source, int left, int top, int gutter) {
  for (int y = -gutter; y < source._height + gutter; ++y) {
    for (int x = -gutter; x < source._width + gutter; ++x) {
      // Clamping makes columns -2 and -1 both read column 0.
      At(left + x, top + y) =
          source.At(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
    }
  }
}

void Image::Overlay(const Image& source, int left, int top) {
  for (int y = 0; y < source._height; ++y) {
    for (int x = 0; x < source._width; ++x) {
      const Pixel over = source.At(x, y);
      const auto mix = [&over](int from, int to) {
        // From 100 to 200 at alpha 51 gives 100 + 100 * 51 / 255 = 120.
        return static_cast<uint8_t>(from + (to - from) * over.a / 255);
      };
      Pixel& under = At(left + x, top + y);
      under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
    }
  }
}

void Image::SavePng(const fs::path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(_width),
                .height = static_cast<png_uint_32>(_height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, _pixels.data(), 0, nullptr)) {
    Fail("cannot write {}: {}", file.string(), png.message);
  }
}

}  // namespace lumenwick::pack
