/*
 * Signs in and out, earns achievements and posts scores against a services file in a scratch
 * folder. Replies arrive only as frames are stepped, so each check steps first and then looks at
 * the screens, the saved sign-in mode or the service's own records. TakeEarned and Best ask the
 * service itself, not the game, for what it has stored.
 */
#include "app/ui_fade.h"
#include "platform/database.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "services/achievements.h"
#include "services/services_fixture.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class GPGSUtilTest : public ServicesFixture {
 protected:
  // The short names of those that the service has completed since the last call.
  std::vector<std::string_view> TakeEarned() {
    std::vector<std::string_view> earned;
    // The callback writes to a local by reference, so the Step below must bring the reply before
    // this returns. The service lists achievements in the order of kAchievements, and the index
    // gives the name.
    services.LoadAchievements([&](const std::vector<GameServices::Achievement>& list) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].completed) earned.push_back(kAchievements.at(i));
      }
    });
    Step();
    // Forgetting them in the file lets the next call report only what is earned from here on,
    // including the same ones again.
    Database(folder / kServicesFile).Run("DELETE FROM achievement");
    return earned;
  }

  std::int64_t Best(const std::string& board) {
    GameServices::Standings standings;
    services.LoadScores(board, 1, [&](auto given) { standings = std::move(given); });
    Step();
    // Throws, and so fails the test, if the board holds no score of the player's own.
    return standings.own.value().value;
  }
};

TEST_F(GPGSUtilTest, SignsInBehindTheShadeAndCallsOnlyTheLatestCallback) {
  std::string called;
  GPGSUtil::SignIn([&] { called += "first"; });
  GPGSUtil::SignIn([&] { called += "second"; });
  EXPECT_TRUE(UIFade::instance->IsActive());
  Step(kAWhile);
  EXPECT_FALSE(UIFade::instance->IsActive());
  EXPECT_EQ(SaveData.signin_mode, 1);

  GPGSUtil::SignIn([&] { called += "third"; });
  Step(kAWhile);
  // The third call came when already signed in, and its callback is not run.
  EXPECT_EQ(called, "second");

  GPGSUtil::SignOut();
  EXPECT_FALSE(GPGSUtil::IsSignedIn());
  EXPECT_EQ(SaveData.signin_mode, 3);
  EXPECT_THAT(screens.Take(), ElementsAre("sign-in button"));
}

TEST_F(GPGSUtilTest, AFileOutOfReachFailsTheSignInAndIsLeftAlone) {
  SaveData.signin_mode = 1;
  const auto expectFailure = [&](const char* why) {
    GPGSUtil::SignIn([&] { ADD_FAILURE() << why; });
    Step(kAWhile);
    EXPECT_THAT(screens.Take(), ElementsAre("signinfailed")) << why;
    EXPECT_FALSE(UIFade::instance->IsActive()) << why;
    // A failed attempt must leave the remembered mode at 1, as it was before.
    EXPECT_EQ(SaveData.signin_mode, 1) << why;
  };
  folder.Write("shared", "a file in the folder's place");
  expectFailure("cannot be opened");

  std::filesystem::remove(folder / "shared");
  {
    Database intruder(folder / kServicesFile);
    intruder.Run("BEGIN EXCLUSIVE");
    expectFailure("locked");
  }

  // A file that is not ours is no obstacle: it is kept aside, and the sign-in goes to a fresh one.
  std::filesystem::remove(folder / kServicesFile);
  folder.Write(kServicesFile, "something else altogether");
  GPGSUtil::SignIn();
  Step(kAWhile);
  EXPECT_TRUE(GPGSUtil::IsSignedIn());
  EXPECT_EQ(folder.Read(std::string(kServicesFile) + ".damaged-1"), "something else altogether");
}

