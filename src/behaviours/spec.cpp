/*
 * Appends one number to a spec's fixed buffer, behind a semicolon, as a plain decimal.
 */
#include "behaviours/spec.h"

#include <algorithm>
#include <charconv>

namespace lumenwick {

void Spec::Append(float number) {
  constexpr int kDigits = 7;
  if (_size == kRoom) return;
  _text[_size++] = ';';

  char* const first = _text.data() + _size;
  char* const last = _text.data() + kRoom;
  auto written = std::to_chars(first, last, number, std::chars_format::general, kDigits);
  // General form writes 10000000 as 1e+07, so such a number is written again in fixed form.
  if (written.ec == std::errc() && std::find(first, written.ptr, 'e') != written.ptr) {
    written = std::to_chars(first, last, number, std::chars_format::fixed);
  }
  if (written.ec == std::errc()) _size += written.ptr - first;
}

}  // namespace lumenwick
