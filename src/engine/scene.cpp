/*
 * Steps, draws and hit-tests the tree. Draw and HitTest share one walk, parents before children,
 * which hands down transform, alpha, layer and clip, so both place a node alike.
 */
#include "engine/scene.h"

namespace lumenwick {
namespace {

// Visits the awake descendants of `parent` in drawing order.
template <class Visitor>
void Walk(const Node& parent, const DrawState& inherited, const Visitor& visit) {
  // The visitor must leave the lists of children alone, as this loop holds iterators into them.
  for (const auto& node : parent.children()) {
    if (!node->IsAwake()) continue;
    DrawState state = inherited;
    state.transform = inherited.transform * node->ToParent();
    state.alpha *= node->alpha;
    state.layer = node->layer.value_or(inherited.layer);
    visit(*node, state);
    // Comes after the visit: the node's bounds clip its descendants, not the node itself.
    if (node->clipsChildren) {
      state.clip = state.clip.Intersection(state.transform.Box(node->bounds()));
    }
    Walk(*node, state, visit);
  }
}

}  // namespace

Scene::Scene() : _pointers(*this) { _root.SetAwake(true); }

void Scene::Update() { _root.Broadcast(&Node::Update); }

void Scene::Suspend() {
  _pointers.CancelAll();
  _root.Broadcast(&Node::OnSuspend);
}

void Scene::Draw(DrawList& list) const {
  Walk(_root, {}, [&list](const Node& node, const DrawState& state) {
    if (state.alpha > 0 && !state.clip.IsEmpty()) node.Draw(list, state);
  });
}

Node* Scene::HitTest(Vec2 point) const {
  Node* topmost = nullptr;
  Layer layer{};
  Walk(_root, {}, [&](Node& node, const DrawState& state) {
    // At equal layers the node visited later wins; a lower layer never replaces a higher one.
    if (node.touchable && state.layer >= layer && state.clip.Contains(point) &&
        node.bounds().Contains(state.transform.ToLocal(point))) {
      topmost = &node;
      layer = state.layer;
    }
  });
  return topmost;
}

}  // namespace lumenwick
