/*
 * Drives the menus by looking at the awake scene, touching it and letting the game run until the
 * wanted state shows. Nearly all waiting goes through Await, whose condition may itself act: Press
 * scrolls, ChooseStage presses arrows and GoHome takes a step homeward between two looks. Touches
 * are followed by Settle, so that the next look finds animations at rest.
 */
#include "playtest/menu_bot.h"

#include "app/util.h"
#include "engine/canvas/scroll_view.h"
#include "playtest/on_screen.h"
#include "playtest/story_reader.h"
#include "progress/quest.h"
#include "ui/pages/page_start.h"
#include "ui/whereabouts.h"

namespace lumenwick {
namespace {

constexpr float kPatience = 120;     // real seconds; a count-up takes one for every level gained
constexpr float kSettleTime = 0.5f;  // of a pop-in, a carousel or the back key's lock
constexpr float kLongestDrag = 200;

bool CanPress(std::string_view name) {
  const Node* button = FindOnScreen(name);
  return button && IsInReach(*button);
}

bool IsHome() { return Whereabouts() == "start" && CanPress("menu_start"); }

// The nearest list above the node; the node itself does not count, and null means that it is in
// none.
const ScrollView* ListOf(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (const auto* list = dynamic_cast<const ScrollView*>(above)) return list;
  }
  return nullptr;
}

}  // namespace

// The condition is tested before the first step, so one that already holds costs no frame. Frames
// that it spends itself, as in a nested Press, count towards the deadline too.
void MenuBot::Await(std::string_view what, const std::function<bool()>& done) {
  const int deadline = _game.frame() + CeilToInt(kPatience * Harness::kFramesPerSecond);
  while (!done()) {
    if (_game.frame() > deadline) {
      throw FatalError("frame {}: no way from '{}' to {}", _game.frame(), Whereabouts(), what);
    }
    _game.Step();
  }
}

void MenuBot::AwaitPage(std::string_view page) {
  Await(page, [&] { return SystemRoot::IsCurrentPage(page) && !SystemRoot::IsChangingPage(); });
}

void MenuBot::AwaitUI(std::string_view uiname) {
  Await(uiname, [&] { return SystemRoot::IsShown(uiname); });
}

void MenuBot::Press(std::string_view name) {
  Await(name, [&] {
    if (CanPress(name)) return true;
    if (const Node* button = FindOnScreen(name)) ScrollTowards(*button);
    return false;
  });
  // The look that ended the wait was made in this same frame, so the button is still there to be
  // found.
  _game.Tap(CentreOf(*FindOnScreen(name)));
  Settle();
}

void MenuBot::Back() {
  _game.Back();
  Settle();
}

void MenuBot::Settle() { _game.StepSeconds(kSettleTime); }

// The finger rests before it lifts, so that the list is not thrown.
void MenuBot::ScrollTowards(const Node& node) {
  const ScrollView* list = ListOf(node);
  if (!list) return;
  const Vec2 grip = CentreOf(*list);
  // The drag carries the node towards the list's middle. For a node 320 below it the finger moves
  // by +200, the limit; if the list follows one to one, the next round of Press drags the
  // remaining 120.
  const Vec2 end = grip + Vec2{0, Clamp(grip.y - CentreOf(node).y, -kLongestDrag, kLongestDrag)};
  _game.Down(grip);
  _game.Step();
  _game.Move(end);
  Settle();
  _game.Up(end);
}

void MenuBot::ChooseStage(int stage) {
  const UIPageStart& page = *UIPageStart::instance;
  Await("the stage", [&] {
    // Read before the press, so a press always ends in another round that reads the stage anew.
    // This also stops the arrows as soon as the stage matches.
    const int chosen = LoopStage(page.cur_loop, page.cur_stageid);
    if (chosen != stage) Press(chosen < stage ? "nextstage" : "prevstage");
    return chosen == stage;
  });
}

void MenuBot::ChooseMode(int mode) {
  if (UIPageStart::instance->cur_mode == mode) return;
  Press(Util::_modetext[mode]);
  if (SystemRoot::IsShown("msg")) Press("msg_yes");
}

void MenuBot::ClaimQuests() {
  if (Quest.newrewards() == 0) return;
  Press("menu_quest");
  for (const QuestItem& quest : Quest.list()) {
    // The count is taken once, before the first claim, so claiming cannot shorten the loop as it
    // runs.
    for (int left = quest.NewRewards(); left > 0; --left) {
      Press("claim_" + quest._id);
      Press("reward_close");
    }
  }
  Press("icon_close");
}

void MenuBot::BuySkin(int skin) {
  Press("menu_chrskin");
  Press("buy" + std::to_string(skin));
  Press("msg_yes");
  Press("icon_close");
}

void MenuBot::GoHome() {
  Await("the start page", [this] {
    // Looks again after the step, which has let the game run on.
    if (!IsHome()) StepHomeward();
    return IsHome();
  });
}

// Takes at most one way out, and GoHome calls again until home is reached. The order matters: the
// back key is the last resort, for when none of the known buttons is in reach.
void MenuBot::StepHomeward() {
  Settle();
  // A page in change, or a start page whose button is not yet in reach, only needs time.
  if (SystemRoot::IsChangingPage() || Whereabouts() == "start") return;
  if (CanPress("cover_signin")) return Press("cover_signin");
  if (CanPress("story_next")) return Press("story_next");
  if (CanPress("tutorial")) return FollowTutorial(_game);
  if (!CanPress("pause_exit")) return Back();
  Press("pause_exit");
  Press("msg_yes");
}

}  // namespace lumenwick
