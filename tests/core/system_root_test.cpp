/*
 * Plays page changes, dialogs, pauses and the back key through the application root, frame by
 * frame. Probes stand as pages and dialogs and write what happens to them into one shared list,
 * which the tests empty and compare. Most tests settle on the loading page first, since start-up
 * and its fade take frames of their own. Expectations are tied to frame counts, so a change in the
 * length of a fade or lock shows up here.
 */
#include <gmock/gmock.h>

#include "app/dialog.h"
#include "app/game_time.h"
#include "app/page.h"
#include "app/screens.h"
#include "app/sound_mgr.h"
#include "app/ui_fade.h"
#include "support/core_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// A page or a pausing dialog that notes what happens to it.
class Probe final : public Page, public Dialog {
 public:
  Probe(std::string name, Notes& notes) : Page(std::move(name)), _notes(notes) {}

  std::function<void()> onEnter = [] {};

  void OnCreate() override { Note("create"); }
  void OnLeave() override { Note("leave"); }
  void OnClickBack() override { Note("back"); }
  void OnEnter() override {
    Note("enter");
    onEnter();
  }

 private:
  void Note(const char* what) { _notes.push_back(name + ' ' + what); }

  Notes& _notes;
};

class Root : public CoreFixture {
 protected:
  // A change takes at most 38 frames (black by the 19th, clear again 19 later), so 45 outlast one
  // with a margin.
  static constexpr int kTransitionFrames = 45;

  Probe& AddPage(const char* name) { return app._pageroot.Add<Probe>(name, notes); }

  Probe& AddDialog(const char* name) {
    Probe& dialog = app._uiroot.Add<Probe>(name, notes);
    // The capture refers to the node itself, not to the local reference, so it holds after this
    // function returns. Entering takes one pause and one place on the dialog stack, as a pausing
    // dialog would.
    dialog.onEnter = [&dialog] {
      SystemRoot::IncPause();
      SystemRoot::PushDlg(dialog);
    };
    return dialog;
  }

  void Settle() {
    StartUp();
    Step(kTransitionFrames);
    notes.clear();
  }

  // Leaves the list empty, so that the next expectation sees only what happened since.
  Notes Take() { return std::exchange(notes, {}); }

  Notes PressBack() {
    notes.clear();
    input.push_back({InputEvent::eKind::BackKey});
    Step();
    return Take();
  }

  // Whatever node is hit at the origin counts as a block; the tests use this to see whether the
  // fade is still up.
  static bool TouchesBlocked() { return Engine::scene().HitTest({}) != nullptr; }

  // The order matters: the probes keep a reference to the notes and are added under the app, so
  // both must be built first.
  Notes notes;
  SystemRoot& app = MakeRoot();
  Probe& loading = AddPage("loading");
  Probe& start = AddPage("start");
  Probe& game = AddPage("game");
  Probe& option = AddDialog("option");
  Probe& msg = AddDialog("msg");
};

TEST_F(Root, StartsUpBehindABlackScreenAndEndsOnTheLoadingPage) {
  app.Start();
  Step(13);
  EXPECT_THAT(Take(), IsEmpty());
  // Creation and entering fall in different frames. By frame 16 everything exists, dialogs
  // included, behind a black screen; frame 17 enters the first page.
  Step(3);
  EXPECT_THAT(Take(), ElementsAre("loading create", "start create", "game create", "option create",
                                  "msg create"));
  EXPECT_TRUE(TouchesBlocked());
  EXPECT_EQ(app._fade.color(), kBlack);

  Step();
  EXPECT_THAT(Take(), ElementsAre("loading enter"));
  EXPECT_TRUE(SystemRoot::IsCurrentPage("loading"));
  EXPECT_FALSE(TouchesBlocked() || start.IsAwake() || msg.IsAwake());
}

TEST_F(Root, TheGameClockIsCappedSlowedAndPaused) {
  Settle();
  // A long frame of 0.05 s counts as 1/60 s. The 0.01 s frame below is under that cap and is only
  // scaled: 0.01 * 0.4 = 0.004.
  Step(1, 0.05f);
  EXPECT_EQ(SystemRoot::deltaTime(), 1.0f / 60);
  SystemRoot::timeScale = 0.4f;
  Step(1, 0.01f);
  EXPECT_FLOAT_EQ(SystemRoot::deltaTime(), 0.004f);

  // A release without a pause must not count below zero. The count goes 0, 0, 1, 2, 1 and the
  // clock stands; at -1 after the first call it would end at 0 and run.
  SystemRoot::DecPause();
  SystemRoot::IncPause();
  SystemRoot::IncPause();
  SystemRoot::DecPause();
  Step();
  EXPECT_EQ(SystemRoot::deltaTime(), 0);
  SystemRoot::DecPause();
  Step();
  EXPECT_GT(SystemRoot::deltaTime(), 0);
}

Routine Sleep(float seconds) { co_await WaitForGameTime(seconds); }

TEST_F(CoreFixture, AGameTimeWaitKeepsItsLengthAfterWeeksOfPlay) {
  // Near 3,000,000 seconds, floats lie 0.25 apart, so a frame of 1/60 s added to a float would
  // vanish. The wait must still end on its 30th frame.
  Engine::clock().time = 3e6;
  Boot();
  const RoutineHandle sleeper = root.StartRoutine(Sleep(0.5f));
  Step(29);
  EXPECT_TRUE(sleeper.IsRunning());
  Step();
  EXPECT_FALSE(sleeper.IsRunning());
}

