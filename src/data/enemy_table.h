// Every kind of enemy, boss, missile and obstacle.
#pragma once

#include "data/table_base.h"

namespace lumenwick {

enum class eEnemyType { Normal, Boss, Missile, Obstacle, NotCrashed };

struct EnemyTableData {
  std::string id;
  eEnemyType type = eEnemyType::Normal;
  std::string ani;  // an animation or a sprite
  float scale = 1;
  float shadow_pos = 0;
  float shadow_width = 0;
  float shadow_height = 0;
  float hpmax = 1;
  float radius = 0;
  float power = 0;
  std::string bullet;
  float turnspeed = 0;  // degrees a second
  int score = 0;
  int item = 0;       // dropped when it is destroyed
  float dmgitem = 0;  // dropped over the course of its damage
  bool u_stone = false;
  bool u_bullet = false;
  bool fly = false;
  bool flipspr = false;

  float sprwidth = 0;
  float hpscale = 0;  // of its life bar; 0 for none
  float damageperitem1 = 0;
  float damageperitem2 = 0;
  int bullettype = 0;  // 0 when `bullet` names a bullet; otherwise 1, and it is taken for an enemy
};

// The animations must be loaded first.
class EnemyCatalog final : public TableBase<std::string_view, EnemyTableData> {
 public:
  // Once the bullets are loaded.
  void SetBulletType();

 private:
  void Add(const Row& row) override;
};

inline EnemyCatalog EnemyTable;

}  // namespace lumenwick
