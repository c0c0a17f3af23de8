#include "platform/window_input.h"

#include <array>

namespace lumenwick {
namespace {

using enum InputEvent::eKind;

// A button's place here is its pointer id. The ids of real fingers follow.
constexpr std::array kFingerButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};
constexpr int kMouseFingers = kFingerButtons.size();
constexpr SDL_FingerID kFingerIdMask = 0xffffff;

}  // namespace

std::span<const InputEvent> WindowInput::Poll() {
  _events.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  return _events;
}

void WindowInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return OnMouseButton(event.button, PointerDown);
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, PointerUp);
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    case SDL_FINGERDOWN: return OnFinger(event.tfinger, PointerDown);
    case SDL_FINGERMOTION: return OnFinger(event.tfinger, PointerMove);
    case SDL_FINGERUP: return OnFinger(event.tfinger, PointerUp);
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) _events.push_back({BackKey});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _events.push_back({Suspend});
      return;
    case SDL_QUIT:
      _closeRequested = true;
      _events.push_back({Suspend});  // the game's last chance to store something
      return;
  }
}

void WindowInput::OnMouseButton(const SDL_MouseButtonEvent& event, InputEvent::eKind kind) {
  for (int pointer = 0; pointer < kMouseFingers; ++pointer) {
    if (event.button != kFingerButtons[pointer]) continue;
    _events.push_back({kind, pointer, FromPoint(event.x, event.y)});
  }
}

// Only the first of the buttons that are held drags, so that no movement counts twice.
void WindowInput::OnMouseMotion(const SDL_MouseMotionEvent& event) {
  for (int pointer = 0; pointer < kMouseFingers; ++pointer) {
    if (!(event.state & SDL_BUTTON(kFingerButtons[pointer]))) continue;
    return _events.push_back({PointerMove, pointer, FromPoint(event.x, event.y)});
  }
}

void WindowInput::OnWheel(const SDL_MouseWheelEvent& event) {
  if (event.preciseY == 0) return;
  _events.push_back({Scroll, 0, FromPoint(event.mouseX, event.mouseY), event.preciseY});
}

void WindowInput::OnFinger(const SDL_TouchFingerEvent& event, InputEvent::eKind kind) {
  const int pointer = kMouseFingers + static_cast<int>(event.fingerId & kFingerIdMask);
  _events.push_back({kind, pointer, FromShare({event.x, event.y})});
}

// `share` runs from 0 to 1, from the window's upper left.
Vec2 WindowInput::FromShare(Vec2 share) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(_window.handle(), &width, &height);
  return {share.x * width, (1 - share.y) * height};
}

// On a high-density display a point is more than a pixel.
Vec2 WindowInput::FromPoint(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.handle(), &width, &height);
  return FromShare({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

}  // namespace lumenwick
