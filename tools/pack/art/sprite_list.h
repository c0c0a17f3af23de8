// Reads the sprites.txt of the art folders, and checks each sprite against its drawing.
#pragma once

#include <string_view>
#include <vector>

#include "pack/art/sprite.h"

namespace lumenwick::pack {

// The sound sprites of every folder under `art`, or of `onlyFolder`, in the order written.
std::vector<Sprite> ReadSprites(const fs::path& art, Problems& problems,
                                std::string_view onlyFolder = {});

}  // namespace lumenwick::pack
