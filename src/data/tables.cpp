/*
 * Replaces each table with a fresh one, so row pointers taken before no longer hold.
 */
#include "data/tables.h"

namespace lumenwick {

void ClearTables() {
  BulletTable = {};
  ChrSkinTable = {};
  ChrTable = {};
  EnemyTable = {};
  ExpTable = {};
  ItemTable = {};
  RewardTable = {};
  StageTable = {};
}

}  // namespace lumenwick
