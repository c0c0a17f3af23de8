// A page of the stage carousel: a view of the land, with the boss that waits there.
#pragma once

#include "engine/canvas/image.h"

namespace lumenwick {

class StageListItem final : public Node {
 public:
  static constexpr Vec2 kSize{456, 228};

  StageListItem();

  void SetStage(int stage);

 private:
  Image* _spr;
  Image* _boss;
};

}  // namespace lumenwick
