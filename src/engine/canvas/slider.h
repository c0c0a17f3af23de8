// A knob that is dragged along a track to choose a number.
#pragma once

#include "engine/canvas/event.h"
#include "engine/canvas/image.h"

namespace lumenwick {

// The node's rectangle takes the touches; the knob travels the width of the track.
class Slider : public Node {
 public:
  Slider(float minValue, float maxValue);

  const float minValue;
  const float maxValue;

  Image& track = Add<Image>();
  Image& fill = Add<Image>();  // shows as far as the knob
  Image& knob = Add<Image>();

  Event<float> onValueChanged;

  float value() const { return _value; }
  void SetValue(float value);  // brought into the range

  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Pose(); }

 private:
  void Pose();

  float _value;
  std::optional<int> _finger;
};

}  // namespace lumenwick
