/*
 * Turns table rows into bullet records, working out their piercing, sprite direction and width on
 * the way. SetBulletType is a second pass over the finished table, because a row may name a bullet
 * that comes after it.
 */
#include "data/bullet_table.h"

#include "app/util.h"

namespace lumenwick {
namespace {

constexpr float kPiercingHp = 10000;

eSprDirType DirTypeOf(float rotate) {
  if (rotate == 0) return eSprDirType::SYNC_DIR;
  return rotate == -1 ? eSprDirType::ALWAYS_UP : eSprDirType::BY_SETTINGS;
}

}  // namespace

void BulletCatalog::Add(const Row& row) {
  BulletTableData bullet{
      .id = row.Text(0),
      .spr = row.Text(1),
      .scale = row.Float(2, 1),
      .radius = row.Float(3),
      .hpmax = row.Float(4, 1),
      .power = row.Float(5, 1),
      .bullet = row.Text(6),
      .turnspeed = row.Float(7, 300),
      .rotate = row.Float(8),
  };
  // Zero hit points in the table mark a piercing bullet. The flag has to be read before the zero
  // is replaced.
  bullet.piercing = bullet.hpmax == 0;
  if (bullet.piercing) bullet.hpmax = kPiercingHp;
  bullet.sprdirtype = DirTypeOf(bullet.rotate);
  bullet.sprwidth = Util::GetSprWidth(bullet.spr) * bullet.scale;
  // With a repeated id the first row stays, and the later one is only logged.
  if (!_data.emplace(bullet.id, bullet).second) {
    LogWarning("bullet table data duplicated : {0}", bullet.id);
  }
}

void BulletCatalog::SetBulletType() {
  for (auto& [id, bullet] : _data) bullet.bullettype = TypeOf(bullet.bullet);
}

}  // namespace lumenwick
