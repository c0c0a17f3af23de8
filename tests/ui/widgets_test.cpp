/*
 * Tries single widgets, added straight to the root node of a running play, against the clock. One
 * second is 60 frames, so checks are placed a frame or two either side of the expected moment.
 * Some widgets follow the game's time and stop in a pause, while the flip book and the tapping
 * finger go on.
 */
#include "app/sound_mgr.h"
#include "progress/user_data.h"
#include "ui/layout.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/ani_num.h"
#include "ui/widgets/delayed_disable.h"
#include "ui/widgets/double_tap_finger.h"
#include "ui/widgets/exp_bar.h"
#include "ui/widgets/image_ani.h"
#include "ui/widgets/image_color_ani.h"

namespace lumenwick {
namespace {

class WidgetsTest : public UiPlayFixture {
 protected:
  Node& screen = SystemRoot::instance->_uiroot.Add<Node>();
};

TEST_F(WidgetsTest, ACountEndsExactlyOnItsTargetInItsTime) {
  constexpr int kMost = std::numeric_limits<int>::max();
  auto& count = screen.Add<UIAniNum>();
  // From 16,777,216 on a float can no longer hold every whole number, and the last pairs reach the
  // largest int. Counting in floats would miss the target, and a careless sum would overflow.
  for (const auto& [start, target] :
       {std::pair{0, 250}, {250, -3}, {16'777'216, 16'777'219}, {kMost - 1, kMost}, {0, kMost}}) {
    count.Init(1, start);
    count.Set("{0}xp", target);
    EXPECT_EQ(count.text(), "");
    // The count lasts one second: after 58 frames it still runs, and after 62 it has to be done.
    Step(58);
    EXPECT_TRUE(count.IsAnimating()) << target;
    Step(4);
    EXPECT_FALSE(count.IsAnimating()) << target;
    EXPECT_EQ(count.text(), std::to_string(target) + "xp");
  }
}

TEST_F(WidgetsTest, OnlyTheFlipBookRunsOnInAPause) {
  auto& count = screen.Add<UIAniNum>();
  count.Init(1, 0);
  count.Set("{0}", 100);
  auto& delayed = screen.Add<UIDelayedDisable>();
  auto& cycle = screen.Add<UIImageColorAni>();
  cycle._colorlist = {kBlack, kRed};
  const Sprite first;
  const Sprite second;
  auto& book = screen.Add<UIImageAni>(std::vector{&first, &second});
  book._interval = 2;

  SystemRoot::IncPause();
  Wait(2);
  EXPECT_EQ(book.sprite, &second);
  EXPECT_EQ(count.value(), 0);
  EXPECT_EQ(cycle.color, kBlack);

  SystemRoot::DecPause();
  // The second begins only now, as the pause must not have used any of it.
  Step(59);
  EXPECT_TRUE(delayed.IsActive());
  Step(2);
  EXPECT_FALSE(delayed.IsActive());
  // In all 210 frames, or 3.5 seconds, have run since the pause. At 2 seconds for each colour that
  // is 1.5 into the way back to black, which leaves a quarter of the red.
  Step(149);
  EXPECT_NEAR(cycle.color.r, 0.25f, 0.01f) << "three quarters of the way back";
}

TEST_F(WidgetsTest, TheExpBarTellsWhatIsMissing) {
  auto& bar = screen.Add<UIExpBar>(Vec2{200, 28});
  bar.SetValues(500, 2000);
  EXPECT_EQ(bar.fill.fillAmount, 0.25f);
  EXPECT_EQ(bar.nextexp.text(), "next 1,500");
  // With nothing required the bar is full instead of dividing by zero, and the missing amount
  // stays at 0 instead of -30.
  bar.SetValues(30, 0);
  EXPECT_EQ(bar.fill.fillAmount, 1);
  EXPECT_EQ(bar.nextexp.text(), "next 0");
}

TEST_F(WidgetsTest, AButtonThatPausesTheGameIsStillHeard) {
  // The handler pauses the game during the click itself, which must not swallow the sound.
  TextButton(screen, {}, theme::kButtonSize, "halt", SystemRoot::IncPause);
  Tap("halt");
  EXPECT_TRUE(SoundMgr::IsSoundPlaying("click"));
}

TEST_F(WidgetsTest, TheFingerTapsInThePlayersRhythm) {
  const auto& finger = screen.Add<UIDoubleTapFinger>();
  UserData.doubletap = 0.3f;
  for (const auto& [time, pressing] :
       {std::pair{7.01, true}, {7.06, false}, {7.31, false}, {7.37, true}, {7.42, false}}) {
    // No frame runs between the cases, so the answer has to come from the clock alone. With a
    // rhythm of 0.3 seconds the second press falls between 7.31 and 7.37.
    Engine::clock().realTime = time;
    EXPECT_EQ(finger.IsPressing(), pressing) << time;
  }
}

// A tall window and a wide one alike have the field in their middle.
TEST_F(WidgetsTest, TheCanvasStaysCentredAsTheWindowChanges) {
  // The field is two wide to three high. A window of 400 by 1000 gives it 600 in height and leaves
  // 200 above and below; 1536 by 1920 gives it 1280 in width and leaves 128 at each side.
  for (const auto& [window, corner] : {std::pair{Vec2{400, 1000}, Vec2{0, 200}},
                                       {{480, 800}, {0, 40}},
                                       {{1536, 1920}, {128, 0}}}) {
    game->Resize(window);
    Step();
    EXPECT_EQ(Engine::viewport().ToScreen(-kFieldSize / 2), corner);
  }
}

}  // namespace
}  // namespace lumenwick
