#include "world/target_list.h"

namespace lumenwick {

void TargetList::Clear() { _blocks.clear(); }

void TargetList::Add(ColObj& target) {
  if (!target.IsDamageable()) return;
  if (_blocks.empty() || _blocks.back().count == kBlockSize) _blocks.emplace_back();
  Block& block = _blocks.back();
  const std::size_t i = block.count++;
  block.x[i] = target._curpos.x;
  block.y[i] = target._curpos.y;
  block.radius[i] = target._body_radius;
  block.targets[i] = &target;
}

inline bool TargetList::Block::Touches(std::size_t i, Vec2 centre, float reach) const {
  const float sum = reach + radius[i];
  return (centre - Vec2{x[i], y[i]}).SqrLength() <= sum * sum;
}

bool TargetList::Attack(ColObj& attacker, bool byPlayer) const {
  const Vec2 centre = attacker._curpos;
  const float reach = attacker._atk_radius;
  bool hit = false;
  for (const Block& block : _blocks) {
    // A loop of fixed length without a branch, which the compiler turns into vector code.
    int touching = 0;
    for (std::size_t i = 0; i < kBlockSize; ++i) touching += block.Touches(i, centre, reach);
    if (touching == 0) continue;

    for (std::size_t i = 0; i < block.count; ++i) {
      if (block.Touches(i, centre, reach)) {
        hit |= attacker.TryAttackEnemy(*block.targets[i], byPlayer);
      }
    }
  }
  return hit;
}

}  // namespace lumenwick
