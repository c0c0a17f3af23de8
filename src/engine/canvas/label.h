// A text in a node's rectangle, drawn sharp at the screen's own resolution.
#pragma once

#include "engine/canvas/text_layout.h"
#include "engine/node.h"

namespace lumenwick {

class Label : public Node {
 public:
  TextStyle style;
  Color color;        // a colour tag replaces all of it but the alpha
  float outline = 0;  // units
  Color outlineColor = kBlack;

  const std::string& text() const { return _text; }

  // Cheap enough to be called in every frame.
  void SetText(std::string_view text);

  // Always up to date with the text, the style and the size.
  const TextLayout& layout() const;

  float PreferredHeight() const { return layout().preferredSize().y; }
  bool Overflows() const { return layout().overflows(); }
  bool LacksGlyph() const { return layout().lacksGlyph(); }

 protected:
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  struct Setting {
    TextStyle style;
    Rect box;

    bool operator==(const Setting&) const = default;
  };

  void DrawLetters(DrawList& list, const DrawState& state, bool asOutline) const;

  std::string _text;
  mutable TextLayout _layout;
  mutable std::optional<Setting> _laidOutFor;
};

}  // namespace lumenwick
