// A stage's scrolling background: two tiles, one above the other.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

namespace lumenwick {

class BGLayer final : public Node {
 public:
  void Init(int id);

 private:
  void Update() override;
  void Draw(DrawList& list, const DrawState& state) const override;

  const Sprite* _tile = nullptr;
};

}  // namespace lumenwick