TEST_F(GPGSUtilTest, AFailureDuringAPageChangeIsToldAfterIt) {
  folder.Write("shared", "a file in the folder's place");
  GPGSUtil::SignIn();
  SystemRoot::GoStartPage();
  Step(kAWhile);
  // The shade is now up for the page change, so the failure has to wait until it lifts.
  EXPECT_TRUE(UIFade::instance->IsActive());
  EXPECT_THAT(screens.Take(), IsEmpty());
  Step(60);
  EXPECT_THAT(screens.Take(), ElementsAre("signinfailed"));
}

TEST_F(GPGSUtilTest, ProgressEarnsItsAchievementsOnceSignedIn) {
  SaveData.chrlv[0] = 8;
  SaveData.chrlv[5] = 19;
  GPGSUtil::CheckAchievements();
  SignIn();
  // What was reached while signed out was not kept for later; it takes another check once signed
  // in.
  EXPECT_THAT(TakeEarned(), IsEmpty());

  SaveData.unlocked_stage = 99;
  Quest.list()[0].Complete();
  Quest.UpdateAll();
  GPGSUtil::CheckAchievements();
  // The stored 19 earns both level10 and level20. The 8 falls short of level10, as the check after
  // chrlv[5] is cleared shows.
  EXPECT_THAT(TakeEarned(), UnorderedElementsAre("level10", "level20", "unlockwizard"));

  SaveData.chrlv[5] = 0;
  GPGSUtil::CheckAchievements();
  EXPECT_THAT(TakeEarned(), ElementsAre("unlockwizard"));
}

TEST_F(GPGSUtilTest, AClearEarnsItsAchievements) {
  PlayerObj& player = SystemRoot::instance->_pageroot.Add<UIPageGame>()._playerobj;
  SignIn();
  player._hpmax = player._curhp = 100;
  GPGSUtil::CheckStageAchievements(3, 1);
  // Full health earns untouchable; below, 99.99 of 100 is already too little. A later stage also
  // earns the clears of the earlier ones, so 13 brings stage1clear and stage5clear along with
  // stage10clear.
  EXPECT_THAT(TakeEarned(), ElementsAre("stage1clear", "normalclear", "untouchable"));

  player._curhp = 99.99f;
  GPGSUtil::CheckStageAchievements(13, 0);
  EXPECT_THAT(TakeEarned(), ElementsAre("stage1clear", "stage5clear", "stage10clear", "easyclear"));
  GPGSUtil::CheckStageAchievements(29, 2);
  EXPECT_THAT(TakeEarned(), ElementsAre("stage1clear", "stage5clear", "stage10clear",
                                        "2ndloopclear", "3rdloopclear", "hardclear"));
}

TEST_F(GPGSUtilTest, PostsAreConfirmedOnlyWhenSignedIn) {
  SignIn();
  // The best value is posted second, so neither the first nor the last post can win by its place.
  // Times count in hundredths, cut and not rounded, and the lowest wins: 2.509 becomes 250. The
  // scores go beyond 32 bits.
  for (const float seconds : {3.0f, 2.509f, 4.0f}) GPGSUtil::PostTime(seconds, 9, 2);
  for (const int billions : {3, 5, 4}) GPGSUtil::PostScore(billions * 1'000'000'000LL, 9, 2);
  // No frame has run since the posts, so none is confirmed yet.
  EXPECT_FALSE(GPGSUtil::lbposted);
  EXPECT_EQ(Best(GPGSUtil::lbid2(9, 2)), 250);
  EXPECT_EQ(Best(GPGSUtil::lbid(9, 2)), 5'000'000'000);
  EXPECT_TRUE(GPGSUtil::lbposted);

  services.SignOut();
  GPGSUtil::PostScore(1, 0, 0);
  Step(kAWhile);
  // The flag was true above, so a post made while signed out must not leave the old confirmation
  // standing.
  EXPECT_FALSE(GPGSUtil::lbposted);
  EXPECT_THAT(screens.Take(), IsEmpty());
}

}  // namespace
}  // namespace lumenwick
