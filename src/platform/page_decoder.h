// Turns the atlas's pages into pixels, some of them ahead of time on other threads.
#pragma once

#include <future>

#include "engine/string_map.h"
#include "engine/texture.h"

namespace lumenwick {

class Assets;

class PageDecoder {
 public:
  explicit PageDecoder(const Assets& assets) : _assets(assets) {}

  void DecodeAhead(const Texture& page);

  // Throws FatalError when the asset is missing or damaged.
  Bitmap Decode(const Texture& page);

 private:
  const Assets& _assets;
  StringMap<std::future<Bitmap>> _ahead;  // by asset
};

}  // namespace lumenwick
