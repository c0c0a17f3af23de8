// The circles that a collision pass may hit, laid out flat so that misses cost next to nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "world/col_obj.h"

namespace lumenwick {

// Good for one pass. No target moves during a pass, and what is created during one is a ghost until
// its first step, so the list misses nothing that could be hit.
//
// The targets are sorted into columns of the field by x, so that an attacker only looks at the
// columns within its reach; whatever it hits, it hits in the order in which the targets were added.
class TargetList {
 public:
  void Reserve(std::size_t targets);
  void Clear();

  // Leaves out a target that cannot be hit.
  void Add(ColObj& target);

  // Runs the attack test on every target within reach, in the order added. True when any hit.
  bool Attack(ColObj& attacker, bool byPlayer);

 private:
  static constexpr float kLeft = -448;  // pixels; what lies beyond either edge joins the end column
  static constexpr float kColumnWidth = 32;
  static constexpr int kColumns = 28;

  static int ColumnAt(float x);
  void Sort();

  // As added.
  std::vector<ColObj*> _targets;
  std::vector<float> _x, _y, _radius;
  float _widest = 0;  // the largest radius

  // Sorted by column, and by the order of adding within one.
  bool _sorted = false;
  std::vector<std::uint32_t> _columnStart;  // kColumns + 1 bounds into the arrays below
  std::vector<float> _sortedX, _sortedY, _sortedRadius;
  std::vector<std::uint32_t> _sortedIndex;  // into _targets

  std::vector<std::uint32_t> _touching;  // of one attack
};

}  // namespace lumenwick
