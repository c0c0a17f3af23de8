// All the tables at once.
#pragma once

#include "data/bullet_table.h"
#include "data/chr_skin_table.h"
#include "data/chr_table.h"
#include "data/enemy_table.h"
#include "data/exp_table.h"
#include "data/item_table.h"
#include "data/reward_table.h"
#include "data/stage_table.h"

namespace lumenwick {

void ClearTables();

}  // namespace lumenwick
