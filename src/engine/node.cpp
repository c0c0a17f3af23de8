/*
 * Keeps the awake state of the tree in step with the active flags: adopting, activating and
 * destroying nodes lead to Wake or Sleep, which run the hooks down the subtree. A hook may change
 * the tree under its caller, so state is set before a hook runs and tested again after it.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace lumenwick {

// `visit` runs hooks, which may add and remove children: one that leaves costs no other its turn.
template <class Visitor>
void Node::ForEachChild(Visitor visit) {
  for (std::size_t i = 0; i < _children.size();) {
    Node* child = _children[i].get();
    visit(*child);
    // Moves on only if the slot still holds the same child: when child 1 removes itself, the next
    // one slides into slot 1 and is visited there.
    if (i < _children.size() && _children[i].get() == child) ++i;
  }
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& node = *_children.emplace_back(std::move(child));
  node._parent = this;
  node.Wake();
  return node;
}

void Node::Destroy() {
  if (!_parent) return;
  SetActive(false);
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  // Searched only now, since the hooks that SetActive runs may have moved the siblings.
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  Engine::scene().Discard(std::move(*self));
  siblings.erase(self);
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : _children) {
    if (child->name == wanted) return child.get();
    if (Node* match = child->Find(wanted)) return match;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  _active = active;
  active ? Wake() : Sleep();
}

Transform Node::ToCanvas() const { return _parent ? _parent->ToCanvas() * ToParent() : ToParent(); }

void Node::Wake() {
  if (IsAwake() || !_active || !_parent || !_parent->IsAwake()) return;
  SetAwake(true);
  if (!std::exchange(_created, true)) OnCreate();
  // OnCreate may have put the node to sleep again.
  if (IsAwake()) OnEnable();
  ForEachChild([](Node& child) { child.Wake(); });
}

void Node::Sleep() {
  if (!IsAwake()) return;
  SetAwake(false);
  Engine::scene().pointers().Release(*this);
  OnDisable();
  ForEachChild([this](Node& child) {
    if (!IsAwake()) child.Sleep();
  });
}

void Node::Broadcast(void (Node::*hook)()) {
  if (!IsAwake()) return;
  (this->*hook)();
  ForEachChild([hook](Node& child) { child.Broadcast(hook); });
}

}  // namespace lumenwick
