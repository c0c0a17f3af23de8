/*
 * Plays the two lessons, each offered while its SaveData flag is unset and pausing the play until
 * it is learnt or closed. The helpers clear the flag first and then cause the offer, by entering
 * the game page or by filling the gauge; the other order would open nothing.
 */
#include "app/screens.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/dialogs/dlg_tutorial.h"
#include "ui/ui_fixture.h"

namespace lumenwick {
namespace {

class TutorialTest : public UiPlayFixture {
 protected:
  static bool IsOpen() { return SystemRoot::IsShown("tutorial"); }

  void PlayUntaught() {
    SaveData.tutorial1 = false;
    SystemRoot::GoPageImmediately("game");
    Step();
  }

  void FillGauge() {
    SaveData.tutorial2 = false;
    // Starts from an empty gauge with no power-up running, so that this one addition fills it.
    UserData.powertime = UserData.powergauge = 0;
    UserData.AddPowerGauge(RunState::kFullGauge);
    ASSERT_TRUE(IsOpen());
  }

  static bool PoweredUp() {
    return UserData.powertime > 0 && SaveData.tutorial2 && !IsOpen() && !IsPaused();
  }
};

TEST_F(TutorialTest, TheFirstLessonEndsWhenTheFirstFingerLifts) {
  PlayUntaught();
  EXPECT_TRUE(IsPaused());
  Down({});
  // Neither a suspend nor the second finger's lift may end the lesson.
  Send(InputEvent::eKind::Suspend);
  Down({});
  Down({}, 1);
  Up({}, 1);
  EXPECT_TRUE(IsOpen());

  Up({});
  EXPECT_FALSE(IsPaused());
  // Once learnt, the lesson must not open again even when asked for directly.
  UIDlgTutorial::instance->Init(Screens::kMoveHint);
  EXPECT_FALSE(IsOpen());
}

TEST_F(TutorialTest, ALessonClosedByTheBackKeyIsNotLearnt) {
  PlayUntaught();
  Down({});
  Wait(0.3f);
  BackKey();
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(SaveData.tutorial1);
}

TEST_F(TutorialTest, TheSecondLessonEndsOnAQuickSecondTap) {
  FillGauge();
  Tap("tutorial");
  // Too slow for a double tap, so the second tap counts as a new first one, which the third
  // completes 0.1 seconds later.
  Wait(0.22f);
  Tap("tutorial");
  EXPECT_TRUE(IsOpen());
  Wait(0.1f);
  Tap("tutorial");
  EXPECT_TRUE(PoweredUp());
}

TEST_F(TutorialTest, ASecondFingerCountsWheneverTheFirstCameDown) {
  FillGauge();
  Down({});
  Wait(1);
  Down({}, 1);
  EXPECT_TRUE(PoweredUp());

  // Here the first finger is already down before the lesson opens, and it must count all the same.
  Down({});
  FillGauge();
  Wait(1);
  Down({}, 1);
  EXPECT_TRUE(PoweredUp());
}

TEST_F(TutorialTest, ABossAttackHasNoLessons) {
  UserData.bossattack = true;
  PlayUntaught();
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace lumenwick
