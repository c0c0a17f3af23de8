#include "platform/progress_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/followed_path.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kLockMode = 0644;

// A folder in the place of the lock, or a lock that another user made, can still be opened to read,
// which is enough to lock it.
int OpenLock(const fs::path& lock) {
  const int made = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
  return made >= 0 ? made : open(lock.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

ProgressLock::ProgressLock(const fs::path& file)
    : _file(FollowLinks(file)), _held(OpenLock(_file.string() + kSuffix)) {
  if (_held.get() >= 0 && flock(_held.get(), LOCK_EX | LOCK_NB) == 0) return;
  using enum DataFolderRefused::eCause;
  const std::error_code cause(errno, std::generic_category());
  if (cause == std::errc::operation_would_block) {
    throw DataFolderRefused(
        InUse, _file.parent_path(),
        fmt::format("another game is already running on the progress in {}", _file.string()));
  }
  throw DataFolderRefused(Unlockable, _file.parent_path(),
                          fmt::format("cannot lock the progress in {} against a second game ({})",
                                      _file.string(), cause.message()));
}

}  // namespace lumenwick
