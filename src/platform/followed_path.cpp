#include "platform/followed_path.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// As many links as SQLite follows before it gives up on a path.
constexpr int kMostLinks = 100;

}  // namespace

fs::path FollowLinks(const fs::path& file) {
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

}  // namespace lumenwick
