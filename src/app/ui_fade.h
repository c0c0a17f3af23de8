// The sheet of colour over the whole screen, which swallows touches for as long as it is on.
#pragma once

#include "engine/color.h"
#include "engine/node.h"

namespace lumenwick {

class UIFade final : public Node {
 public:
  static inline UIFade* instance = nullptr;

  UIFade();
  ~UIFade() override { instance = nullptr; }

  Color color() const { return _color; }

  void TransparentBlock() { Block(kClear); }
  void Black() { Block(kBlack); }
  void Shadow() { Block(kBlack.WithAlpha(0.3f)); }
  void UnBlock() { SetActive(false); }

  // In real time. Run it on another node, which stays awake when this one is switched off.
  Routine Transition(Color color, float duration);

 private:
  void Block(Color color);
  void Draw(DrawList& list, const DrawState& state) const override;

  Color _color = kBlack;
};

}  // namespace lumenwick
