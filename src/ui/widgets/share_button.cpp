#include "ui/widgets/share_button.h"

#include "app/field.h"
#include "services/share_image.h"

namespace lumenwick {
namespace {

constexpr Vec2 kMount{16, 20};  // of the frame around the picture
constexpr float kTilt = 4;

}  // namespace

ShareButton::ShareButton(float height, Action onClick) {
  rotation = kTilt;
  const Vec2 picture = kFieldSize * ((height - kMount.y) / kFieldSize.y);
  Button& button = BlankButton(PopIn(*this), {}, picture + kMount, std::move(onClick));
  button.name = "share";
  _ss = &Place<BitmapImage>(button.face, {0, 2});
  _ss->size = picture;
  Node& badge = Icon(button.face, {picture.x / 2, 14 - picture.y / 2}, "button_round", 52);
  Icon(badge, {0, 2}, "icon_share", 30);
}

void ShareButton::ShowLastScreenShot() {
  _ss->Show(ShareImage::texture);
  SetActive(true);
}

}  // namespace lumenwick
