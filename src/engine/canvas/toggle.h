// A button that is on or off, and changes over with each click.
#pragma once

#include "engine/canvas/button.h"

namespace lumenwick {

class Toggle : public Button {
 public:
  Toggle(const Sprite* on, const Sprite* off) : Button(off), _on(on), _off(off) {
    onClick.AddListener([this] { SetOn(!_isOn); });
  }

  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }

  void SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    sprite = on ? _on : _off;
    onValueChanged.Invoke(on);
  }

 private:
  const Sprite* _on;
  const Sprite* _off;
  bool _isOn = false;
};

}  // namespace lumenwick
