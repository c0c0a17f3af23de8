// Every kind of enemy bullet and player shot.
#pragma once

#include "data/spr_dir_type.h"
#include "data/table_base.h"

namespace lumenwick {

struct BulletTableData {
  std::string id;
  std::string spr;
  float scale = 1;
  float radius = 0;
  float hpmax = 1;
  float power = 1;
  std::string bullet;   // what it releases in turn
  float turnspeed = 0;  // degrees a second, as is `rotate`
  float rotate = 0;

  bool piercing = false;
  eSprDirType sprdirtype = eSprDirType::SYNC_DIR;
  float sprwidth = 0;
  int bullettype = 0;  // 0 when `bullet` names a bullet; otherwise 1, and it is taken for an enemy
};

class BulletCatalog final : public TableBase<std::string_view, BulletTableData> {
 public:
  void SetBulletType();

  // The `bullettype` of whatever fires `bullet`.
  int TypeOf(std::string_view bullet) const { return Get(bullet) ? 0 : 1; }

 private:
  void Add(const Row& row) override;
};

inline BulletCatalog BulletTable;

}  // namespace lumenwick
