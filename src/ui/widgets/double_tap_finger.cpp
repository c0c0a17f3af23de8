/*
 * Folds real time into a loop of one second, with a tap at its start and another after the
 * exaggerated interval; the finger's place and the spark both follow that one test.
 */
#include "ui/widgets/double_tap_finger.h"

#include "engine/engine.h"
#include "progress/user_data.h"
#include "ui/layout.h"

namespace lumenwick {
namespace {

constexpr float kPressTime = 0.05f;
constexpr float kUsualInterval = 0.2f;
constexpr float kExaggeration = 1.6f;  // of the option's difference from the usual

}  // namespace

UIDoubleTapFinger::UIDoubleTapFinger() : _spark(Icon(*this, {}, "sparkle", 64)) {
  Picture(*this, theme::kFingerFromTip, "finger");
}

bool UIDoubleTapFinger::IsPressing() const {
  const double phase = std::fmod(Engine::clock().realTime, 1);
  // An option of 0.3 shows as 0.1 * 1.6 + 0.2 = 0.36 seconds.
  const float second = (UserData.doubletap - kUsualInterval) * kExaggeration + kUsualInterval;
  return phase < kPressTime || (second < phase && phase < second + kPressTime);
}

void UIDoubleTapFinger::Update() {
  position = IsPressing() ? pushpos : Vec2{};
  _spark.SetActive(IsPressing());
}

}  // namespace lumenwick
