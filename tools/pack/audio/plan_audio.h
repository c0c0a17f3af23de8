// Adds the music, the sound effects and audio.txt to a plan.
#pragma once

#include "pack/plan.h"

namespace lumenwick::pack {

void PlanAudio(const fs::path& content, Plan& plan, Problems& problems);

}  // namespace lumenwick::pack
