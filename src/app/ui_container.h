// The children of one node, shown and hidden by their names.
#pragma once

#include "engine/node.h"

namespace lumenwick {

inline constexpr std::string_view kOnEnter = "OnEnter";
inline constexpr std::string_view kOnLeave = "OnLeave";

class UIContainer {
 public:
  // Throws FatalError when two children have one name.
  void Init(const Node& root);

  Node* Find(std::string_view uiname) const;

  // Activates the child, then sends it kOnEnter. False when it is unknown or already shown.
  bool Show(std::string_view uiname);

  // Sends a shown child kOnLeave, then deactivates it.
  void Hide(std::string_view uiname);

  // Neither sends a message.
  void EnableAll();
  void DisableAll();

 private:
  std::vector<Node*> _list;
};

}  // namespace lumenwick
