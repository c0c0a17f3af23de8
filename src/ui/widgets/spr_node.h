// One of the world's animated sprites, as a node of a screen.
#pragma once

#include "engine/node.h"
#include "world/spr_obj.h"

namespace lumenwick {

class SprNode : public Node {
 public:
  explicit SprNode(Layer layer) : _body(layer) {}

  SprObj _body;

 protected:
  void Update() override { _body.Step(); }
  void Draw(DrawList& list, const DrawState& state) const override {
    _body.m_renderer.Draw(list, state);
  }
};

}  // namespace lumenwick
