/*
 * Makes nodes that shrink into place when they are shown: StampIn supplies the motion, which Stamp
 * gives to a ribbon and RankMedal to a medal.
 */
#include "ui/dialogs/result_pieces.h"

#include "engine/canvas/easing.h"
#include "ui/widgets/on_enable_ani.h"

namespace lumenwick {
namespace {

constexpr std::array kMedals{"rank_d", "rank_c", "rank_b", "rank_a", "rank_s"};
constexpr float kStampTime = 0.25f;
constexpr float kStampScale = 1.7f;

Node& StampIn(Node& parent, Vec2 at) {
  return Animated(parent, at, [](Node& group, float seconds) {
    // Lift goes from 1 to 0, so the scale starts at 1.7 and ends at 1. EaseOutBack overshoots,
    // which takes it briefly below 1.
    const float lift = 1 - EaseOutBack(seconds / kStampTime);
    group.scale = Vec2{1, 1} * (1 + (kStampScale - 1) * lift);
  });
}

}  // namespace

Node& Stamp(Node& parent, Vec2 at, std::string_view textid) {
  Node& stamp = StampIn(parent, at);
  stamp.name = textid;
  Picture(stamp, {}, "panel_banner", {400, 72}).scale = {0.52f, 0.52f};
  Text(stamp, {0, 3}, {146, 30}, Localized(textid), theme::kNumber.Sized(20));
  return stamp;
}

RankMedal::RankMedal(float side)
    : _stamp(StampIn(*this, {})), _medal(Icon(_stamp, {}, kMedals.front(), side)) {}

// The rank is an index into kMedals, from 0 to 4.
void RankMedal::Show(int rank) {
  _medal.sprite = ThemeSprite(kMedals[rank]);
  // Hiding the medal and showing it again restarts the motion even if it was already visible.
  _stamp.SetActive(false);
  _stamp.SetActive(true);
}

}  // namespace lumenwick
