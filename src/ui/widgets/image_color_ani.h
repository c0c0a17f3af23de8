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
    const std::size_t i = FloorToInt(t) % _colorlist.size();
    color = Lerp(_colorlist[i], _colorlist[(i + 1) % _colorlist.size()], t - std::floor(t));
  }

  double starttime = 0;
};

}  // namespace lumenwick
