// What the player is told, in their language, of a data folder that the game cannot keep their
// progress in.
#pragma once

#include <string>
#include <string_view>

#include "engine/backend/assets.h"
#include "platform/data_folder.h"

namespace lumenwick {

// From the localized texts among `assets`; the terminal's line of `refused` when they cannot be
// read, since the game is ending and has nothing else to say it with.
std::string RefusalText(const DataFolderRefused& refused, const Assets& assets,
                        std::string_view language);

}  // namespace lumenwick
