/*
 * Makes a uniquely named folder and removes it again, ignoring errors then because a destructor
 * must not throw.
 */
#include "pack/scratch_folder.h"

#include <cstdlib>

#include "pack/failure.h"

namespace lumenwick::pack {

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "lumenwick-pack-XXXXXX";
  // mkdtemp replaces the X's in the string itself.
  if (!mkdtemp(name.data())) Fail("cannot make a folder in {}", fs::temp_directory_path().string());
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace lumenwick::pack
