// Finds a missing or damaged asset at the start, rather than in the middle of a play or never: the
// font and sound libraries make do with half a file.
#pragma once

namespace lumenwick {

class Assets;

// Compares the files with the packer's checksums. Throws FatalError for the first that differs.
void CheckAssets(const Assets& assets);

}  // namespace lumenwick
