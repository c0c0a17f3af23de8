// A number drawn with one sprite for each character.
#pragma once

#include <array>

#include "engine/draw_list.h"

namespace lumenwick {

class ImageText {
 public:
  enum class eAlign { Left, Right };

  // `prefix` is a character of the font that goes before the number, or 0.
  ImageText(char prefix, eAlign align, Color color)
      : _prefix(prefix), _align(align), _color(color) {}

  // Looks the font up, once the sprites are loaded.
  static void Init();

  void Set(int num);
  float width() const { return _totalwidth; }
  void Draw(DrawList& list, DrawState state) const;

 private:
  static constexpr std::size_t kSlots = 8;  // a longer text is cut

  void Append(char ch);

  char _prefix;
  eAlign _align;
  Color _color;
  float _totalwidth = 0;
  std::size_t _sprnum = 0;
  std::array<const Sprite*, kSlots> _spr{};
};

}  // namespace lumenwick
