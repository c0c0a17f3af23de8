/*
 * Builds a banner that runs without further calls: each moving part has a function that derives
 * its look from the seconds passed. The parts hang on one node, so the unfolding scales them all
 * together.
 */
#include "ui/status/warning_banner.h"

#include "app/field.h"
#include "engine/canvas/easing.h"
#include "ui/layout.h"
#include "ui/widgets/on_enable_ani.h"

namespace lumenwick {
namespace {

constexpr float kUnfoldTime = 0.25f;
constexpr float kFlashTime = 0.75f;  // twice to each call of the alarm
constexpr float kStripeWidth = 64;
constexpr float kStripeSpeed = 90;

void Stripes(Node& parent, float y, float direction) {
  Node& belt = Animated(parent, {0, y}, [direction](Node& stripes, float seconds) {
    // Starts over after each stripe's width, where the pattern repeats: at 0.8 seconds 72 becomes
    // 8.
    stripes.position.x = direction * std::fmod(seconds * kStripeSpeed, kStripeWidth);
  });
  // One stripe wider than the field on each side, so a shift of up to 64 either way bares no edge.
  Picture(belt, {}, "warning_band", {kFieldSize.x + 2 * kStripeWidth, 40}).fit = Image::eFit::Tile;
}

}  // namespace

// Bullets may still be about, and they stay in sight over it.
WarningBanner::WarningBanner() : Node("warning") {
  layer = layer::kEffect;
  Node& banner = Animated(*this, {0, 150}, [](Node& whole, float seconds) {
    whole.scale.y = EaseOut(seconds / kUnfoldTime);
  });
  Picture(banner, {}, "white", {kFieldSize.x, 140}).color = Color::Hex(0x3a0a1c, 0.7f);
  Stripes(banner, 88, 1);
  Stripes(banner, -88, -1);

  Node& light = Animated(banner, {}, [](Node& glow, float seconds) {
    // Swings between full light and 0.3, and never goes dark.
    glow.alpha = 1 - 0.7f * Pulse(seconds / kFlashTime);
  });
  Picture(light, {}, "glow", {900, 200}).color = Color::Hex(0xe8323c, 0.8f);

  Icon(banner, {-250, 0}, "icon_boss", 72);
  Icon(banner, {250, 0}, "icon_boss", 72);
  Text(banner, {0, 17}, {410, 82}, Localized("warning_title"), theme::kBanner);
  Text(banner, {0, -39}, {410, 34}, Localized("warning_text"), theme::kBody.Sized(24).Outlined());
}

}  // namespace lumenwick
