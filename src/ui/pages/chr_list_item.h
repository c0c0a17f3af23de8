// A page of the hero carousel: the hero in the worn skin, with level, experience and pick-up range.
#pragma once

#include "engine/canvas/button.h"
#include "world/range_spr.h"

namespace lumenwick {

class Label;
class PageScroller;
class SprNode;
class UIExpBar;

// Its name is the number of its page.
class ChrListItem final : public Button {
 public:
  ChrListItem(PageScroller& carousel, int page);

  void SetPlayer(int id);
  void Select(bool enable);
  void OnSelected();

 private:
  void Update() override;
  void Draw(DrawList& list, const DrawState& state) const override;

  PageScroller& _carousel;
  RangeSpr _rangespr;
  Node* _spotlight;
  Image* _shadow;
  SprNode* _player;
  Node* _plate;
  Label* _nametext;
  Label* _leveltext;
  UIExpBar* _expbar;
};

}  // namespace lumenwick
