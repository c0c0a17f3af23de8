// Makes sure, before anything is played, that the progress can be kept in the data folder.
#pragma once

#include <filesystem>

namespace lumenwick {

// Makes the folder when it is missing, and throws FatalError, naming it, when the store could not
// keep progress in it: it is not a folder, it cannot be made, nothing can be written in it, or its
// path is too long for the files that the store opens there.
void MakeDataFolder(const std::filesystem::path& folder);

}  // namespace lumenwick
