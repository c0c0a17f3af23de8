// How an object's sprite is turned.
#pragma once

namespace lumenwick {

enum class eSprDirType {
  BY_SETTINGS,  // it spins at a rate of its own
  ALWAYS_UP,
  SYNC_DIR,  // it points where the object is heading
};

}  // namespace lumenwick
