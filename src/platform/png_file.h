// Pictures to and from PNG files.
#pragma once

#include <string>

#include "engine/texture.h"

namespace lumenwick {

class Assets;
struct Sprite;

// Both throw FatalError when the asset is missing or damaged.
Bitmap LoadPixels(const Assets& assets, const Texture& texture);
Bitmap LoadPixels(const Assets& assets, const Sprite& sprite);

// The bytes of an RGB file; empty on failure.
std::string ToPng(const Bitmap& bitmap);

}  // namespace lumenwick
