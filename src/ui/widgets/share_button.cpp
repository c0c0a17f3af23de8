/*
 * Builds a tilted, framed button and fills it with a reduced copy of the shared screenshot. The
 * constructor fixes the picture's size, from which ShowLastScreenShot works out how far to shrink.
 */
#include "ui/widgets/share_button.h"

#include "app/field.h"
#include "services/share_image.h"

namespace lumenwick {
namespace {

constexpr Vec2 kMount{16, 20};  // of the frame around the picture
constexpr float kTilt = 4;

// Each pixel is the mean of a square, since the renderer's filter would only pick out a few.
Bitmap Shrunk(const Bitmap& large, int side) {
  constexpr int kChannels = 4;
  // Rows and columns that don't fill a whole square are left out.
  Bitmap small{large.width / side, large.height / side};
  const std::size_t rowLength = static_cast<std::size_t>(small.width) * kChannels;
  std::vector<int> sums(rowLength * small.height);
  for (int y = 0; y < small.height * side; ++y) {
    const std::uint8_t* from = &large.rgba[static_cast<std::size_t>(y) * large.width * kChannels];
    // With a side of 3, source rows 3 to 5 all add to the second row of sums, and 12 source bytes
    // go into each small pixel.
    for (std::size_t to = y / side * rowLength, end = to + rowLength; to < end; to += kChannels) {
      for (int i = 0; i < side * kChannels; ++i) sums[to + i % kChannels] += *from++;
    }
  }
  for (const int sum : sums) small.rgba.push_back(static_cast<std::uint8_t>(sum / (side * side)));
  return small;
}

}  // namespace

ShareButton::ShareButton(float height, Action onClick) {
  rotation = kTilt;
  // The height includes the mount, so that comes off before the field's proportions are applied.
  const Vec2 picture = kFieldSize * ((height - kMount.y) / kFieldSize.y);
  Button& button = BlankButton(PopIn(*this), {}, picture + kMount, std::move(onClick));
  button.name = "share";
  _ss = &Place<BitmapImage>(button.face, {0, 2});
  _ss->size = picture;
  Node& badge = Icon(button.face, {picture.x / 2, 14 - picture.y / 2}, "button_round", 52);
  Icon(badge, {0, 2}, "icon_share", 30);
}

void ShareButton::ShowLastScreenShot() {
  // At least 1, since Shrunk divides by it.
  const int side = std::max(FloorToInt(kFieldSize.y / _ss->size.y), 1);
  _ss->Show(Shrunk(ShareImage::texture, side));
  SetActive(true);
}

}  // namespace lumenwick
