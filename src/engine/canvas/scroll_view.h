// A window on a taller content, which is dragged, thrown or wheeled up and down.
#pragma once

#include "engine/canvas/drag_area.h"
#include "engine/canvas/image.h"

namespace lumenwick {

class ScrollView : public DragArea {
 public:
  explicit ScrollView(Vec2 window);

  // Its origin is the middle of its upper edge, so its rows stand at negative y.
  Node& content = Add<Node>();

  // A thin bar at the right edge, shown when there is something to scroll.
  Image& indicator = Add<Image>();

  void SetContentHeight(float height);

  // How much of the content has gone past the upper edge.
  float offset() const { return _offset; }
  void SetOffset(float offset);

  // 1 at the top, 0 at the bottom.
  float normalizedPosition() const { return 1 - InverseLerp(0, Range(), _offset); }
  void SetNormalizedPosition(float share) { SetOffset((1 - share) * Range()); }

  bool OnScroll(float notches) override;

 protected:
  void OnDisable() override { _speed = 0; }
  void OnGrab() override { _speed = 0; }
  void OnPull(Vec2 movement) override { MoveTo(_offset + movement.y); }
  void OnRelease(Vec2 velocity) override { _speed = velocity.y; }
  void Coast(float seconds) override;

 private:
  float Range() const { return std::max(content.size.y - size.y, 0.0f); }
  void MoveTo(float offset);

  float _offset = 0;
  float _speed = 0;
};

}  // namespace lumenwick
