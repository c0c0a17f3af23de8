#include "engine/canvas/scroll_view.h"

namespace lumenwick {
namespace {

constexpr float kFriction = 4;      // per second
constexpr float kRestingSpeed = 8;  // units per second
constexpr float kWheelStep = 80;
constexpr float kIndicatorWidth = 5;
constexpr float kShortestIndicator = 32;

}  // namespace

ScrollView::ScrollView(Vec2 window) {
  size = window;
  content.size.x = window.x;
  content.pivot = {0.5f, 1};
  indicator.pivot = {1, 1};
  MoveTo(0);
}

void ScrollView::SetContentHeight(float height) {
  content.size.y = height;
  MoveTo(_offset);
}

void ScrollView::SetOffset(float offset) {
  _speed = 0;
  MoveTo(offset);
}

bool ScrollView::OnScroll(float notches) {
  SetOffset(_offset - notches * kWheelStep);
  return true;
}

void ScrollView::Coast(float seconds) {
  const float wanted = _offset + _speed * seconds;
  MoveTo(wanted);
  _speed *= Decay(kFriction, seconds);
  if (_offset != wanted || std::abs(_speed) < kRestingSpeed) _speed = 0;
}

void ScrollView::MoveTo(float offset) {
  const Rect window = bounds();
  _offset = Clamp(offset, 0.0f, Range());
  content.position = {window.centre().x, window.max.y + _offset};

  indicator.SetActive(Range() > 0);
  if (Range() <= 0) return;
  const float length = std::max(size.y * size.y / content.size.y, kShortestIndicator);
  indicator.size = {kIndicatorWidth, length};
  indicator.position = window.max - Vec2{0, (size.y - length) * _offset / Range()};
}

}  // namespace lumenwick
