/*
 * Shows a radius by scaling one of three circle drawings to it.
 */
#include "world/range_spr.h"

#include "app/resource_mgr.h"

namespace lumenwick {
namespace {

struct Circle {
  std::string_view sprite;
  float radius;
};

constexpr Circle kSmall{"ranges", 25};
constexpr Circle kMiddle{"range", 100};
constexpr Circle kLarge{"rangel", 175};

}  // namespace

void RangeSpr::SetRange(float range) {
  // Both bounds are strict: 25 and 175 still take the middle drawing, at scales 0.25 and 1.75.
  const Circle& circle =
      range > kLarge.radius ? kLarge : (range < kSmall.radius ? kSmall : kMiddle);
  const float scale = range / circle.radius;
  _renderer.sprite = ResourceMgr.Spr(circle.sprite);
  _renderer.scale = {scale, scale};
}

}  // namespace lumenwick
