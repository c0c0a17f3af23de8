// Sums up everything that an asset is made from, to tell when it must be made again.
#pragma once

#include <functional>
#include <string_view>

#include "pack/files.h"

namespace lumenwick::pack {

class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes) {
    constexpr size_t kPrime = 1'000'003;
    _value = _value * kPrime + std::hash<std::string_view>()(bytes);
    return *this;
  }
  Fingerprint& Add(Fingerprint other) { return Add(other.Text()); }
  Fingerprint& AddFile(const fs::path& file) { return Add(ReadFile(file)); }

  std::string Text() const { return std::to_string(_value); }

 private:
  size_t _value = 0;
};

}  // namespace lumenwick::pack
