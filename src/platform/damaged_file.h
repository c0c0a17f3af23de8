// Moves a database that cannot be read out of the way, so that a fresh one can start in its place
// while the player keeps what was there.
#pragma once

#include <filesystem>
#include <optional>

namespace lumenwick {

// "{file}.damaged-N": where the Nth damaged copy of `file` is kept.
std::filesystem::path AsideName(const std::filesystem::path& file, int number);

// The first N that no copy set aside or kept has taken.
int FreeAsideNumber(const std::filesystem::path& file);

// Renames `file` to the first free "{file}.damaged-N", together with its log or journal when that
// holds anything; an empty one is removed, since it is not worth a name. The new name, or none when
// the file could not be moved.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file);

}  // namespace lumenwick
