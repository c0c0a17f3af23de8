/*
 * Turns a number into a row of glyph sprites and draws them side by side. All texts share one font
 * table, which Init must fill before the first Set: a layout made earlier has no glyphs and stays
 * so until the number changes.
 */
#include "world/image_text.h"

#include <utility>

#include "app/format.h"
#include "app/resource_mgr.h"

namespace lumenwick {
namespace {

constexpr std::string_view kCharacters = "0123456789,.x";

std::array<const Sprite*, kCharacters.size()> font;

const Sprite* NumSpr(char ch) {
  // For an unknown character find returns npos, which fails the bound check and gives null.
  const std::size_t index = kCharacters.find(ch);
  return index < font.size() ? font[index] : nullptr;
}

}  // namespace

void ImageText::Init() {
  for (std::size_t i = 0; i < font.size(); ++i) {
    font[i] = ResourceMgr.Spr(Format("a_{0}", kCharacters.substr(i, 1)));
  }
}

void ImageText::Set(int num) {
  if (std::exchange(_cur_num, num) != num) SetSpr();
}

void ImageText::SetSpr() {
  _totalwidth = 0;
  _sprnum = 0;
  for (const char ch : Format(_format, _cur_num)) {
    const Sprite* glyph = NumSpr(ch);
    // A skipped character adds no width either, so alignment counts only what is drawn.
    if (!glyph || _sprnum == kSlots) continue;
    _spr[_sprnum++] = glyph;
    _totalwidth += glyph->size.x;
  }
}

void ImageText::Draw(DrawList& list, DrawState state) const {
  state.order = order;
  Transform& pen = state.transform;
  if (_align == eAlign::Centre) pen.origin -= pen.right * _totalwidth / 2;
  if (_align == eAlign::Right) pen.origin -= pen.right * _totalwidth;
  for (std::size_t i = 0; i < _sprnum; ++i) {
    list.Add(state, *_spr[i], _cur_color);
    pen.origin += pen.right * _spr[i]->size.x;
  }
}

}  // namespace lumenwick
