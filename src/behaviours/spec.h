// Writes a behaviour spec or an attack spec without allocating.
#pragma once

#include <array>
#include <string_view>

namespace lumenwick {

// Spec("b_kasoku", 162.5f, 400) is "b_kasoku;162.5;400".
class Spec {
 public:
  template <class... Numbers>
  explicit Spec(std::string_view name, Numbers... numbers) {
    _size = name.copy(_text.data(), kRoom);
    (Append(static_cast<float>(numbers)), ...);
  }

  operator std::string_view() const { return {_text.data(), _size}; }

 private:
  static constexpr std::size_t kRoom = 120;

  // A plain decimal of at most seven significant digits.
  void Append(float number);

  std::array<char, kRoom> _text;
  std::size_t _size;
};

}  // namespace lumenwick
