// Tells the player when their progress, or what the game services keep for them, was found damaged
// or is not being kept.
#pragma once

#include <string_view>

#include "engine/backend/game_services.h"
#include "engine/backend/key_value_store.h"
#include "engine/node.h"

namespace lumenwick {

// It waits for a page that waits for the player, where a message box cuts nothing short: the first
// one that they meet, if it does. A notice is told once the player has answered it; one that a
// later message takes away comes back once that one is gone.
class StoreNotices final : public Node {
 public:
  // Without `services`, only the store is heard.
  explicit StoreNotices(GameServices* services = nullptr) : _services(services) {}

 private:
  void Update() override;

  // The id of the text of the oldest news, or none.
  std::string_view TakeNews();

  GameServices* _services;
  std::string_view _untold;  // taken from the store or the services, and being shown
  RoutineHandle _notice;
};

}  // namespace lumenwick
