// Brings an assets folder up to date with a plan.
#pragma once

#include <string>
#include <vector>

#include "pack/plan.h"

namespace lumenwick::pack {

// Makes the assets that are missing or whose inputs have changed, all of them if `packer` has, and
// returns their files. Removes what an earlier build made and the plan no longer has.
std::vector<std::string> Build(const Plan& plan, const fs::path& out, Fingerprint packer,
                               Problems& problems);

}  // namespace lumenwick::pack
