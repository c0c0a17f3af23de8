// Labelled overviews of the sprites, for looking at them side by side.
#pragma once

#include <vector>

#include "pack/art/sprite.h"

namespace lumenwick::pack {

// Writes FOLDER-1.png and onward for each art folder into `out`, and returns the files.
std::vector<fs::path> WriteContactSheets(const std::vector<Sprite>& sprites, const fs::path& out,
                                         double pixelsPerUnit);

}  // namespace lumenwick::pack
