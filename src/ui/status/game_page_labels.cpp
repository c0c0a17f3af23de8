/*
 * Places and dresses labels that the game page already owns, and adds the icons and the penalty
 * sign around them. The places come from status_layout, so they fit the bar that the top info
 * draws.
 */
#include "ui/status/game_page_labels.h"

#include "app/field.h"
#include "engine/canvas/easing.h"
#include "ui/layout.h"
#include "ui/status/status_layout.h"
#include "ui/widgets/on_enable_ani.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using namespace status_layout;

void Put(Label& label, Vec2 at, Vec2 size, const theme::TextLook& look) {
  label.position = at;
  Dress(label, size, look);
}

// It rises from the hero and fades, under the bullets.
void LayOutPenalty(Node& marker) {
  marker.layer = layer::kEffect;
  Node& rising = Animated(marker, {}, [](Node& sign, float seconds) {
    // Climbs from 30 to 70 above the marker, quickly at first.
    sign.position.y = Lerp(30, 70, EaseOut(seconds));
    // The bounds are reversed to fade out: full until 0.8 seconds, half at 1.0 and gone at 1.2.
    sign.alpha = InverseLerp(1.2f, 0.8f, seconds);
  });
  Icon(rising, {-58, 0}, "icon_clock", 34);
  Text(rising, {22, 0}, {116, 38}, Localized("status_penalty"),
       theme::kNumber.In(theme::kCoral).Left());
}

}  // namespace

void LayOutLabels(UIPageGame& page) {
  page._stagetext.layer = layer::kUI;
  Put(page._stagetext, kStageRow, {kScoreWidth + 16, 26}, theme::kNote);

  page._bosstimeroot.layer = layer::kUI;
  // The same row as the high score's, which the top bar hides in a boss attack.
  page._bosstimeroot.position = kRecordRow;
  Icon(page._bosstimeroot, kRecordIcon, "icon_clock", kRecordIconSide);
  Put(page._bosstimetext, kRecordText, kRecordTextSize, kRecordLook.Sized(24).In(theme::kPaleGold));

  Put(page._timescaletext, {-160, kBarBottom - 48}, {300, 80}, theme::kNote.Outlined().Left());
  LayOutPenalty(page._penaltytime);
}

}  // namespace lumenwick
