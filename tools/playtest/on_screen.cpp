/*
 * Answers questions about the scene by walking its tree from the root at the moment of the call.
 * Nothing is kept between calls, so the nodes returned should be used before the game runs on.
 */
#include "playtest/on_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/engine.h"

namespace lumenwick {
namespace {

template <class T, class Visitor>
void VisitAwake(const Visitor& visit, Node& node = Engine::scene().root()) {
  // A sleeping node hides its whole subtree, even children that are awake themselves.
  if (!node.IsAwake()) return;
  if (T* match = dynamic_cast<T*>(&node)) visit(*match);
  for (const auto& child : node.children()) VisitAwake<T>(visit, *child);
}

}  // namespace

Node* FindOnScreen(std::string_view name) {
  Node* found = nullptr;
  VisitAwake<Node>([&](Node& node) {
    // Overwrites earlier matches: a parent is visited before its children, and siblings in order,
    // so the last one wins.
    if (node.name == name) found = &node;
  });
  return found;
}

Vec2 CentreOf(const Node& node) { return node.ToCanvas().Point(node.bounds().centre()); }

bool IsInReach(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(&node);
  if (button && !button->interactable) return false;
  // Only the centre is tried. A node is out of reach if another one takes the touch there, even
  // one of its own children.
  return Engine::scene().HitTest(CentreOf(node)) == &node;
}

std::vector<Node*> Controls() {
  std::vector<Node*> controls;
  VisitAwake<Node>([&](Node& node) {
    if (node.touchable && IsInReach(node)) controls.push_back(&node);
  });
  return controls;
}

bool Shows(std::string_view text) {
  bool shown = false;
  // The whole text must be equal; a part of it does not count.
  VisitAwake<Label>([&](const Label& label) { shown |= label.text() == text; });
  return shown;
}

std::vector<std::string> Misfits() {
  std::vector<std::string> texts;
  VisitAwake<Label>([&](const Label& label) {
    if (label.Overflows() || label.LacksGlyph()) texts.push_back(label.text());
  });
  return texts;
}

}  // namespace lumenwick
