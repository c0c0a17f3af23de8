// Turns what happens to the window into the touches and keys of a phone.
#pragma once

#include <span>
#include <vector>

#include "engine/input.h"
#include "platform/window.h"

namespace lumenwick {

// The left mouse button is a finger and the right one a second finger. Escape is the back key, and
// losing the focus is the application's suspension.
class WindowInput {
 public:
  explicit WindowInput(const Window& window) : _window(window) {}

  // What has happened since the last call; valid until the next one.
  std::span<const InputEvent> Poll();

  bool closeRequested() const { return _closeRequested; }

 private:
  void Translate(const SDL_Event& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event, InputEvent::eKind kind);
  void OnMouseMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event, InputEvent::eKind kind);

  Vec2 FromShare(Vec2 share) const;
  Vec2 FromPoint(int x, int y) const;

  const Window& _window;
  std::vector<InputEvent> _events;
  bool _closeRequested = false;
};

}  // namespace lumenwick
