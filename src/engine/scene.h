// The tree of nodes, and the walks over it that step it, draw it and find what a finger is on.
#pragma once

#include "engine/node.h"
#include "engine/pointer_router.h"

namespace lumenwick {

class Scene {
 public:
  Scene();

  Node& root() { return _root; }
  PointerRouter& pointers() { return _pointers; }

  void Update();
  void Suspend();
  void Draw(DrawList& list) const;

  // The touchable node that is drawn topmost at a canvas point, or null.
  Node* HitTest(Vec2 point) const;

  // Keeps a node that has left the tree, whose code may still be running, until DropDiscarded.
  void Discard(std::unique_ptr<Node> node) { _discarded.push_back(std::move(node)); }
  void DropDiscarded() { _discarded.clear(); }

 private:
  Node _root;
  PointerRouter _pointers;
  std::vector<std::unique_ptr<Node>> _discarded;
};

}  // namespace lumenwick
