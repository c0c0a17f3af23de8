// A clipped window whose content follows one finger: what the scrollers have in common.
#pragma once

#include "engine/node.h"

namespace lumenwick {

class DragArea : public Node {
 public:
  DragArea();

  void OnPointerDown(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;

 protected:
  // All in the node's own units and real seconds.
  virtual void OnGrab() = 0;
  virtual void OnPull(Vec2 movement) = 0;
  virtual void OnRelease(Vec2 velocity) = 0;
  virtual void Coast(float seconds) = 0;  // each frame in which no finger holds it

  // What is left after `seconds` of something that dies away at `rate` per second.
  static float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

  void Update() final;

 private:
  std::optional<int> _finger;
  Vec2 _lastPoint;  // on the canvas
  Vec2 _movedThisFrame;
  Vec2 _velocity;
};

}  // namespace lumenwick
