/*
 * Builds each enemy from a row, then lets Derive() work out the values that the text does not
 * hold. The bullet type waits for SetBulletType(), since it depends on another table.
 */
#include "data/enemy_table.h"

#include <algorithm>
#include <limits>

#include "app/util.h"
#include "data/bullet_table.h"

namespace lumenwick {
namespace {

constexpr float kBoundless = 1000000;

// The order matters: an Obstacle gets its boundless hit points before the items are worked out,
// and the test for hit points below 1 comes after the types, so that it can take the life bar from
// a Boss too.
void Derive(EnemyTableData& enemy) {
  enemy.sprwidth = Util::GetAniWidth(enemy.ani) * enemy.scale;

  if (enemy.type == eEnemyType::Normal) enemy.hpscale = 1;
  if (enemy.type == eEnemyType::Boss) enemy.hpscale = 2;
  if (enemy.type == eEnemyType::Obstacle) enemy.hpmax = enemy.power = kBoundless;
  if (enemy.hpmax < 1) {
    enemy.hpmax = kBoundless;
    enemy.hpscale = 0;
  }

  // With 100 hit points and 4 items, one falls due per 25 damage, or per 12.5 at the halved rate;
  // neither goes below 1. No items gives infinity, which no damage reaches.
  const float damage =
      enemy.dmgitem == 0 ? std::numeric_limits<float>::infinity() : enemy.hpmax / enemy.dmgitem;
  enemy.damageperitem1 = std::max(damage, 1.0f);
  enemy.damageperitem2 = std::max(damage * 0.5f, 1.0f);
}

}  // namespace

void EnemyCatalog::Add(const Row& row) {
  // Shadow sizes are written in percent, so 80 becomes 0.8, and the shadow's position changes
  // sign.
  EnemyTableData enemy{
      .id = row.Text(0),
      .type = static_cast<eEnemyType>(row.Int(1)),
      .ani = row.Text(2),
      .scale = row.Float(3, 1),
      .shadow_pos = -row.Float(4),
      .shadow_width = row.Float(5) / 100,
      .shadow_height = row.Float(6) / 100,
      .hpmax = row.Float(7, 1),
      .radius = row.Float(8),
      .power = row.Float(9),
      .bullet = row.Text(10),
      .turnspeed = row.Float(11, 300),
      .score = row.Int(12, 10),
      .item = row.Int(13),
      .dmgitem = row.Float(14),
      .u_stone = row.Flag(15),
      .u_bullet = row.Flag(16),
      .fly = row.Flag(17),
      .flipspr = row.Flag(18),
  };
  Derive(enemy);
  // The first row with an id stays and later ones are only logged, unlike in AddNumbered(), which
  // throws.
  if (!_data.emplace(enemy.id, enemy).second) {
    LogWarning("enemy table data duplicated : {0}", enemy.id);
  }
}

void EnemyCatalog::SetBulletType() {
  for (auto& [id, enemy] : _data) enemy.bullettype = BulletTable.TypeOf(enemy.bullet);
}

}  // namespace lumenwick
