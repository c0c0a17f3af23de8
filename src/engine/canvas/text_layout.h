// A text broken into lines and placed in a box, letter by letter.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/backend/fonts.h"
#include "engine/color.h"
#include "engine/rect.h"

namespace lumenwick {

class GlyphCache;

enum class eAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  eFont font = eFont::Japanese;
  float size = 24;    // units to an em
  float minSize = 0;  // when set, a text that does not fit shrinks as far as this
  eAlign align = eAlign::MiddleCenter;
  bool wraps = true;
  float lineHeight = 1.25f;  // ems

  bool operator==(const TextStyle&) const = default;
};

// It keeps its memory from one text to the next.
class TextLayout {
 public:
  struct Letter {
    char32_t character;
    eFont face;
    float advance;               // ems
    std::optional<Color> color;  // within <color=#rrggbb> and </color>
    Vec2 pen;                    // on the baseline, in the box's units
  };

  struct Line {
    std::size_t first;
    std::size_t end;  // without the spaces that trail it
    float width;      // ems
  };

  // `text` is UTF-8.
  void Set(std::string_view text, const TextStyle& style, const Rect& box, GlyphCache& glyphs);

  const std::vector<Letter>& letters() const { return _letters; }
  const std::vector<Line>& lines() const { return _lines; }

  float fontSize() const { return _fontSize; }  // after shrinking

  // What the text takes in the box's width before it shrinks.
  Vec2 preferredSize() const { return _preferredSize; }

  bool overflows() const { return _overflows; }
  bool lacksGlyph() const { return _lacksGlyph; }

 private:
  void Read(std::string_view text, eFont font, GlyphCache& glyphs);
  Vec2 Flow(const TextStyle& style, float width);
  std::size_t EndOfLine(std::size_t first, float room);
  void AddLine(std::size_t first, std::size_t end);
  void Place(const TextStyle& style, const Rect& box);

  std::vector<Letter> _letters;
  std::vector<Line> _lines;
  float _fontSize = 0;
  Vec2 _preferredSize;
  bool _splitsWord = false;
  bool _overflows = false;
  bool _lacksGlyph = false;
};

}  // namespace lumenwick
