// A folder for one test's files, removed afterwards.
#pragma once

#include <fstream>
#include <string>

#include "engine/backend/assets.h"
#include "engine/temporary_folder.h"

namespace lumenwick {

class ScratchFolder : public TemporaryFolder {
 public:
  std::string Read(std::string_view name) const { return Assets(path()).Require(name); }

  void Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }
};

// What a folder holds at the moment, for a test to open without changing the folder.
struct CopyOf : ScratchFolder {
  explicit CopyOf(const ScratchFolder& folder) { std::filesystem::copy(folder.path(), path()); }
  CopyOf(const CopyOf& copy) : CopyOf(static_cast<const ScratchFolder&>(copy)) {}
};

}  // namespace lumenwick
