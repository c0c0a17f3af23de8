// Moves a database that cannot be read out of the way, so that a fresh one can start in its place
// while the player keeps what was there.
#pragma once

#include <filesystem>
#include <optional>

namespace lumenwick {

// Renames `file` to the first free "{file}.damaged-N", together with its log or journal when that
// holds anything. The new name, or none when the file could not be moved.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file);

}  // namespace lumenwick
