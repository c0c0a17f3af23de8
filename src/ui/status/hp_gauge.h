// The hero's hit points, with a pale bar that trails behind a hit.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace lumenwick {

class UIHPGauge final : public Node {
 public:
  static inline UIHPGauge* instance = nullptr;

  UIHPGauge();
  ~UIHPGauge() override { instance = nullptr; }

  float _maxhp = 100;
  Image* mid;
  Image* fore;
  Label* hpnumber;

  void Init(float maxhp) { _maxhp = maxhp; }
  void Set(float newhp);
  void Damage(float newhp);

 private:
  void ShowFront(float newhp);
  Routine Trail();
};

}  // namespace lumenwick
