/*
 * Follows the first finger down and asks the game page for a power-up on a second finger or a
 * quick second tap.
 */
#include "world/input_area.h"

#include "app/field.h"
#include "engine/engine.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {

InputArea::InputArea() : Node("inputarea") {
  size = kWholeScreen;
  touchable = true;
}

void InputArea::OnPointerDown(const PointerEvent& event) {
  if (id) {
    if (event.id != id) UIPageGame::instance->OnPowerUp();
    return;
  }
  id = event.id;
  _screenPosition = event.screen;
  const double now = Engine::clock().time;
  if (UserData.doubletap > now - lasttaptime) UIPageGame::instance->OnPowerUp();
  // This moves on even after a power-up, so three quick taps make two double taps.
  lasttaptime = now;
}

void InputArea::OnDrag(const PointerEvent& event) {
  if (event.id == id) _screenPosition = event.screen;
}

void InputArea::OnPointerUp(const PointerEvent& event) {
  if (event.id == id) id.reset();
}

}  // namespace lumenwick
