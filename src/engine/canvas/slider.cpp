#include "engine/canvas/slider.h"

namespace lumenwick {

Slider::Slider(float minValue, float maxValue)
    : minValue(minValue), maxValue(maxValue), _value(minValue) {
  touchable = true;
  takesDrags = true;
}

void Slider::SetValue(float value) {
  const float old = std::exchange(_value, Clamp(value, minValue, maxValue));
  Pose();
  if (_value != old) onValueChanged.Invoke(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!_finger) _finger = event.id;
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (_finger != event.id) return;
  const float share = track.bounds().ShareOf(track.ToCanvas().ToLocal(event.canvas)).x;
  SetValue(Lerp(minValue, maxValue, share));
}

void Slider::OnPointerUp(const PointerEvent& event) {
  if (_finger == event.id) _finger.reset();
}

void Slider::Pose() {
  fill.fillAmount = InverseLerp(minValue, maxValue, _value);
  knob.position = track.position + track.bounds().At({fill.fillAmount, 0.5f});
}

}  // namespace lumenwick
