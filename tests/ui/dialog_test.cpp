/*
 * Drives the dialogs and the shared message box by taps, back keys and frame steps, then checks
 * what is still open, paused or answered. A counting dialog is put on the page root by hand, while
 * questions append their text to one string that tells which answers ran. Waits of 0.3 seconds
 * stand before many back keys, because the key is locked for a moment after a dialog opens or
 * closes. Steps of a few frames let the box take over, answer and leave.
 */
#include "app/util.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/ui_fixture.h"

namespace lumenwick {
namespace {

// Counts how often its leave hook runs, so that a test can tell one close from two.
class Probe final : public UIDlg {
 public:
  explicit Probe(Flags flags) : UIDlg("probe", flags) { Frame({400, 400}, "Probe"); }

  int leaves = 0;

 private:
  void OnLeaveDlg() override { ++leaves; }
};

class DialogTest : public UiPlayFixture {
 protected:
  Probe& Open(UIDlg::Flags flags) {
    Probe& probe = SystemRoot::instance->_uiroot.Add<Probe>(flags);
    // The probe is added directly and not shown by name, so the enter message has to be sent here.
    probe.OnMessage(kOnEnter);
    Wait(0.3f);
    return probe;
  }

  void Ask(std::string_view text) {
    // The callback keeps a view and not a copy, so the text must outlive the box. The tests pass
    // literals.
    UIDlgMsg::Show("", text, [this, text] {
      EXPECT_FALSE(SystemRoot::IsShown("msg"));
      done += text;
    });
  }

  static bool NothingIsOpen() {
    return !SystemRoot::IsShown("msg") && !SystemRoot::TopDlg() && !IsPaused();
  }

  std::string done;
};

TEST_F(DialogTest, DialogsCloseFromTheTopAndTheLastPausingOneResumesTheGame) {
  Probe& lower = Open({.pauseonopen = true});
  Probe& upper = Open({.pauseonopen = true});
  Tap("icon_close");
  // A second request to close the same dialog must not run the leave hook again, nor resume the
  // game while the lower one still pauses it.
  upper.OnCloseDlg();
  EXPECT_EQ(upper.leaves, 1);
  EXPECT_TRUE(IsPaused());

  BackKey();
  EXPECT_EQ(lower.leaves, 0) << "the key is locked for a moment";
  Wait(0.3f);
  BackKey();
  EXPECT_EQ(lower.leaves, 1);
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, TheBoxKeepsTheBackKeyWhenADialogOpensOrClosesUnderIt) {
  SystemRoot::ShowUI("help");
  Ask("first");
  SystemRoot::HideUI("help");
  Wait(0.3f);
  BackKey();
  Step(2);
  EXPECT_TRUE(NothingIsOpen());

  Ask("second");
  SystemRoot::ShowUI("help");
  // The first back key goes to the box and leaves the help open, although the help opened later;
  // the second closes the help.
  for (const bool helpStays : {true, false}) {
    Wait(0.3f);
    BackKey();
    Step(2);
    EXPECT_FALSE(SystemRoot::IsShown("msg"));
    EXPECT_EQ(SystemRoot::IsShown("help"), helpStays);
  }
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, ADialogIsModalAndMayRefuseTheBackKey) {
  Probe& probe = Open({.enableback = false});
  Tap("icon_pause");
  BackKey();
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(probe.IsActive());
}

TEST_F(DialogTest, TheRoomBesideTheFieldIsCoveredToo) {
  game->Resize({1920, 960});
  Step();
  // The wide window leaves room beside the field, and x = -700 lies in it. Some node has to be
  // there in each state, as the result is dereferenced at once.
  const auto reachesThePlay = [] {
    return Engine::scene().HitTest({-700, 0})->name == "inputarea";
  };
  EXPECT_TRUE(reachesThePlay());

  Probe& probe = Open({});
  EXPECT_FALSE(reachesThePlay());
  probe.OnCloseDlg();
  SystemRoot::Connecting(true);
  EXPECT_FALSE(reachesThePlay());
  SystemRoot::Connecting(false);
  SystemRoot::GoStartPage();
  EXPECT_FALSE(reachesThePlay());
}

TEST_F(DialogTest, OnlyYesRunsTheActionOfAQuestion) {
  Ask("no");
  Tap("msg_no");
  Ask("back");
  Wait(0.3f);
  BackKey();
  // Gets no answer of its own, because the next question takes over the box. Its action must be
  // dropped, or the text would read "replacedyes".
  Ask("replaced");
  Step();
  Ask("yes");
  Tap("msg_yes");
  Step(3);
  EXPECT_EQ(done, "yes");
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, TheFirstPressCountsEvenInTheFrameInWhichTheBoxAppears) {
  Ask("yes");
  // No frame passes between showing the box and these two calls. The Yes must count and the Cancel
  // after it must change nothing.
  UIDlgMsg::instance->OnOk();
  UIDlgMsg::instance->OnCancel();
  Step(2);
  EXPECT_EQ(done, "yes");
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, AMessageOverAWaitingOneTakesItsPlace) {
  Util::ShowMsgDlg("notice");
  Step(3);
  Ask("yes");
  Step(3);
  Tap("msg_yes");
  EXPECT_TRUE(NothingIsOpen());

  Ask("unseen");
  Step(3);
  Util::ShowMsgDlg("notice");
  Step(3);
  Tap("msg_ok");
  EXPECT_TRUE(NothingIsOpen());
  // The text still holds the "yes" of the first half; an action run by OK would make it
  // "yesunseen".
  EXPECT_EQ(done, "yes") << "OK to the notice is no Yes to the question";
}

TEST_F(DialogTest, ANoticeFromAnAnswersCallbackStaysUp) {
  SystemRoot::instance->StartRoutine(
      UIDlgMsg::Show("", "question", [](bool) { Util::ShowMsgDlg("notice"); }));
  // The callback shows the notice while the question is being answered, so closing the question
  // must not take the notice along.
  Tap("msg_yes");
  Step(5);
  EXPECT_TRUE(Shows("notice"));
  Tap("msg_ok");
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, NeitherTheBoxNorItsRoutineWaitsForTheOtherOnceThatIsGone) {
  Node& host = SystemRoot::instance->Add<Node>();
  const RoutineHandle waiting = host.StartRoutine(UIDlgMsg::Show("", "notice"));
  SystemRoot::HideAllUI();
  Step();
  EXPECT_FALSE(waiting.IsRunning());

  host.StartRoutine(UIDlgMsg::Show("", "notice"));
  // Now the host of the routine goes first, and the box must still close on OK.
  host.Destroy();
  Tap("msg_ok");
  Step();
  EXPECT_TRUE(NothingIsOpen());
}

TEST_F(DialogTest, TheBoxGrowsWithItsTextAndShowsATitleOnlyWhenThereIsOne) {
  UIDlgMsg& box = *UIDlgMsg::instance;
  const Node& frame = *box.Find("msg_ok")->parent()->parent();
  const Node& ribbon = *frame.children().front();

  UIDlgMsg::SetDlg("Title", "one", true);
  // The height of one line is taken from a one-line box, less 140 for the rest of the frame. If
  // that gave 30, three lines would need 3 * 30 + 140 = 230.
  const float line = frame.size.y - 140;
  EXPECT_TRUE(ribbon.IsAwake());

  UIDlgMsg::SetDlg("", "one\ntwo\nthree", false);
  EXPECT_EQ(frame.size, (Vec2{540, 3 * line + 140}));
  EXPECT_FALSE(ribbon.IsAwake());
  EXPECT_FALSE(box.Find("msg_ok")->IsAwake());
}

}  // namespace
}  // namespace lumenwick
