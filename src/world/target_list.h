// The circles that a collision pass may hit, laid out flat so that misses cost next to nothing.
#pragma once

#include <array>
#include <vector>

#include "world/col_obj.h"

namespace lumenwick {

// Good for one pass. No target moves during a pass, and what is created during one is a ghost until
// its first step, so the list misses nothing that could be hit.
class TargetList {
 public:
  void Reserve(std::size_t targets) { _blocks.reserve(targets / kBlockSize + 1); }
  void Clear();

  // Leaves out a target that cannot be hit.
  void Add(ColObj& target);

  // Runs the attack test on every target within reach, in the order added. True when any hit.
  bool Attack(ColObj& attacker, bool byPlayer) const;

 private:
  static constexpr std::size_t kBlockSize = 16;

  struct Block {
    std::array<float, kBlockSize> x{};
    std::array<float, kBlockSize> y{};
    std::array<float, kBlockSize> radius{};
    std::array<ColObj*, kBlockSize> targets{};
    std::size_t count = 0;

    bool Touches(std::size_t i, Vec2 centre, float reach) const;
  };

  std::vector<Block> _blocks;
};

}  // namespace lumenwick
