/*
 * Boots the game with different sign-in choices and follows the loading page to the menu, through
 * its question, the automatic sign-in, the notice about a damaged profile and the walking heroes.
 * What is put in the save data before a boot decides which way the page goes, so the order of
 * setting, booting and waiting matters. The time that has passed tells whether the page waits for
 * an answer or goes on by itself.
 */
#include "app/resource_mgr.h"
#include "platform/database.h"
#include "services/gpgs_util.h"
#include "ui/menu_fixture.h"
#include "ui/pages/chr_spr_obj.h"

namespace lumenwick {
namespace {

class LoadingTest : public MenuFixture {
 protected:
  static bool IsLoading() { return SystemRoot::IsCurrentPage("loading"); }
};

TEST_F(LoadingTest, AsksUntilThePlayerHasDeclinedOnce) {
  for (const int mode : {0, 2}) {
    SaveData.signin_mode = mode;
    Boot();
    Wait(5);
    Press("cover_nosignin");
    Press("msg_no");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(SaveData.signin_mode, mode);
  }
  // The No above left both the page and the stored mode as they were. This Yes settles it, so the
  // next boot asks no more.
  Press("cover_nosignin");
  Press("msg_yes");
  EXPECT_TRUE(FindOnScreen("signin"));

  Boot();
  // Without a question the page is still up after 2.9 seconds and gone a second later.
  Wait(2.9f);
  EXPECT_TRUE(IsLoading());
  EXPECT_FALSE(FindOnScreen("cover_signin"));
  Wait(1);
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  EXPECT_FALSE(GPGSUtil::IsSignedIn());
}

TEST_F(LoadingTest, SignsInByItselfAfterTheFirstTime) {
  Wait(1);
  Press("cover_signin");
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  EXPECT_FALSE(FindOnScreen("signin"));

  Boot();
  Wait(4);
  EXPECT_TRUE(GPGSUtil::IsSignedIn());
  GPGSUtil::SignOut();
  Press("signin");
  EXPECT_TRUE(GPGSUtil::IsSignedIn());
  EXPECT_FALSE(FindOnScreen("signin"));
}

// The notice comes before the question, over the page that asks it; or once on the menu, when the
// page goes on by itself.
TEST_F(LoadingTest, ADamagedProfileIsToldOverThePageThatThePlayerMeetsFirst) {
  const auto told = [] { return Shows(ResourceMgr.LocalText("storedamaged")); };
  for (const int mode : {kNeverAsked, kSignInDeclined}) {
    SCOPED_TRACE(mode);
    SaveData.signin_mode = mode;
    SaveData.gold = 40;
    // The running game has to end before its database is edited from outside, or it could still
    // write its own gold. The word 'lots' is no number, which makes the profile damaged.
    game.reset();
    Database(folder / "progress.db").Run("UPDATE entry SET value = 'lots' WHERE key = 'gold'");
    Boot();
    Wait(2);
    EXPECT_EQ(told(), mode == kNeverAsked) << "the heroes walk until the menu";
    Wait(2);
    ASSERT_TRUE(told());
    EXPECT_EQ(IsLoading(), mode == kNeverAsked);
    Press("msg_ok");
    EXPECT_FALSE(told());
    EXPECT_EQ(FindOnScreen("cover_signin") != nullptr, mode == kNeverAsked);
  }
}

TEST_F(LoadingTest, TheUnlockedHeroesKeepCrossingTheScreen) {
  SaveData.signin_mode = kSignInDeclined;
  UnlockHeroes(2);
  Boot();
  Wait(2);
  ChrSprObj& first = *FindOnScreen("loading")->Find<ChrSprObj>();
  const auto& walkers = first.parent()->children();
  // One hero is there from the start, so two unlocked heroes make two active walkers.
  EXPECT_EQ(std::ranges::count_if(walkers, &Node::IsActive), 2);

  // Stops the page from moving on to the menu, so that the walk can be watched for 20 seconds.
  FindOnScreen("loading")->StopAllRoutines();
  for (int second = 0; second < 20; ++second) {
    const Vec2 before = first.position;
    Wait(1);
    EXPECT_NE(first.position, before);
    EXPECT_TRUE(Rect::Around({}, {740, 1090}).Contains(first.position));
  }
}

TEST_F(LoadingTest, TheInitPageLeadsOverTheTitleToTheMenu) {
  SystemRoot::GoPageImmediately("init");
  Wait(kSettleTime);
  ASSERT_TRUE(SystemRoot::IsCurrentPage("title"));
  // Here the answer leads straight to the menu, with no box to confirm it.
  Press("cover_nosignin");
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  EXPECT_EQ(SaveData.signin_mode, kSignInDeclined);
}

}  // namespace
}  // namespace lumenwick
