// Moves a database that cannot be read out of the way, so that a fresh one can start in its place
// while the player keeps what was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lumenwick {

// Which file a path names, to tell it from one that has taken its place since.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FileIdentity&) const = default;
};

// None when nothing is there.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

// A file that is there and not empty, such as a log that is yet to be checkpointed.
bool HoldsSomething(const std::filesystem::path& file);

// "{file}.damaged-N": where the Nth damaged copy of `file` is kept.
std::filesystem::path AsideName(const std::filesystem::path& file, int number);

// The first N that no copy set aside or kept has taken.
int FreeAsideNumber(const std::filesystem::path& file);

// Renames `file` to the first free "{file}.damaged-N", together with its log or journal when that
// holds anything; an empty one is removed, since it is not worth a name. The new name, or none when
// the file could not be moved. With `found`, only while the path still names the file that was
// found damaged: a file that other programs share may have been set aside and started afresh by one
// of them meanwhile, and the fresh one is theirs to keep. No connection of this process may be open
// on the file: closing the descriptor that holds it would release that connection's locks.
std::optional<std::filesystem::path> SetAsideDamaged(
    const std::filesystem::path& file, std::optional<FileIdentity> found = std::nullopt);

}  // namespace lumenwick
