// A folder for one test's files, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/assets.h"

namespace lumenwick {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumenwick-XXXXXX";
    _path = mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(_path); }

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(std::string_view name) const { return _path / name; }

  std::string Read(std::string_view name) const { return Assets(_path).Require(name); }

  void Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace lumenwick
