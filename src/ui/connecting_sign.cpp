/*
 * Lays a shade, then pops in a small panel with a spinner and the connecting text.
 */
#include "ui/connecting_sign.h"

#include "ui/layout.h"

namespace lumenwick {

ConnectingSign::ConnectingSign() {
  Shade(*this);
  Image& board = Picture(PopIn(*this), {}, "panel_hud", {280, 170});
  Spinner(board, {0, 26});
  Text(board, {0, -42}, {240, 40}, Localized("connecting_text"));
}

}  // namespace lumenwick
