/*
 * Fills the field with one colour and shifts that colour in real time, so a fade goes on while the
 * game is paused.
 */
#include "app/ui_fade.h"

#include "app/field.h"
#include "engine/engine.h"

namespace lumenwick {

UIFade::UIFade() : Node("fade") {
  instance = this;
  size = kWholeScreen;
  layer = layer::kOverlay;
  touchable = true;
}

Routine UIFade::Transition(Color color, float duration) {
  const double start = Engine::clock().realTime;
  const Color from = _color;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed = static_cast<float>(Engine::clock().realTime - start);
    _color = Lerp(from, color, elapsed / duration);
    co_await NextFrame();
  }
  // The last step can overshoot `duration`, and a duration of 0 skips the loop; both end exactly
  // here.
  _color = color;
}

void UIFade::Block(Color color) {
  _color = color;
  SetActive(true);
}

void UIFade::Draw(DrawList& list, const DrawState& state) const {
  list.Fill(state, Rect::Around({}, kFieldSize), _color);
}

}  // namespace lumenwick
