/*
 * Turns the events of one finger into grabs, pulls and a release. Pulls are passed on at once,
 * while Update gathers them by frame into a smoothed velocity for the release, and coasts when no
 * finger holds.
 */
#include "engine/canvas/drag_area.h"

#include "engine/engine.h"

namespace lumenwick {
namespace {

// Per second. A finger that rests for a moment before it lifts throws nothing.
constexpr float kVelocityForgetting = 25;

}  // namespace

DragArea::DragArea() {
  touchable = true;
  takesDrags = true;
  clipsChildren = true;
}

void DragArea::OnPointerDown(const PointerEvent& event) {
  if (_finger) return;
  _finger = event.id;
  _lastPoint = event.canvas;
  _movedThisFrame = _velocity = {};
  OnGrab();
}

void DragArea::OnDrag(const PointerEvent& event) {
  if (_finger != event.id) return;
  const Transform frame = ToCanvas();
  // One transform serves both points, so only the finger's own movement counts.
  const Vec2 movement = frame.ToLocal(event.canvas) - frame.ToLocal(_lastPoint);
  _lastPoint = event.canvas;
  _movedThisFrame += movement;
  OnPull(movement);
}

void DragArea::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.id) return;
  _finger.reset();
  OnRelease(event.cancelled ? Vec2{} : _velocity);
}

void DragArea::Update() {
  const float seconds = Engine::clock().realDeltaTime;
  if (!_finger) return Coast(seconds);
  // Keeps the movement for a later frame and avoids dividing by zero.
  if (seconds <= 0) return;
  const Vec2 latest = std::exchange(_movedThisFrame, {}) / seconds;
  // At 1/60 s the old velocity keeps about 66% of its weight.
  _velocity = latest + (_velocity - latest) * Decay(kVelocityForgetting, seconds);
}

}  // namespace lumenwick
