// Plans the enciphered data texts, and refuses whatever would stop the game's start-up.
#pragma once

#include "pack/plan.h"

namespace lumenwick::pack {

// Reads the tables with the game's own readers, and leaves the game's tables filled.
void PlanData(const fs::path& content, Plan& plan, Problems& problems);

}  // namespace lumenwick::pack
