// Finds the faults that the game passes over in silence, such as a name that leads nowhere.
#pragma once

#include "pack/plan.h"

namespace lumenwick::pack {

// Right after PlanData, whose tables it consults. It keeps quiet while there are other problems,
// since a table that was read halfway would make a flood of false ones.
void CrossCheck(const Plan& plan, Problems& problems);

// After that: every stage and hero that a player can choose is there.
void CheckComplete(const fs::path& content, Problems& problems);

}  // namespace lumenwick::pack
