// A flip-book on real time. All that have the same interval run in step.
#pragma once

#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace lumenwick {

class UIImageAni final : public Image {
 public:
  explicit UIImageAni(std::vector<const Sprite*> sprlist)
      : Image(sprlist.empty() ? nullptr : sprlist.front()), _sprlist(std::move(sprlist)) {}

  float _interval = 0.1f;  // seconds to a picture
  std::vector<const Sprite*> _sprlist;

 private:
  void Update() override {
    if (_interval == 0 || _sprlist.empty()) return;
    sprite = _sprlist[FloorToInt(Engine::clock().realTime / _interval) % _sprlist.size()];
  }
};

}  // namespace lumenwick
