// A picture that sprites are cut from, and the pixels of one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumenwick {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, straight alpha
};

struct Texture {
  // The renderer's own copy, made when the texture is first drawn. Resetting it frees that copy,
  // and is also how a change of the pixels is made known.
  struct Upload {
    virtual ~Upload() = default;
  };

  std::string asset;  // a PNG among the assets; when empty, the picture is `bitmap`
  Bitmap bitmap;      // its size is always set
  float density = 0;  // texels to a canvas unit in its least dense sprite; 0 when not known

  mutable std::unique_ptr<Upload> upload;
  mutable bool drawn = false;  // since the atlas last looked
};

}  // namespace lumenwick
