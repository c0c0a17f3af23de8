// Ownership of an open file.
#pragma once

#include <unistd.h>

namespace lumenwick {

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}  // negative for none
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  ~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
  }

  int get() const { return _descriptor; }

 private:
  int _descriptor;
};

}  // namespace lumenwick
