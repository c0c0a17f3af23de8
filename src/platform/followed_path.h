// Where a path leads once every link on it is followed, as SQLite follows them.
#pragma once

#include <filesystem>

namespace lumenwick {

// Absolute, with every link followed, also one to a file that is yet to be made, which SQLite makes
// where the link points. Where a folder on the way cannot be followed, the path as far as it goes.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

}  // namespace lumenwick
