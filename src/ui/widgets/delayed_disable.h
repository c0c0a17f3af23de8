// A group that switches itself off a while after it appears. A pause holds it.
#pragma once

#include "engine/engine.h"

namespace lumenwick {

class UIDelayedDisable final : public Node {
 public:
  float _delay = 1;

 private:
  void OnEnable() override { _enabletime = Engine::clock().time; }

  void Update() override {
    if (Engine::clock().time >= _enabletime + _delay) SetActive(false);
  }

  double _enabletime = 0;
};

}  // namespace lumenwick
