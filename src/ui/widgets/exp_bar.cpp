/*
 * Builds a gauge with a number and sets both from one pair of values.
 */
#include "ui/widgets/exp_bar.h"

#include "app/format.h"
#include "ui/layout.h"

namespace lumenwick {

UIExpBar::UIExpBar(Vec2 extent)
    : fill(Gauge(*this, {}, extent, Color::Hex(0x6cb44c))),
      nextexp(Text(*this, {}, {extent.x, 26}, "", theme::kNumber.Sized(theme::kSmallestText))) {
  size = extent;
}

void UIExpBar::SetValues(float cur, float max) {
  // A max of zero shows a full bar instead of dividing by it.
  fill.fillAmount = max > 0 ? cur / max : 1;
  nextexp.SetText(Format("next {0:n0}", max > 0 ? max - cur : 0));
}

}  // namespace lumenwick
