#include "ui/connecting_sign.h"

#include "ui/layout.h"
#include "ui/widgets/on_enable_ani.h"

namespace lumenwick {
namespace {

constexpr float kPetalAngle = 45;
constexpr float kPetalsPerSecond = 10;

}  // namespace

ConnectingSign::ConnectingSign() {
  Shade(*this);
  Image& board = Picture(PopIn(*this), {}, "panel_hud", {280, 170});
  Node& wheel = Animated(board, {0, 26}, [](Node& spinner, float seconds) {
    spinner.rotation = -kPetalAngle * std::floor(seconds * kPetalsPerSecond);
  });
  Picture(wheel, {}, "spinner");
  Text(board, {0, -42}, {240, 40}, Localized("connecting_text"));
}

}  // namespace lumenwick
