// A well with a long text in it, to scroll through.
#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "ui/theme.h"

namespace lumenwick {

class TextScroll final : public Node {
 public:
  TextScroll(Vec2 extent, const theme::TextLook& look);

  ScrollView& _scrollrect;
  Label& _text;

  // From its top.
  void Show(std::string_view text);

 private:
  void AdjustContentsSize();
};

}  // namespace lumenwick
