#include "engine/canvas/text_layout.h"

#include <bit>
#include <charconv>

#include "engine/canvas/glyph_cache.h"
#include "engine/canvas/line_breaks.h"

namespace lumenwick {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kBaselineDrop = 0.37f;  // ems below the middle of the line: centres the capitals
constexpr float kSlack = 0.01f;         // units that rounding may add to a text that just fits

// The Take functions remove from the front of `text` what they have read.

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

bool TakeColorTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  constexpr std::size_t kBracket = kOpen.size() + 6;
  if (text.starts_with(kClose)) {
    text.remove_prefix(kClose.size());
    color.reset();
    return true;
  }
  if (!text.starts_with(kOpen) || text.find('>') != kBracket) return false;
  std::uint32_t rgb = 0;
  if (*std::from_chars(&text[kOpen.size()], &text[kBracket], rgb, 16).ptr != '>') return false;
  text.remove_prefix(kBracket + 1);
  color = Color::Hex(rgb);
  return true;
}

// The shares of the spare room that go left of and above the text.
Vec2 Anchor(eAlign align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return {0.5f * column, 0.5f * row};
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box,
                     GlyphCache& glyphs) {
  const Vec2 room = box.size() + Vec2{kSlack, kSlack};
  const auto fits = [room](Vec2 extent) { return extent.x <= room.x && extent.y <= room.y; };

  Read(text, style.font, glyphs);
  _fontSize = style.size;
  Vec2 extent = _preferredSize = Flow(style, room.x);
  while (style.minSize > 0 && _fontSize > style.minSize && (_splitsWord || !fits(extent))) {
    _fontSize = std::max(_fontSize - 1, style.minSize);
    extent = Flow(style, room.x);
  }
  _overflows = !fits(extent);
  Place(style, box);
}

void TextLayout::Read(std::string_view text, eFont font, GlyphCache& glyphs) {
  _letters.clear();
  _lacksGlyph = false;
  std::optional<Color> color;
  while (!text.empty()) {
    if (TakeColorTag(text, color)) continue;
    const char32_t character = TakeCharacter(text);
    if (character == '\n') _letters.push_back({character, font, 0});
    if (character < ' ') continue;
    const GlyphCache::Metrics& metrics = glyphs.Measure(font, character);
    _lacksGlyph |= metrics.missing;
    _letters.push_back({character, metrics.face, metrics.advance, color});
  }
}

// Makes the lines at the present font size, and returns their extent.
Vec2 TextLayout::Flow(const TextStyle& style, float width) {
  const float room = style.wraps ? width / _fontSize : std::numeric_limits<float>::infinity();
  _lines.clear();
  _splitsWord = false;
  Vec2 ems;
  for (std::size_t first = 0; first < _letters.size();) {
    const std::size_t end = EndOfLine(first, room);
    AddLine(first, end);
    ems = {std::max(ems.x, _lines.back().width), ems.y + style.lineHeight};
    first = end;
  }
  return ems * _fontSize;
}

std::size_t TextLayout::EndOfLine(std::size_t first, float room) {
  std::size_t lastBreak = first;
  float width = 0;
  for (std::size_t i = first; i < _letters.size(); ++i) {
    const char32_t character = _letters[i].character;
    if (character == '\n') return i + 1;
    width += _letters[i].advance;
    if (i == first) continue;
    if (MayBreakBetween(_letters[i - 1].character, character)) lastBreak = i;
    if (width <= room || character == ' ') continue;
    if (lastBreak > first) return lastBreak;
    _splitsWord = true;
    return i;
  }
  return _letters.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  while (end > first && _letters[end - 1].character <= ' ') --end;
  float width = 0;
  for (std::size_t i = first; i < end; ++i) width += _letters[i].advance;
  _lines.push_back({first, end, width});
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
  const Vec2 anchor = Anchor(style.align);
  const float pitch = style.lineHeight * _fontSize;
  const float top = box.max.y - (box.size().y - pitch * _lines.size()) * anchor.y;
  Vec2 pen{0, top - pitch / 2 - kBaselineDrop * _fontSize};
  for (const Line& line : _lines) {
    pen.x = box.min.x + (box.size().x - line.width * _fontSize) * anchor.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      _letters[i].pen = pen;
      pen.x += _letters[i].advance * _fontSize;
    }
    pen.y -= pitch;
  }
}

}  // namespace lumenwick
