// Memory for small objects that come and go by the thousand, such as routine frames.
#pragma once

#include <cstddef>

namespace lumenwick {

// A class that derives from this reuses the blocks of its dead instead of asking the heap. Game
// thread only.
struct Recycled {
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);
};

}  // namespace lumenwick
