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
  Press("cover_nosignin");
  Press("msg_yes");
  EXPECT_TRUE(FindOnScreen("signin"));

  Boot();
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

TEST_F(LoadingTest, TheUnlockedHeroesKeepCrossingTheScreen) {
  SaveData.signin_mode = kSignInDeclined;
  UnlockHeroes(2);
  Boot();
  Wait(2);
  ChrSprObj& first = *FindOnScreen("loading")->Find<ChrSprObj>();
  const auto& walkers = first.parent()->children();
  EXPECT_EQ(std::ranges::count_if(walkers, &Node::IsActive), 2);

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
  Press("cover_nosignin");
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  EXPECT_EQ(SaveData.signin_mode, kSignInDeclined);
}

}  // namespace
}  // namespace lumenwick
