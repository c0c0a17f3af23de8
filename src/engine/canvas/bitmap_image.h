// An image of pixels that were made while the game ran, such as a screenshot.
#pragma once

#include "engine/canvas/image.h"
#include "engine/texture.h"

namespace lumenwick {

// It is blank until it is given a picture.
class BitmapImage : public Image {
 public:
  BitmapImage() : Image(nullptr) {
    fit = eFit::Contain;
    sprite = &_whole;
  }

  void Show(Bitmap bitmap) {
    _whole.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    _texture.bitmap = std::move(bitmap);
    _texture.upload.reset();
  }

  const Bitmap& bitmap() const { return _texture.bitmap; }

 private:
  Texture _texture;
  Sprite _whole{.texture = &_texture};
};

}  // namespace lumenwick
