// Tells whether SQLite's recovery will drop progress that a database's write-ahead log holds.
#pragma once

#include <filesystem>

namespace lumenwick {

// SQLite takes in a log up to its first frame that fails its checksum, and ignores a log whose
// header fails its own, without a word: what the log held since the last checkpoint is then gone.
// True when frames follow a damaged header, or when a damaged frame is followed by a commit
// written since the log was last begun, so that the damaged frame was whole once. Rightly ignored
// are frames left from before that begin, which carry older salts, and the frames of a transaction
// that a crash cut short: its commit is its last frame. A missing or empty file holds nothing.
bool LosesFrames(const std::filesystem::path& log);

}  // namespace lumenwick
