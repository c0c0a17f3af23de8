// An image that blends through a ring of colours. A pause holds it.
#pragma once

#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace lumenwick {

class UIImageColorAni final : public Image {
 public:
  using Image::Image;

  float _interval = 2;  // seconds from one colour to the next
  std::vector<Color> _colorlist;

 private:
  void OnEnable() override { starttime = Engine::clock().time; }

  void Update() override {
    if (_interval == 0 || _colorlist.empty()) return;
    const double t = (Engine::clock().time - starttime) / _interval;
    const int count = static_cast<int>(_colorlist.size());
    const int turn = FloorToInt(t) % count;
    const int i = turn < 0 ? count - 1 : turn;
    color = Lerp(_colorlist[i], _colorlist[(i + 1) % count], t - std::floor(t));
  }

  double starttime = 0;
};

}  // namespace lumenwick
