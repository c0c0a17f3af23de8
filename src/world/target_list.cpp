#include "world/target_list.h"

#include <algorithm>

namespace lumenwick {

void TargetList::Reserve(std::size_t targets) {
  for (auto* column : {&_x, &_y, &_radius, &_sortedX, &_sortedY, &_sortedRadius}) {
    column->reserve(targets);
  }
  _targets.reserve(targets);
  _sortedIndex.reserve(targets);
  _touching.reserve(targets);
  _columnStart.reserve(kColumns + 1);
}

void TargetList::Clear() {
  _targets.clear();
  _x.clear();
  _y.clear();
  _radius.clear();
  _widest = 0;
  _sorted = false;
}

void TargetList::Add(ColObj& target) {
  if (!target.IsDamageable()) return;
  _targets.push_back(&target);
  _x.push_back(target._curpos.x);
  _y.push_back(target._curpos.y);
  _radius.push_back(target._body_radius);
  _widest = std::max(_widest, target._body_radius);
  _sorted = false;
}

// Never decreases with x, so that the columns of [a, b] run from ColumnAt(a) to ColumnAt(b).
int TargetList::ColumnAt(float x) {
  const float column = (x - kLeft) / kColumnWidth;
  if (!(column >= 0)) return 0;  // also what is not a number
  if (column >= kColumns) return kColumns - 1;
  return static_cast<int>(column);
}

// A counting sort, which keeps the order of adding within each column.
void TargetList::Sort() {
  _columnStart.assign(kColumns + 1, 0);
  for (const float x : _x) ++_columnStart[ColumnAt(x) + 1];
  for (int column = 0; column < kColumns; ++column) {
    _columnStart[column + 1] += _columnStart[column];
  }
  const std::size_t count = _targets.size();
  _sortedX.resize(count);
  _sortedY.resize(count);
  _sortedRadius.resize(count);
  _sortedIndex.resize(count);
  std::vector<std::uint32_t>& next = _touching;  // free until the attacks
  next.assign(_columnStart.begin(), _columnStart.end() - 1);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t at = next[ColumnAt(_x[i])]++;
    _sortedX[at] = _x[i];
    _sortedY[at] = _y[i];
    _sortedRadius[at] = _radius[i];
    _sortedIndex[at] = i;
  }
  _sorted = true;
}

bool TargetList::Attack(ColObj& attacker, bool byPlayer) {
  if (_targets.empty()) return false;
  if (!_sorted) Sort();
  const Vec2 centre = attacker._curpos;
  const float reach = attacker._atk_radius;

  // Wider by a hair than any sum of radii, so that rounding cannot hide a touch beyond it.
  const float span = (reach + _widest) * 1.001f + 1;
  const std::uint32_t first = _columnStart[ColumnAt(centre.x - span)];
  const std::uint32_t last = _columnStart[ColumnAt(centre.x + span) + 1];

  _touching.clear();
  for (std::uint32_t i = first; i < last; ++i) {
    const float sum = reach + _sortedRadius[i];
    if ((centre - Vec2{_sortedX[i], _sortedY[i]}).SqrLength() <= sum * sum) {
      _touching.push_back(_sortedIndex[i]);
    }
  }
  if (_touching.empty()) return false;
  std::sort(_touching.begin(), _touching.end());

  bool hit = false;
  for (const std::uint32_t i : _touching) hit |= attacker.TryAttackEnemy(*_targets[i], byPlayer);
  return hit;
}

}  // namespace lumenwick
