/*
 * Reads the run's power values in every frame and shows either the running power-up or the charge
 * towards the next. It is more than a display: RunDown itself takes the passed time off
 * UserData.powertime, so the power-up runs down only while this gauge is updated.
 */
#include "ui/status/power_gauge.h"

#include "app/sound_mgr.h"
#include "app/system_root.h"
#include "progress/user_data.h"
#include "ui/layout.h"
#include "ui/status/status_layout.h"
#include "ui/widgets/image_color_ani.h"
#include "world/page_game.h"

namespace lumenwick {

using namespace status_layout;

UIPowerGauge::UIPowerGauge() : Node("powergauge") {
  instance = this;
  position = kPowerRow;

  auto& glow = Place<UIImageColorAni>(*this, {-20, 0}, ThemeSprite("glow"));
  glow.size = {340, 100};
  glow._interval = 0.4f;
  glow._colorlist = {theme::kPaleGold, theme::kGold.WithAlpha(0.3f)};
  _readyGlow = &glow;

  Icon(*this, kGaugeSign, "icon_bolt", 36);
  _fill = &Gauge(*this, {}, {kGaugeWidth, 26}, kBlue);

  // Pure blue alone would be lost on the deep blue of the bar.
  _sheen = &Picture(*_fill, {}, "gauge_fill", _fill->size);
  _sheen->color = Color::Hex(0xb0f0ff, 0.55f);
}

void UIPowerGauge::Update() {
  UserData.powertime > 0 ? RunDown() : ShowCharge();
  // The colour just set by RunDown or ShowCharge tells whether the gauge is still charging; on
  // yellow the sheen is emptied.
  _sheen->fillAmount = _fill->color == kBlue ? _fill->fillAmount : 0;
  _readyGlow->SetActive(UserData.powergauge >= RunState::kFullGauge);
}

void UIPowerGauge::RunDown() {
  _fill->color = kYellow;
  _fill->fillAmount = UserData.powertime / UIPageGame::PowerUpSeconds();
  UserData.powertime -= SystemRoot::deltaTime();
  // Heard once, as the next frame finds no time left and goes to ShowCharge instead.
  if (UserData.powertime <= 0) SoundMgr::PlaySound("powerdown");
}

void UIPowerGauge::ShowCharge() {
  // Writes the floor of zero back to the shared value, not merely to the bar.
  UserData.powergauge = std::max(UserData.powergauge, 0.0f);
  _fill->color = UserData.powergauge >= RunState::kFullGauge ? kYellow : kBlue;
  _fill->fillAmount = Clamp01(UserData.powergauge / RunState::kFullGauge);
}

}  // namespace lumenwick
