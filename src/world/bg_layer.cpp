/*
 * Moves one node down at the stage's scrolling speed and draws the tile twice, so that the upper
 * copy fills what the lower one leaves.
 */
#include "world/bg_layer.h"

#include <fmt/core.h>

#include "app/field.h"
#include "app/resource_mgr.h"
#include "world/page_game.h"

namespace lumenwick {

void BGLayer::Init(int id) {
  _tile = ResourceMgr.Spr(fmt::format("bg{:02}", id));
  position = {};
}

void BGLayer::Update() {
  position.y -= UIPageGame::_scrollspeed * SystemRoot::deltaTime();
  // Going back by one tile can't be seen, because the upper copy lay exactly there.
  if (position.y < -kFieldSize.y) position.y += kFieldSize.y;
}

void BGLayer::Draw(DrawList& list, const DrawState& state) const {
  for (const float y : {0.0f, kFieldSize.y}) {
    SpriteRenderer{.sprite = _tile, .layer = layer::kBackground, .position = {0, y}}.Draw(list,
                                                                                          state);
  }
}

}  // namespace lumenwick
