// Keeps a second game off a progress file that one game is using, whatever path reaches it.
#pragma once

#include <filesystem>

#include "platform/descriptor.h"

namespace lumenwick {

// The lock lives in a file of its own, "{file}.lock" beside the file that `file` names once every
// link is followed, since SQLite follows them too: two games that reach the file through a linked
// folder, a link to it or a relative path find the same lock. It is never the database itself,
// because closing any descriptor of the database would release SQLite's own locks on it, nor does
// it move when the database is set aside and started afresh.
class ProgressLock {
 public:
  static constexpr const char* kSuffix = ".lock";

  // Throws DataFolderRefused when another game holds the lock, or when it cannot be taken at all: a
  // game that went on without it might lose the plays of another to its own.
  explicit ProgressLock(const std::filesystem::path& file);

 private:
  std::filesystem::path _file;  // with every link followed
  Descriptor _held;
};

}  // namespace lumenwick
