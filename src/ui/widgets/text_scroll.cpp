/*
 * Sets a label inside a scroll list; each new text is measured again and shown from its beginning.
 */
#include "ui/widgets/text_scroll.h"

#include "ui/layout.h"

namespace lumenwick {
namespace {

constexpr Vec2 kWellMargins{12, 28};
constexpr float kTextMargins = 52;
constexpr float kRoomBelow = 10;
constexpr float kLineHeight = 1.4f;

}  // namespace

TextScroll::TextScroll(Vec2 extent, const theme::TextLook& look)
    : _scrollrect(ScrollList(Inset(*this, {}, extent), {}, extent - kWellMargins)),
      _text(Text(_scrollrect.content, {}, {extent.x - kTextMargins, 0}, "",
                 look.Aligned(eAlign::UpperLeft))) {
  // Held by its top edge, the text grows downwards when its height changes.
  _text.pivot.y = 1;
  _text.style.lineHeight = kLineHeight;
}

void TextScroll::Show(std::string_view text) {
  _text.SetText(text);
  AdjustContentsSize();
}

void TextScroll::AdjustContentsSize() {
  // The height depends on the text, so SetText has to come first, and the content's height follows
  // from this one.
  _text.size.y = _text.PreferredHeight();
  _scrollrect.SetContentHeight(_text.size.y + kRoomBelow);
  _scrollrect.SetOffset(0);
}

}  // namespace lumenwick
