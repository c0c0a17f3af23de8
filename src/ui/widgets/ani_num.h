// A label that counts to a number at a steady rate, in game time.
#pragma once

#include "engine/canvas/label.h"

namespace lumenwick {

class UIAniNum final : public Label {
 public:
  // Blank, until the count has left `start`.
  void Init(float duration, int start);
  void Set(std::string_view format, int target);

  int value() const { return FloorToInt(_cur); }
  bool IsAnimating() const { return animate; }

 private:
  void Update() override;

  std::string _format = "{0}";

  // Beside a few million, a float would lose a small step and never arrive.
  double _target = 0;
  double _cur = 0;
  double _interval = 0;  // the whole way of this count

  float _duration = 0;
  bool animate = false;
};

}  // namespace lumenwick
