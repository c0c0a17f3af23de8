// An image that can be clicked, and that shows when it is held and when it is out of use.
#pragma once

#include "engine/canvas/event.h"
#include "engine/canvas/image.h"

namespace lumenwick {

class Button : public Image {
 public:
  explicit Button(const Sprite* sprite = nullptr) : Image(sprite) { touchable = true; }

  // In place of a look that is not given, the sprite is darkened.
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;

  // Holds what is written or drawn on the button: it sinks and fades with it.
  Node& face = Add<Node>();
  Vec2 pressedShift;
  float disabledFaceAlpha = 0.55f;

  bool interactable = true;
  Event<> onClick;

  bool IsPressed() const { return interactable && _finger && _fingerOnIt; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnEnable() override { PoseFace(); }
  void Update() override { PoseFace(); }
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  bool IsUnder(const PointerEvent& event) const;
  void PoseFace();

  std::optional<int> _finger;
  bool _fingerOnIt = false;
};

}  // namespace lumenwick
