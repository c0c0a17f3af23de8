/*
 * Draws on a cairo image surface through Context(), then copies the result into an Image with
 * ToImage, which divides the alpha out of each pixel.
 */
#include "pack/art/canvas.h"

#include <cstring>

#include "pack/failure.h"

namespace lumenwick::pack {
namespace {

Pixel Unmultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128.
    return static_cast<uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      _context(cairo_create(_surface.get()), cairo_destroy) {
  // A context made on a failed surface carries its error, so one check covers both.
  if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) Fail("cannot draw {} x {}", width, height);
}

Image Canvas::ToImage() const {
  cairo_surface_t* surface = _surface.get();
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Rows lie a stride apart, which may exceed the width in bytes.
  for (int y = 0; y < image.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < image.Width(); ++x) {
      uint32_t argb;
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      image.At(x, y) = Unmultiply(argb);
    }
  }
  return image;
}

}  // namespace lumenwick::pack
