/*
 * Follows one finger from press to release, and clicks only if the scene still finds this button
 * under it at the end. The same pressed state chooses the look in Draw and the shift of the face.
 */
#include "engine/canvas/button.h"

#include "engine/engine.h"

namespace lumenwick {
namespace {

constexpr float kPressedDarkening = 0.2f;
constexpr float kDisabledDarkening = 0.45f;

}  // namespace

void Button::OnPointerDown(const PointerEvent& event) {
  // Until the first finger lifts, further ones are ignored.
  if (_finger || !interactable) return;
  _finger = event.id;
  _fingerOnIt = true;
}

void Button::OnDrag(const PointerEvent& event) {
  if (_finger == event.id) _fingerOnIt = IsUnder(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.id) return;
  // Let go before the listeners run, so that they no longer find the button pressed.
  _finger.reset();
  if (interactable && !event.cancelled && IsUnder(event)) onClick.Invoke();
}

void Button::Draw(DrawList& list, const DrawState& state) const {
  if (interactable && !IsPressed()) return Image::Draw(list, state);
  if (const Sprite* look = interactable ? pressedSprite : disabledSprite) {
    return DrawAs(list, state, look, color);
  }
  const float darkening = interactable ? kPressedDarkening : kDisabledDarkening;
  // Black takes on the colour's own alpha, so darkening leaves the transparency as it was.
  DrawAs(list, state, sprite, Lerp(color, kBlack.WithAlpha(color.a), darkening));
}

// Asks the scene, because something may have come to cover the button since the finger went down.
bool Button::IsUnder(const PointerEvent& event) const {
  return Engine::scene().HitTest(event.canvas) == this;
}

void Button::PoseFace() {
  face.position = IsPressed() ? pressedShift : Vec2{};
  face.alpha = interactable ? 1 : disabledFaceAlpha;
}

}  // namespace lumenwick
