// Ownership of a C library's object.
#pragma once

#include <memory>

namespace lumenwick {

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace lumenwick
