// The gauge that fills towards a power-up. It also counts the running power-up down.
#pragma once

#include "engine/canvas/image.h"

namespace lumenwick {

class UIPowerGauge final : public Node {
 public:
  static inline UIPowerGauge* instance = nullptr;

  UIPowerGauge();
  ~UIPowerGauge() override { instance = nullptr; }

  Image* _fill;

 private:
  void Update() override;
  void RunDown();
  void ShowCharge();

  Image* _sheen;
  Node* _readyGlow;
};

}  // namespace lumenwick
