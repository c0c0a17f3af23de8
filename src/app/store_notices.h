// Tells the player when their progress was found damaged or is not being kept.
#pragma once

#include <optional>

#include "engine/backend/key_value_store.h"
#include "engine/node.h"

namespace lumenwick {

// It waits for the start page, where a message box disturbs nothing. A notice is told once the
// player has answered it; one that a later message takes away comes back once that one is gone.
class StoreNotices final : public Node {
 private:
  void Update() override;

  std::optional<KeyValueStore::eTrouble> _untold;  // taken from the store, and being shown
  RoutineHandle _notice;
};

}  // namespace lumenwick
