// Adds the atlas pages and sprites.txt to a plan.
#pragma once

#include "pack/plan.h"

namespace lumenwick::pack {

void PlanArt(const fs::path& content, Plan& plan, Problems& problems);

}  // namespace lumenwick::pack
