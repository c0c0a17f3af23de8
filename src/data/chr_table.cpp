/*
 * Reads the heroes and works out their values at a given level. A row holds a low and a high end
 * for each value, and the getters go in a straight line from one to the other over ExpTable._lvmax
 * levels. Beyond that level only the hit points still grow.
 */
#include "data/chr_table.h"

#include <algorithm>
#include <cmath>

#include "data/exp_table.h"

namespace lumenwick {
namespace {

// Attacks take eight cells each from cell 16 on, so the second one fills cells 24 to 31.
constexpr int kFirstAttackCell = 16;
constexpr int kCellsPerAttack = 8;

// What a value that goes from `low` to `high` over the whole curve gains in so many levels.
float Growth(float low, float high, int levels) {
  return (high - low) * static_cast<float>(levels) / static_cast<float>(ExpTable._lvmax);
}

// Holds the level at _lvmax, so the result stops at `high`.
float Curve(float low, float high, int level) {
  return low + Growth(low, high, std::min(level, ExpTable._lvmax));
}

ChrAttackData ReadAttack(const Row& row, int index) {
  const int first = kFirstAttackCell + index * kCellsPerAttack;
  return {
      .interval = row.Float(first, 0.05f),
      .yoffset = row.Float(first + 1, 40),
      .bullet = row.Text(first + 2),
      .ai = row.Text(first + 3),
      .spread = row.Float(first + 4),
      .speed = row.Float(first + 5, 2000),
      .num = row.Int(first + 6, 1),
      .width = row.Float(first + 7, 20),
  };
}

}  // namespace

// Past the last level of the curve, hit points grow at half the pace. Going from 100 to 300 over
// 50 levels gains 4 a level, so ten levels more give 320. At _lvmax itself the result is hp_max,
// rounded down.
float ChrTableData::hp(int level) const {
  if (level < ExpTable._lvmax) return std::floor(Curve(hp_min, hp_max, level));
  return std::floor(hp_max + Growth(hp_min, hp_max, level - ExpTable._lvmax) * 0.5f);
}

float ChrTableData::range(int level) const { return Curve(range_min, range_max, level); }
float ChrTableData::radius(int level) const { return Curve(radius_min, radius_max, level); }
float ChrTableData::slow(int level) const { return Curve(slow_min, slow_max, level); }

void ChrCatalog::Add(const Row& row) {
  ChrTableData chr{
      .left = row.Text(1),
      .down = row.Text(2),
      .right = row.Text(3),
      .up = row.Text(4),
      .scale = row.Float(5, 1),
      .shadow_pos = -row.Float(6),
      .shadow_width = row.Float(7) / 100,
      .hp_min = row.Float(8),
      .hp_max = row.Float(9),
      .range_min = row.Float(10),
      .range_max = row.Float(11),
      .radius_min = row.Float(12),
      .radius_max = row.Float(13),
      .slow_min = row.Float(14),
      .slow_max = row.Float(15),
  };
  // The row's attacks fill atkdata in order, and its size decides how many are read.
  for (int index = 0; ChrAttackData & attack : chr.atkdata) attack = ReadAttack(row, index++);
  AddNumbered(row, std::move(chr));
}

}  // namespace lumenwick
