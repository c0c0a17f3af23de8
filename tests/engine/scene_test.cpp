/*
 * Checks how nodes wake, sleep, are hit and receive fingers, from the notes that spy nodes write
 * into one shared trace. A test builds a small tree under the root, changes it or sends input, and
 * compares the notes in their exact order. Adding a spy through the fixture empties the trace, and
 * so does reading it, so each comparison covers only what came since.
 */
#include "engine/scene.h"

#include <fmt/core.h>

#include "support/engine_fixture.h"

namespace lumenwick {
namespace {

// Writes what happens to it into a shared trace.
class Spy : public Node {
 public:
  Spy(std::string label, std::string& trace) : Node(std::move(label)), _trace(trace) {
    size = {100, 100};
    touchable = true;
  }

  std::function<void()> whenEnabled = [] {};
  std::function<void()> whenPressed = [] {};
  bool exact = false;

  // With `exact` set, even the smallest move counts as a drag.
  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = !exact; }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up"); }
  void OnPointerDown(const PointerEvent&) override {
    Note("down");
    whenPressed();
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnDisable() override { Note("disable"); }
  void OnEnable() override {
    Note("enable");
    whenEnabled();
  }

  void Note(std::string_view what) { _trace += fmt::format("{}.{} ", name, what); }

  std::string& _trace;
};

class SceneTest : public EngineFixture {
 protected:
  Spy& AddSpy(Node& parent, std::string name) {
    Spy& spy = parent.Add<Spy>(std::move(name), trace);
    // Drops the create and enable notes of a node added under an awake parent, along with all
    // earlier notes.
    trace.clear();
    return spy;
  }

  std::string Trace() { return std::exchange(trace, {}); }
  static Node* At(Vec2 point) { return Engine::scene().HitTest(point); }

