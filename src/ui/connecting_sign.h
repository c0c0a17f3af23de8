// What the player sees while the game waits for the online services.
#pragma once

#include "engine/node.h"

namespace lumenwick {

class ConnectingSign final : public Node {
 public:
  ConnectingSign();
};

}  // namespace lumenwick
