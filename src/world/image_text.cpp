#include "world/image_text.h"

#include <fmt/format.h>

#include "app/resource_mgr.h"

namespace lumenwick {
namespace {

constexpr std::string_view kCharacters = "0123456789,.x";

std::array<const Sprite*, kCharacters.size()> font;

const Sprite* NumSpr(char ch) {
  const std::size_t index = kCharacters.find(ch);
  return index < font.size() ? font[index] : nullptr;
}

}  // namespace

void ImageText::Init() {
  for (std::size_t i = 0; i < font.size(); ++i) {
    font[i] = ResourceMgr.Spr(fmt::format("a_{}", kCharacters[i]));
  }
}

void ImageText::Set(int num) {
  _totalwidth = 0;
  _sprnum = 0;
  Append(_prefix);
  const fmt::format_int digits(num);
  for (const char ch : std::string_view(digits.data(), digits.size())) Append(ch);
}

void ImageText::Append(char ch) {
  const Sprite* glyph = NumSpr(ch);
  if (!glyph || _sprnum == kSlots) return;
  _spr[_sprnum++] = glyph;
  _totalwidth += glyph->size.x;
}

void ImageText::Draw(DrawList& list, DrawState state) const {
  Transform& pen = state.transform;
  if (_align == eAlign::Right) pen.origin -= pen.right * _totalwidth;
  for (std::size_t i = 0; i < _sprnum; ++i) {
    list.Add(state, *_spr[i], _color);
    pen.origin += pen.right * _spr[i]->size.x;
  }
}

}  // namespace lumenwick
