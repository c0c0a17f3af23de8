// The heroes: their looks, their growth with the level and their four attacks.
#pragma once

#include <array>

#include "data/table_base.h"

namespace lumenwick {

struct ChrAttackData {
  float interval = 0;  // seconds between shots
  float yoffset = 0;
  std::string bullet;  // empty for an attack without bullets
  std::string ai;
  float spread = 0;  // above 0: a fan that starts this far out; otherwise a row
  float speed = 0;
  int num = 1;      // bullets in a shot; the power of the flame and the lasers
  float width = 0;  // units in a row, degrees in a fan
};

struct ChrTableData {
  static constexpr float kShadowDepth = 0.75f;  // of its width

  std::string left;
  std::string down;
  std::string right;
  std::string up;
  float scale = 1;
  float shadow_pos = 0;
  float shadow_width = 0;

  // At level index 0 and at the experience curve's last.
  float hp_min = 0;
  float hp_max = 0;
  float range_min = 0;
  float range_max = 0;
  float radius_min = 0;
  float radius_max = 0;
  float slow_min = 0;
  float slow_max = 0;

  std::array<ChrAttackData, 4> atkdata;  // main and sub, then both again in a power-up

  // Only the hit points grow past the last level, at half their pace.
  float hp(int level) const;
  float range(int level) const;   // for picking up and grazing
  float radius(int level) const;  // of the hit box
  float slow(int level) const;
};

class ChrCatalog final : public TableBase<int, ChrTableData> {
  void Add(const Row& row) override;
};

inline ChrCatalog ChrTable;

}  // namespace lumenwick
