// A hero who keeps walking across the loading page, each time from a random side.
#pragma once

#include "ui/widgets/spr_node.h"

namespace lumenwick {

class ChrSprObj final : public SprNode {
 public:
  ChrSprObj();

  void Init(int chrid);

 private:
  void Update() override;

  int _chrid = 0;
  int dir = 0;
};

}  // namespace lumenwick