TEST_F(Root, APageChangeFadesInRealTimeAndDropsTheDialogsWithTheirPause) {
  Settle();
  SystemRoot::ShowUI("option");
  // Showing an open dialog again does nothing: it is entered once and takes one pause.
  SystemRoot::ShowUI("option");
  SystemRoot::GoStartPage();
  Step(9);
  EXPECT_THAT(Take(), ElementsAre("option enter"));
  EXPECT_NEAR(app._fade.color().a, 0.5f, 0.01f);
  EXPECT_TRUE(TouchesBlocked());

  Step(10);
  EXPECT_THAT(Take(), ElementsAre("loading leave", "start enter"));
  EXPECT_EQ(app._fade.color(), kBlack);
  Step(19);
  EXPECT_FALSE(TouchesBlocked() || option.IsAwake() || SystemRoot::TopDlg());
  // The dropped dialog never released its pause itself; time runs again because the page change
  // did.
  EXPECT_GT(SystemRoot::deltaTime(), 0);

  // Going to the page that is already current is a full change, with a leave and an enter.
  SystemRoot::GoStartPage();
  Step(kTransitionFrames);
  EXPECT_THAT(Take(), ElementsAre("start leave", "start enter"));
}

TEST_F(Root, ASecondPageChangeWinsWheneverItIsAskedFor) {
  Settle();
  for (const auto change : {SystemRoot::GoPage, SystemRoot::GoPageImmediately}) {
    // The second change is asked for at every frame of the first, from before its start to after
    // its end.
    for (int delay = 0; delay < kTransitionFrames; ++delay) {
      SystemRoot::GoStartPage();
      Step(delay);
      change("game");
      Step(2 * kTransitionFrames);
      EXPECT_TRUE(SystemRoot::IsCurrentPage("game") && game.IsAwake()) << delay;
      EXPECT_FALSE(TouchesBlocked() || start.IsAwake()) << delay;
    }
  }
}

TEST_F(Root, APageMayLeadOnAsItIsEntered) {
  loading.onEnter = SystemRoot::GoStartPage;
  // Each page asks for the next from inside its own enter call, while the change that entered it
  // is still under way.
  start.onEnter = SystemRoot::StartGame;
  StartUp();
  EXPECT_TRUE(TouchesBlocked());
  Step(2 * kTransitionFrames);
  EXPECT_TRUE(SystemRoot::IsCurrentPage("game"));
  EXPECT_FALSE(TouchesBlocked() || loading.IsAwake() || start.IsAwake());
}

TEST_F(Root, TheBackKeyGoesToTheTopDialogOrElseThePageUnlessItIsLocked) {
  Settle();
  EXPECT_THAT(PressBack(), ElementsAre("loading back"));
  SystemRoot::ShowUI("option");
  SystemRoot::ShowUI("msg");
  Step(10);
  // Showing dialogs locks the key for a while: the press in frame 11 is swallowed, the one in
  // frame 13 gets through.
  EXPECT_THAT(PressBack(), IsEmpty());
  Step();
  EXPECT_THAT(PressBack(), ElementsAre("msg back"));

  SystemRoot::PopDlg(msg);
  SystemRoot::EscapeTime(100);
  // A later call replaces the lock of an earlier one, even with a shorter time; otherwise option
  // would not hear the key.
  SystemRoot::EscapeTime(0);
  EXPECT_THAT(PressBack(), ElementsAre("option back"));
}

TEST_F(Root, TheDialogStackIgnoresAnEleventhPushAndAPopTooMany) {
  SystemRoot::PopDlg(option);
  for (int i = 0; i < 10; ++i) SystemRoot::PushDlg(option);
  SystemRoot::PushDlg(msg);
  EXPECT_EQ(SystemRoot::TopDlg(), &option);
  // One pop is enough, although option was pushed ten times.
  SystemRoot::PopDlg(option);
  EXPECT_EQ(SystemRoot::TopDlg(), nullptr);
}

TEST_F(Root, SharingHoldsTheGameUntilThePictureIsTaken) {
  struct SlowCamera : Screens {
    // The wait must be in real time: the game clock stands while sharing, so a wait on it would
    // not end. The picture takes about 6 frames, hence the checks after 3 and 8.
    Routine TakeScreenShot(Node*) override { co_await WaitForRealTime(0.1f); }
  } screens;
  Settle();
  SystemRoot::ShareScreenShot(nullptr);
  Step(3);
  EXPECT_TRUE(TouchesBlocked() && SystemRoot::deltaTime() == 0);
  Step(5);
  EXPECT_FALSE(TouchesBlocked() || SystemRoot::deltaTime() == 0);
}

TEST_F(Root, OnlyTheFirstPauseSilencesTheEffects) {
  Settle();
  // The first round raises the pause from 0 to 1 and silences the effect. The second starts it
  // during the pause, and going from 1 to 2 leaves it playing.
  for (const bool playsOn : {false, true}) {
    SoundMgr::PlaySound("start");
    SystemRoot::IncPause();
    EXPECT_EQ(SoundMgr::IsSoundPlaying("start"), playsOn);
  }
}

}  // namespace
}  // namespace lumenwick
