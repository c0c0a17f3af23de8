// A sprite stretched over a node's rectangle, or that rectangle in plain colour.
#pragma once

#include "engine/color.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace lumenwick {

class Image : public Node {
 public:
  enum class eFit {
    Stretch,  // a sprite with borders keeps them at their size
    Tile,
    Contain,  // as large as it can be in its own shape
  };
  enum class eFill { Horizontal, Vertical };  // from the left, from the bottom

  explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) { SetNativeSize(); }

  const Sprite* sprite;
  Color color;
  eFit fit = eFit::Stretch;
  eFill fillMethod = eFill::Horizontal;
  float fillAmount = 1;  // the share that shows; beyond 0 and 1 it counts as these

  void SetNativeSize();

 protected:
  void Draw(DrawList& list, const DrawState& state) const override;
  void DrawAs(DrawList& list, const DrawState& state, const Sprite* look, Color tint) const;

 private:
  Rect FilledPart() const;
};

}  // namespace lumenwick