  std::string trace;
};

TEST_F(SceneTest, ANodeIsCreatedOnceAndAwakeOnlyUnderActiveAncestors) {
  Node& group = root.Add<Node>();
  group.SetActive(false);
  Spy& a = group.Add<Spy>("a", trace);
  Spy& b = a.Add<Spy>("b", trace);
  EXPECT_EQ(Trace(), "");

  group.SetActive(true);
  // Switching on what is already on must not wake anything twice.
  group.SetActive(true);
  EXPECT_EQ(Trace(), "a.create a.enable b.create b.enable ");

  group.SetActive(false);
  EXPECT_EQ(Trace(), "a.disable b.disable ");
  EXPECT_TRUE(b.IsActive());
  EXPECT_FALSE(b.IsAwake());

  // Being switched off itself, b stays asleep when the group returns; a is enabled but not created
  // again.
  b.SetActive(false);
  group.SetActive(true);
  EXPECT_EQ(Trace(), "a.enable ");
}

TEST_F(SceneTest, ANodeThatSwitchesItselfOffAsItWakesLeavesItsChildrenAsleep) {
  Spy& a = AddSpy(root, "a");
  Spy& b = AddSpy(a, "b");
  a.SetActive(false);
  // The node goes off in the middle of its own waking, before the walk has reached its child.
  a.whenEnabled = [&] { a.SetActive(false); };
  a.SetActive(true);
  EXPECT_FALSE(a.IsAwake());
  EXPECT_FALSE(b.IsAwake());
}

// A later sibling lies above an earlier one, a higher layer above both, and a child above its
// parent. Alpha plays no part in a hit.
TEST_F(SceneTest, TheTopmostTouchableNodeIsHit) {
  Spy& first = AddSpy(root, "first");
  Spy& second = AddSpy(root, "second");
  EXPECT_EQ(At({}), &second);

  first.layer = Layer{1};
  EXPECT_EQ(At({}), &first);

  Spy& child = AddSpy(first, "child");
  child.alpha = 0;
  EXPECT_EQ(At({}), &child);

  child.touchable = false;
  EXPECT_EQ(At({}), &first);

  first.SetActive(false);
  EXPECT_EQ(At({}), &second);
  // A size of 100 reaches 50 to each side of the position, so 51 is just outside.
  EXPECT_EQ(At({51, 0}), nullptr);
}

TEST_F(SceneTest, HitsFollowTransformsAndStopAtClips) {
  Node& window = root.Add<Node>();
  window.position = {100, 0};
  window.scale = {2, 2};
  window.size = {100, 100};
  Spy& spy = AddSpy(window, "spy");
  // In the scene its centre is 100 + 2 * 50 = 200 and its half width 2 * 50 = 100, so it spans 100
  // to 300 across. The window spans 0 to 200, which is why the clip loses 290 and keeps 190.
  spy.position = {50, 0};
  EXPECT_EQ(At({290, 90}), &spy);
  EXPECT_EQ(At({90, 0}), nullptr);

  window.clipsChildren = true;
  EXPECT_EQ(At({290, 90}), nullptr);
  EXPECT_EQ(At({190, 90}), &spy);

  // A scale of zero leaves nothing to hit, even at the one point to which it all shrinks.
  window.scale = {};
  EXPECT_EQ(At({100, 0}), nullptr);
}

TEST_F(SceneTest, AFingerStaysWithItsNodeAndDragsOnlyPastTheThreshold) {
  Spy& a = AddSpy(root, "a");
  AddSpy(root, "b").position = {200, 0};
  Down({});
  Down({200, 0}, 1);
  // Five units stay below the threshold and give no drag. The next move ends over b, but the
  // finger still belongs to a.
  Move({5, 0});
  Move({200, 0});
  Up({200, 0});
  Up({200, 0}, 1);
  EXPECT_EQ(Trace(), "a.down b.down a.drag a.up b.up ");

  a.exact = true;
  Down({});
  Move({1, 0});
  EXPECT_EQ(Trace(), "a.down a.drag ");
}

TEST_F(SceneTest, AnAncestorThatTakesDragsTakesTheFingerOver) {
  Spy& list = AddSpy(root, "list");
  list.takesDrags = true;
  AddSpy(list, "row");
  Down({});
  // Past the threshold the row is cancelled first, and the list then gets a down of its own before
  // the drag.
  Move({0, 30});
  Up({0, 30});
  EXPECT_EQ(Trace(), "row.down row.cancel list.down list.drag list.up ");
}

TEST_F(SceneTest, EveryDownGetsExactlyOneUp) {
  Node& group = root.Add<Node>();
  Spy& a = AddSpy(group, "a");

  Down({});
  Down({});
  Up({});
  Up({});
  EXPECT_EQ(Trace(), "a.down a.cancel a.down a.up ") << "an up that the window lost";

  Down({});
  Touch(InputEvent::eKind::Suspend, {}, 0);
  Up({});
  EXPECT_EQ(Trace(), "a.down a.cancel ");

  Down({});
  // Two fingers rest on one node, so its going off owes two cancels, both before the disable.
  Down({}, 1);
  group.SetActive(false);
  Up({});
  EXPECT_EQ(Trace(), "a.down a.down a.cancel a.cancel a.disable ");

  group.SetActive(true);
  trace.clear();
  // The node goes away inside its own down handler, so the cancel has to come from the removal;
  // the later move and up find nobody.
  a.whenPressed = [&] { group.Destroy(); };
  Down({});
  Move({0, 30});
  Up({});
  EXPECT_EQ(Trace(), "a.down a.cancel a.disable ");
}

TEST_F(SceneTest, ANodeThatLeavesDuringAWalkCostsItsSiblingNoTurn) {
  Node& group = root.Add<Node>();
  group.SetActive(false);
  Spy& a = AddSpy(group, "a");
  AddSpy(group, "b");
  // The node leaves the list of children while that list is being walked, and b must still get its
  // turn.
  a.whenEnabled = [&] { a.Destroy(); };
  group.SetActive(true);
  EXPECT_EQ(Trace(), "a.create a.enable a.disable b.create b.enable ");
}

}  // namespace
}  // namespace lumenwick
