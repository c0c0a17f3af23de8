// The numbers of a behaviour spec or an attack spec: every field after the name.
#pragma once

#include <array>
#include <string_view>

namespace lumenwick {

class ParamsforAI {
 public:
  void Init(std::string_view spec);

  // A field that is missing or not a number reads 0.
  float operator[](std::size_t index) const { return index < val.size() ? val[index] : 0; }

 private:
  static constexpr std::size_t kCount = 12;  // more than any behaviour reads

  void Parse(std::string_view spec);

  std::array<float, kCount> val{};
};

}  // namespace lumenwick
