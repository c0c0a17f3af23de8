/*
 * Set fixes the distance of the whole count once, and Update covers it in shares of the frame
 * time, writing the text only when the floored value changes.
 */
#include "ui/widgets/ani_num.h"

#include "app/format.h"
#include "app/system_root.h"

namespace lumenwick {

void UIAniNum::Init(float duration, int start) {
  SetText("");
  _duration = duration;
  _target = _cur = start;
}

void UIAniNum::Set(std::string_view format, int target) {
  _format = format;
  _target = target;
  _interval = _target - _cur;
  animate = true;
}

void UIAniNum::Update() {
  animate = _cur != _target;
  if (!animate) return;
  const int old = value();
  const double next =
      _duration > 0 ? _cur + _interval * SystemRoot::deltaTime() / _duration : _target;
  // Stopping at the target exactly lets the test above end the count.
  _cur = _interval < 0 ? std::max(next, _target) : std::min(next, _target);
  if (value() != old) SetText(Format(_format, value()));
}

}  // namespace lumenwick
