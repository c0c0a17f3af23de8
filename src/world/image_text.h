// A number drawn with one sprite for each character.
#pragma once

#include <array>
#include <string_view>

#include "engine/draw_list.h"

namespace lumenwick {

// The font has the digits, ',', '.' and 'x'; any other character is left out.
class ImageText {
 public:
  enum class eAlign { Left, Centre, Right };

  // `format` outlives the text.
  ImageText(std::string_view format, eAlign align, Color color)
      : _format(format), _align(align), _color(color), _cur_color(color) {}

  int order = 0;

  // Looks the font up, once the sprites are loaded.
  static void Init();

  void Set(int num);
  void ResetColor() { _cur_color = _color; }
  void SetAlpha(float alpha) { _cur_color.a = alpha; }

  void Draw(DrawList& list, DrawState state) const;

 private:
  static constexpr std::size_t kSlots = 8;  // a longer text is cut
  static constexpr int kNothingSet = 1999999999;

  void SetSpr();

  std::string_view _format;
  eAlign _align;
  Color _color;
  Color _cur_color;
  int _cur_num = kNothingSet;
  float _totalwidth = 0;
  std::size_t _sprnum = 0;
  std::array<const Sprite*, kSlots> _spr{};
};

}  // namespace lumenwick
