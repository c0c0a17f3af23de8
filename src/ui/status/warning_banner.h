// The banner across the field that announces a boss.
#pragma once

#include "engine/node.h"

namespace lumenwick {

class WarningBanner final : public Node {
 public:
  WarningBanner();
};

}  // namespace lumenwick
