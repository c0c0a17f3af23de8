/*
 * Sends touches and wheel turns through the engine to the canvas controls and checks what their
 * listeners hear. Positions are measured from the centre of the scene, where most controls stand,
 * so a touch at the origin hits them. A swipe is spread over frames, because the speed at which a
 * finger lifts decides between a throw and a plain release. The scroller's tests add a row of
 * pages to the same helpers.
 */
#include <gmock/gmock.h>

#include "engine/canvas/animator.h"
#include "engine/canvas/page_scroller.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "support/engine_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineFixture {
 protected:
  Button& AddButton(Node& parent) {
    Button& button = parent.Add<Button>();
    button.size = {100, 100};
    button.onClick.AddListener([this] { ++clicks; });
    return button;
  }

  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }

  // Over five frames. The finger then rests for `rest` frames before it lifts.
  void Swipe(Vec2 way, int rest) {
    Down({});
    // Five equal moves end exactly at the full way, so the lift there adds no movement.
    for (int frame = 1; frame <= 5; ++frame) Move(way * frame / 5);
    Step(rest);
    Up(way);
  }

  void Wheel(float notches) {
    input.push_back({InputEvent::eKind::Scroll, 0, Engine::viewport().ToScreen({}), notches});
    Step();
  }

  int clicks = 0;
};

TEST_F(ControlsTest, OnlyAFingerLiftedOnAUsableButtonClicksIt) {
  Button& button = AddButton(root);

  Down({});
  EXPECT_TRUE(button.IsPressed());
  // The button is 100 wide and centred, so it ends at 50 and 80 lies outside it.
  Move({80, 0});
  EXPECT_FALSE(button.IsPressed());
  Up({80, 0});
  EXPECT_EQ(clicks, 0) << "slid off";

  Down({});
  Touch(InputEvent::eKind::Suspend, {}, 0);
  EXPECT_EQ(clicks, 0) << "cancelled";

  // Being usable at only one end of the press is not enough, whichever end it is.
  Down({});
  button.interactable = false;
  Up({});
  Down({});
  button.interactable = true;
  Up({});
  EXPECT_EQ(clicks, 0) << "not interactable at one end of the press";

  Down({});
  // A node added later lies on top, so the finger lifts over another button than the one it
  // pressed.
  Button& cover = AddButton(root);
  Up({});
  cover.Destroy();
  EXPECT_EQ(clicks, 0) << "covered meanwhile";

  Down({});
  // The second finger comes and goes on a button that the first still holds; only the first one's
  // lift clicks.
  Down({}, 1);
  Up({}, 1);
  Up({});
  EXPECT_EQ(clicks, 1) << "two fingers";
}

TEST_F(ControlsTest, AClickMayDestroyItsButton) {
  Button& button = AddButton(root);
  button.onClick.AddListener([&] { button.Destroy(); });
  // This listener comes after the one that destroys the button and must still run. The first tap
  // counts twice, the second finds no button.
  button.onClick.AddListener([&] { ++clicks; });
  Tap({});
  Tap({});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AToggleReportsOnlyChanges) {
  Toggle& toggle = root.Add<Toggle>(nullptr, nullptr);
  toggle.size = {100, 100};
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Tap({});
  // The first tap has already turned it on, so this call is no change and is not reported.
  toggle.SetOn(true);
  Tap({});
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsItsFingerWithinItsRange) {
  Slider& slider = root.Add<Slider>(1, 3);
  slider.position = {100, 0};
  slider.size = {240, 64};
  slider.track.size = {200, 10};
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });

  // The track reaches from 0 to 200 and stands for 1 to 3, so the finger at 100 gives 2 and at 150
  // gives 2.5. The second finger and the height of the first have no say. Moving from 300 to 310
  // stays at 3 and is not reported again.
  Down({100, 0});
  Down({10, 0}, 1);
  Move({150, 300});
  EXPECT_EQ(slider.knob.position.x, 50);
  Move({300, 0});
  Move({310, 0});
  slider.SetValue(-5);
  EXPECT_THAT(heard, ElementsAre(2, 2.5f, 3, 1));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndAThrowRunsOnToTheEnd) {
  ScrollView& view = root.Add<ScrollView>(Vec2{300, 400});
  view.SetContentHeight(1000);
  AddButton(view.content).position = {0, -200};
  Tap({});
  EXPECT_EQ(clicks, 1);

  // The finger rests before it lifts, so the content stays where it was dragged. The press began
  // on the button but became a drag, and the clicks stay at 1.
  Swipe({0, 100}, 30);
  Step(30);
  EXPECT_NEAR(view.offset(), 100, 0.1f);
  EXPECT_EQ(clicks, 1);

  // Lifted while moving, the content runs on from about 350 to its end at 1000 - 400 = 600, where
  // the normalized position is 0.
  Swipe({0, 250}, 0);
  EXPECT_LT(view.offset(), 500);
  Step(120);
  EXPECT_EQ(view.offset(), 600);
  EXPECT_EQ(view.normalizedPosition(), 0);
}

