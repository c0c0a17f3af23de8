#include "engine/canvas/line_breaks.h"

#include <string_view>

namespace lumenwick {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～〜…‥々ゝゞヽヾ）」』】〕〉》］｝％”’"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U",.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛“‘([{";

bool IsAmong(std::u32string_view set, char32_t character) {
  return set.find(character) != std::u32string_view::npos;
}

bool IsJapanese(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) {
    return character >= first && character <= last;
  };
  return within(0x3000, 0x30ff) ||  // punctuation and kana
         within(0x3400, 0x9fff) ||  // kanji
         within(0xff00, 0xff9f);    // full-width forms
}

bool IsSmallLetter(char32_t character) { return character >= 'a' && character <= 'z'; }

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) return false;
  return IsJapanese(before) || IsJapanese(after) || (before == '-' && IsSmallLetter(after));
}

}  // namespace lumenwick
