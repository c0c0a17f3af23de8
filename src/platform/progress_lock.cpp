#include "platform/progress_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "engine/log.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// As many links as SQLite follows before it gives up on a path.
constexpr int kMostLinks = 100;
constexpr mode_t kLockMode = 0644;

// Where `file` is, with every link followed, also one to a file that is yet to be made, which
// SQLite makes where the link points.
fs::path Followed(const fs::path& file) {
  fs::path path = fs::absolute(file);
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    const fs::path folder = fs::canonical(path.parent_path(), error);
    if (error) break;  // and no game can keep the file there
    path = folder / path.filename();
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = folder / target;  // which is the target itself when it is absolute
  }
  return path.lexically_normal();
}

// A folder in the place of the lock, or a lock that another user made, can still be opened to read,
// which is enough to lock it.
int OpenLock(const fs::path& lock) {
  const int made = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
  return made >= 0 ? made : open(lock.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

ProgressLock::ProgressLock(const fs::path& file)
    : _file(Followed(file)), _held(OpenLock(_file.string() + kSuffix)) {
  if (_held.get() >= 0 && flock(_held.get(), LOCK_EX | LOCK_NB) == 0) return;
  const std::error_code cause(errno, std::generic_category());
  if (cause == std::errc::operation_would_block) {
    throw FatalError("another game is already running on the progress in {}", _file.string());
  }
  throw FatalError("cannot lock the progress in {} against a second game ({})", _file.string(),
                   cause.message());
}

}  // namespace lumenwick
