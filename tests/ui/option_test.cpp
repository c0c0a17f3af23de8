/*
 * Opens the pause and the options from a running play and checks what their buttons change, store
 * and leave open. Settings are read back after a new boot, which shows that they were stored and
 * not just held in memory. A suspend event is used to open the pause as well as to stand for the
 * window being closed. Back keys close one layer at a time, so their number in a test tells how
 * many dialogs were open.
 */
#include "app/util.h"
#include "engine/canvas/scroll_view.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "ui/dialogs/dlg_help.h"
#include "ui/ui_fixture.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::IsEmpty;

class OptionTest : public UiPlayFixture {
 protected:
  void OpenOption() {
    SystemRoot::ShowUI("option");
    Wait(kSettleTime);
  }

  static UIPageGame& page() { return *UIPageGame::instance; }
};

TEST_F(OptionTest, ThePauseStopsThePlayUntilItIsClosed) {
  Wait(kSettleTime);
  Back();
  ASSERT_TRUE(SystemRoot::IsShown("pause"));
  // The time of the game must stand still through sharing, a refused restart, the help and a
  // suspend. The first Back below leaves the help and the second ends the pause, and only then may
  // the time grow.
  const float time = SystemRoot::time();
  EXPECT_FALSE(FindOnScreen("option_cloudload"));
  Press("share");
  EXPECT_EQ(game->shareSheet.posts.size(), 1);
  Press("pause_restart");
  Press("msg_no");
  Press("helptitle");
  Send(InputEvent::eKind::Suspend);
  Back();
  EXPECT_EQ(SystemRoot::time(), time);
  Back();
  EXPECT_GT(SystemRoot::time(), time);
  EXPECT_FALSE(SystemRoot::TopDlg());
}

TEST_F(OptionTest, ChangesAreStoredWhicheverWayThePauseEnds) {
  const std::vector<std::vector<std::string_view>> ways{{"pause_resume"},
                                                        {"pause_restart", "msg_yes"},
                                                        {"pause_exit", "msg_yes"},
                                                        {"option_quit", "msg_yes"},
                                                        {}};  // the window is closed
  for (const auto& way : ways) {
    SCOPED_TRACE(testing::PrintToString(way));
    // Both begin at 1 in each round, so the 2.25 after the boot has to come from this round's
    // press and not from the round before.
    SaveData.opt_movespeed = UserData.movespeed = 1;
    // The switch turns over once per round and is stored, so the expected value is the opposite of
    // the one found here.
    const bool sound = UserData.sound;
    game->StartPlay({.emptyStage = true});
    Send(InputEvent::eKind::Suspend);
    Wait(kSettleTime);
    Press("option_movespeed");
    Press("option_sound");
    for (const auto button : way) Press(button);
    // For the empty way nothing is pressed: a second suspend comes while the pause is open, and
    // the boot follows without a wait.
    way.empty() ? Send(InputEvent::eKind::Suspend) : Wait(kSettleTime);

    Boot();
    EXPECT_NEAR(UserData.movespeed, 2.25f, 0.01f);
    // Was not touched, so storing the other settings must leave it alone.
    EXPECT_EQ(UserData.doubletap, 0.2f);
    EXPECT_EQ(UserData.sound, !sound);
  }
}

// The world takes one more step after the pause has been asked for.
TEST_F(OptionTest, APauseThatMeetsTheEndOfThePlayStillOpensAndCloses) {
  for (const bool won : {true, false}) {
    game->StartPlay({.emptyStage = true});
    Send(InputEvent::eKind::Suspend);
    // Damage equal to the health that is left ends the play as lost. Either end meets the pause
    // asked for just before, and has to wait until that is closed.
    won ? UIPageGame::ClearStage() : page()._playerobj.Damaged(page()._playerobj._curhp, false);
    Wait(kSettleTime);
    Press("pause_resume");
    EXPECT_TRUE(
        game->StepUntil([won] { return SystemRoot::IsShown(won ? "result" : "gameover"); }));
  }
}

TEST_F(OptionTest, TheBackKeyClosesTheOptions) {
  OpenOption();
  EXPECT_FALSE(IsPaused());
  Press("option_store");
  EXPECT_THAT(game->device.openedUrls, testing::ElementsAre(Util::gameLink));
  Back();
  EXPECT_FALSE(SystemRoot::IsShown("option"));
}

TEST_F(OptionTest, SigningOutAsksOnlyAPlayerWhoIsSignedIn) {
  OpenOption();
  Press("option_signout");
  // Nobody is signed in, so there is nothing to confirm, yet the choice is stored for the next
  // start.
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
  EXPECT_EQ(SaveData.signin_mode, kSignInDeclined);

  GPGSUtil::SignIn();
  Wait(kSettleTime);
  for (const auto* answer : {"msg_no", "msg_yes"}) {
    // Checked at the top of each pass, so the second pass shows that No kept the player signed in.
    // The stored mode remains declined from the first press, as this sign-in does not change it.
    EXPECT_TRUE(GPGSUtil::IsSignedIn());
    Press("option_signout");
    Press(answer);
    EXPECT_EQ(SaveData.signin_mode, kSignInDeclined);
  }
  EXPECT_FALSE(GPGSUtil::IsSignedIn());
}

TEST_F(OptionTest, HelpGoesBackToItsTopicsAndKeepsItsTextWhenATopicIsBroken) {
  // One line for each of three languages, where "/n" becomes a line break and the blank line is
  // passed over. The scoring text has two lines and so lacks a language; the text shown before
  // stays.
  game->SetData("data/help_controls", "one/ntwo\r\n\r\nko\nja");
  game->SetData("data/help_scoring", "only\ntwo lines");
  OpenOption();
  Press("helptitle");
  for (const auto* topic : {"help_controls", "help_scoring"}) {
    Press(topic);
    EXPECT_TRUE(Shows("one\ntwo"));
    Back();
  }
  EXPECT_TRUE(FindOnScreen("help_controls"));
  Back();
  EXPECT_TRUE(SystemRoot::IsShown("option") && !SystemRoot::IsShown("help"));
}

TEST_F(OptionTest, TheLicenceScrollsAndOpensAtItsTop) {
  OpenOption();
  // The second opening must start at 0 although the first one was left scrolled.
  for (int opening = 0; opening < 2; ++opening) {
    Press("license_title");
    const ScrollView& view = *FindOnScreen("license")->Find<ScrollView>();
    EXPECT_EQ(view.offset(), 0);
    Down({0, -200});
    // The finger moves 400 upwards, and more than 300 of that must reach the list.
    Send(InputEvent::eKind::PointerMove, {0, 200});
    Up({0, 200});
    EXPECT_GT(view.offset(), 300);
    Back();
  }
}

TEST_F(OptionTest, EveryTextFitsInEveryLanguage) {
  for (const auto* language : {"en", "ko", "ja"}) {
    Boot(language);
    game->StartPlay({.emptyStage = true});
    Send(InputEvent::eKind::Suspend);
    OpenOption();
    Press("license_title");
    // Pause, options, licence and help are now open together, so one look measures the texts of
    // them all.
    SystemRoot::ShowUI("help");
    EXPECT_THAT(Misfits(), IsEmpty());
    for (const auto* topic : {"help_controls", "help_scoring", "help_powerup", "help_growth",
                              "help_loops", "help_bossattack"}) {
      static_cast<UIDlgHelp*>(FindOnScreen("help"))->OnClickButton(topic);
      EXPECT_THAT(Misfits(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace lumenwick
