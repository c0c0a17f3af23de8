// A finger that taps twice in every second, in the rhythm that the player has set.
#pragma once

#include "engine/node.h"

namespace lumenwick {

// It moves about its parent's origin, which is where its tip rests.
class UIDoubleTapFinger final : public Node {
 public:
  UIDoubleTapFinger();

  Vec2 pushpos{5, 3};

  bool IsPressing() const;

 private:
  void Update() override;

  Node& _spark;
};

}  // namespace lumenwick
