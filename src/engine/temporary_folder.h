// A new, empty folder that goes, with all that it holds, when this object does.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

namespace lumenwick {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumenwick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("cannot make a folder like {}", pattern);
    _path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace lumenwick