TEST_F(ControlsTest, AScrollViewKeepsItsOffsetWithinItsContent) {
  ScrollView& view = root.Add<ScrollView>(Vec2{300, 400});
  view.SetContentHeight(1000);
  Wheel(1);
  EXPECT_EQ(view.offset(), 0);
  Wheel(-1);
  EXPECT_GT(view.offset(), 0);

  // The normalized position counts from the bottom: (1 - 0.25) * 600 = 450.
  view.SetNormalizedPosition(0.25f);
  EXPECT_EQ(view.offset(), 450);
  EXPECT_TRUE(view.indicator.IsActive());

  // Content shorter than the view cannot scroll. Its top goes back to the view's upper edge, 200
  // above the centre, and the indicator is hidden.
  view.SetContentHeight(100);
  EXPECT_EQ(view.content.position.y, 200);
  EXPECT_FALSE(view.indicator.IsActive());
}

class PageScrollerTest : public ControlsTest {
 protected:
  PageScrollerTest() {
    for (Node*& page : pages) page = &scroller.AddPage<Node>();
    scroller.onPageChanged.AddListener([this](int page) { heard.push_back(page); });
  }

  PageScroller& scroller = root.Add<PageScroller>(Vec2{600, 200}, 200);
  std::array<Node*, 10> pages;
  std::vector<int> heard;
};

TEST_F(PageScrollerTest, ReportsAPageAtOnceAndThenEasesToIt) {
  scroller.pageButtons = {&AddButton(root), &AddButton(root)};
  // 99 is held to the last page, 9. Listeners hear of it at once, while the container still stands
  // at 0 and only later reaches 9 * -200.
  scroller.SetPage(99);
  EXPECT_EQ(scroller.containerpos(), 0);
  Step(90);
  EXPECT_EQ(scroller.containerpos(), -1800);

  scroller.SetPageImmediatly(-3);
  EXPECT_EQ(scroller.containerpos(), 0);
  EXPECT_THAT(heard, ElementsAre(9, 0));
  // On the first page there is nothing to go back to, so the first of the two buttons is off.
  EXPECT_FALSE(scroller.pageButtons[0]->interactable);
  EXPECT_TRUE(scroller.pageButtons[1]->interactable);
}

TEST_F(PageScrollerTest, SetScreenKeepsThePageWhereItCan) {
  scroller.SetPageImmediatly(6);
  // With four pages left, page 6 becomes 3. Asking for 12 gives the ten there are and reports 3
  // again; 1 leads to page 0, and 0 is not reported at all.
  scroller.SetScreen(4);
  EXPECT_TRUE(pages[3]->IsActive());
  EXPECT_FALSE(pages[4]->IsActive());
  scroller.SetScreen(12);
  EXPECT_EQ(scroller.pageCount(), 10);
  scroller.SetScreen(1);
  scroller.SetScreen(0);
  EXPECT_THAT(heard, ElementsAre(6, 3, 3, 0));
}

TEST_F(PageScrollerTest, SettlesOnTheNearestPageOrTheOneFlickedTo) {
  // Each swipe starts from the page the last one reached. 80 is less than half a page and falls
  // back to 0 after a rest, but as a flick it turns one page. From page 1, 320 more is 520, and
  // 2.6 pages settle on 3. Returning to the same page is reported as well.
  const struct {
    float way;
    int rest;
    int page;
  } swipes[] = {{-80, 30, 0}, {-80, 0, 1}, {-320, 30, 3}, {80, 0, 2}, {900, 0, 0}};
  for (const auto& [way, rest, page] : swipes) {
    Swipe({way, 0}, rest);
    Step(90);
    EXPECT_EQ(heard.back(), page) << way;
    EXPECT_EQ(scroller.containerpos(), page * -200) << way;
  }
  // Two half notches add up to one page.
  Wheel(-0.5f);
  Wheel(-0.5f);
  EXPECT_EQ(heard.back(), 1);
}

TEST_F(ControlsTest, AnAnimationRestartsWhenPlayedAndRunsInAPause) {
  Animator& animator = root.Add<Animator>();
  float posed = -1;
  animator.Define("wave", [&](float seconds) { posed = seconds; });
  Engine::clock().timeScale = 0;
  Step(10);
  animator.Play("wave");
  EXPECT_EQ(posed, 0);
  Step(30);
  // Playing an unknown name ends the wave: the 30 frames after it no longer move the pose, which
  // stays at the half second reached before.
  animator.Play("unknown");
  Step(30);
  EXPECT_NEAR(posed, 0.5f, 0.001f);
}

}  // namespace
}  // namespace lumenwick
