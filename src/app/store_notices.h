// Tells the player when their progress was found damaged or is not being kept.
#pragma once

#include "engine/node.h"

namespace lumenwick {

// It waits for the start page, where a message box disturbs nothing.
class StoreNotices final : public Node {
 private:
  void Update() override;
};

}  // namespace lumenwick
