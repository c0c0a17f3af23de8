// The game on its start page, with a progress of the test's choosing.
#pragma once

#include "progress/quest.h"
#include "progress/save_data.h"
#include "ui/pages/page_start.h"
#include "ui/ui_fixture.h"

namespace lumenwick {

class MenuFixture : public UiFixture {
 protected:
  // From the loading page or from a play.
  void Enter() {
    SystemRoot::GoPageImmediately("start");
    Wait(kSettleTime);
  }

  static void UnlockHeroes(int count) {
    for (int hero = 1; hero < count; ++hero) Quest.Data("unlocked_stage")->Complete();
  }

  // The finger stays down.
  void Pull(std::string_view name, Vec2 by) {
    Down(PlaceOf(name));
    Send(InputEvent::eKind::PointerMove, PlaceOf(name) + by);
    Wait(kSettleTime);
  }
  void Swipe(std::string_view name, Vec2 by) {
    Pull(name, by);
    Up({});
    Wait(kSettleTime);
  }

  static Vec2 PlaceOf(std::string_view name) {
    const Node* node = FindOnScreen(name);
    EXPECT_TRUE(node) << name << " is not on the screen";
    return node ? node->ToCanvas().origin : Vec2{};
  }
  static bool HasBadge(std::string_view button) {
    return FindOnScreen(button)->Find("badge")->IsActive();
  }
  static UIPageStart& page() { return *UIPageStart::instance; }
};

}  // namespace lumenwick
