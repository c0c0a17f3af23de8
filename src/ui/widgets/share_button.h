// The last screenshot as a small framed picture, which is shared when it is tapped.
#pragma once

#include "engine/canvas/bitmap_image.h"
#include "ui/layout.h"

namespace lumenwick {

class ShareButton final : public Node {
 public:
  ShareButton(float height, Action onClick);

  void ShowLastScreenShot();

 private:
  BitmapImage* _ss;
};

}  // namespace lumenwick
