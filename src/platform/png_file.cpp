/*
 * Reads PNG assets into RGBA pixels, whole or cut to one sprite, and writes pixels out as RGB,
 * through libpng's simplified interface. A sprite is cut from its fully loaded page, so it passes
 * the same checks.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cmath>

#include "engine/backend/assets.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "platform/handle.h"

namespace lumenwick {

Bitmap LoadPixels(const Assets& assets, const Texture& texture) {
  const std::string file = assets.Require(texture.asset);
  const auto damaged = [&](const char* cause) {
    return FatalError("damaged asset {}: {}", texture.asset, cause);
  };

  png_image png{.version = PNG_IMAGE_VERSION};
  const Handle<png_image, png_image_free> reading(&png);
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw damaged(png.message);

  Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height)};
  // Compared before the buffer is sized, so a file of other dimensions is turned down without its
  // pixels being read.
  if (bitmap.width != texture.bitmap.width || bitmap.height != texture.bitmap.height) {
    throw damaged("not the size that the sprite list gives");
  }
  // Must come before the resize, as PNG_IMAGE_SIZE depends on the format: here 4 bytes a pixel,
  // whatever the file holds.
  png.format = PNG_FORMAT_RGBA;
  bitmap.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    throw damaged(png.message);
  }
  return bitmap;
}

Bitmap LoadPixels(const Assets& assets, const Sprite& sprite) {
  const Bitmap page = LoadPixels(assets, *sprite.texture);
  const auto pixel = [](float share, int size) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * size));
  };
  const int left = pixel(sprite.uv.min.x, page.width);
  // The larger y of the range is the upper edge: on a page 100 high, max.y of 0.25 and min.y of
  // 0.75 cut rows 25 to 74.
  const int top = pixel(sprite.uv.max.y, page.height);

  // Edges that come the wrong way round give 0, and nothing is copied.
  Bitmap cut{std::max(pixel(sprite.uv.max.x, page.width) - left, 0),
             std::max(pixel(sprite.uv.min.y, page.height) - top, 0)};
  for (int y = top; y < top + cut.height; ++y) {
    const auto row = page.rgba.begin() + (y * page.width + left) * 4;
    cut.rgba.insert(cut.rgba.end(), row, row + cut.width * 4);
  }
  return cut;
}

std::string ToPng(const Bitmap& bitmap) {
  if (bitmap.rgba.empty()) return {};
  std::vector<std::uint8_t> rgb;
  rgb.reserve(bitmap.rgba.size());
  for (auto pixel = bitmap.rgba.begin(); pixel != bitmap.rgba.end(); pixel += 4) {
    // Alpha is dropped, not blended in.
    rgb.insert(rgb.end(), pixel, pixel + 3);
  }

  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(bitmap.width),
                .height = static_cast<png_uint_32>(bitmap.height),
                .format = PNG_FORMAT_RGB,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound to allocate by; the write puts the true length in its place, and the string is
  // then cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
  file.resize(size);
  return file;
}

}  // namespace lumenwick
