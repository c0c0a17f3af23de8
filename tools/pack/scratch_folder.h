// A temporary folder that goes, with all that it holds, when this object does.
#pragma once

#include "pack/files.h"

namespace lumenwick::pack {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  fs::path operator/(const fs::path& name) const { return _path / name; }

 private:
  fs::path _path;
};

}  // namespace lumenwick::pack
