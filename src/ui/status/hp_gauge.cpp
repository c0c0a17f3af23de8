/*
 * Draws the hit points as two bars, the red one inside the pale one. Both Set and Damage move the
 * red bar and the number at once; they differ in whether the pale bar jumps along or follows in a
 * routine.
 */
#include "ui/status/hp_gauge.h"

#include "app/format.h"
#include "app/system_root.h"
#include "ui/layout.h"
#include "ui/status/status_layout.h"

namespace lumenwick {
namespace {

constexpr float midanitime = 0.3f;

}  // namespace

using namespace status_layout;

UIHPGauge::UIHPGauge() : Node("hpgauge") {
  instance = this;
  position = kHpRow;
  mid = &Gauge(*this, {}, {kGaugeWidth, 34}, theme::kPaleGold);
  fore = &Picture(*mid, {}, "gauge_fill", mid->size);
  fore->color = Color::Hex(0xf0474f);
  hpnumber = &Text(*this, kGaugeSign, {60, 48}, "", theme::kNumber.Sized(22));
  hpnumber->style.lineHeight = 1;
}

void UIHPGauge::Set(float newhp) {
  ShowFront(newhp);
  mid->fillAmount = fore->fillAmount;
}

void UIHPGauge::Damage(float newhp) {
  ShowFront(newhp);
  StartRoutine(Trail());
}

void UIHPGauge::ShowFront(float newhp) {
  // Ends a trail still under way, so that two routines never write to the pale bar together.
  StopAllRoutines();
  const float hp = std::max(newhp, 0.0f);
  fore->fillAmount = hp / _maxhp;
  hpnumber->SetText(Format("HP\n{0}", FloorToInt(hp)));
}

Routine UIHPGauge::Trail() {
  const double start = SystemRoot::clock();
  // Starts from where the bar stands now, so a second hit carries on from a half-finished trail.
  const float from = mid->fillAmount;
  while (SystemRoot::clock() - start < midanitime) {
    // From 1.0 to 0.6, the bar stands at 0.8 after 0.15 seconds.
    mid->fillAmount = Lerp(from, fore->fillAmount, (SystemRoot::clock() - start) / midanitime);
    co_await NextFrame();
  }
  // The last frame in the loop falls short of the end, so the exact value is set here.
  mid->fillAmount = fore->fillAmount;
}

}  // namespace lumenwick
