// The play's touch area: it follows one finger, and takes a double tap or a second for a power-up.
#pragma once

#include <optional>

#include "engine/node.h"

namespace lumenwick {

class InputArea final : public Node {
 public:
  InputArea();

  bool dragging() const { return id.has_value(); }
  Vec2 screenPosition() const { return _screenPosition; }  // in pixels

  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  std::optional<int> id;  // of the finger that it follows
  Vec2 _screenPosition;
  double lasttaptime = 0;  // on the engine's scaled clock
};

}  // namespace lumenwick
