/*
 * Keeps the children of one node as unowned pointers and switches them by name. The list is a
 * snapshot: the nodes must outlive its use, and a child added after Init is unknown until the next
 * Init.
 */
#include "app/ui_container.h"

#include <algorithm>

#include "engine/log.h"

namespace lumenwick {

void UIContainer::Init(const Node& root) {
  _list.clear();
  for (const auto& child : root.children()) {
    // `_list` holds only the earlier children here, so a match is a duplicate.
    if (Find(child->name)) throw FatalError("two of {} are named '{}'", root.name, child->name);
    _list.push_back(child.get());
  }
}

Node* UIContainer::Find(std::string_view uiname) const {
  const auto found = std::ranges::find(_list, uiname, &Node::name);
  return found == _list.end() ? nullptr : *found;
}

bool UIContainer::Show(std::string_view uiname) {
  Node* node = Find(uiname);
  if (!node || node->IsActive()) return false;
  node->SetActive(true);
  node->OnMessage(kOnEnter);
  return true;
}

void UIContainer::Hide(std::string_view uiname) {
  Node* node = Find(uiname);
  if (!node || !node->IsActive()) return;
  node->OnMessage(kOnLeave);
  node->SetActive(false);
}

void UIContainer::EnableAll() {
  for (Node* node : _list) node->SetActive(true);
}

void UIContainer::DisableAll() {
  for (Node* node : _list) node->SetActive(false);
}

}  // namespace lumenwick
