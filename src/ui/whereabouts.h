// Where the player is, for a development run's log and for the tools that play the game.
#pragma once

#include "engine/node.h"

namespace lumenwick {

class UIDlg;

// As they are drawn: the last lies on top.
std::vector<UIDlg*> OpenDialogs();

// The page and the dialogs over it, such as "game pause msg".
std::string Whereabouts();

// Notes every change, and "fade" for as long as one page gives way to another.
class WhereaboutsLog final : public Node {
 private:
  void Update() override;

  std::string _noted;
};

}  // namespace lumenwick
