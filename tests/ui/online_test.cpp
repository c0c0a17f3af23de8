/*
 * Checks leaderboards, achievements, sharing and the notices about the services against a real
 * services file in the test's folder. Rivals are written straight into that file, the player's
 * results go through the game's own calls, and both are read back from the rows of the dialog.
 * Answers arrive some frames after a request, hence the waits after signing in and opening.
 * Several tests boot again with the same folder, so what one boot stored is there for the next.
 */
#include <fstream>

#include "app/resource_mgr.h"
#include "engine/backend/assets.h"
#include "platform/png_file.h"
#include "platform/services_file.h"
#include "progress/user_data.h"
#include "services/achievements.h"
#include "ui/online/dlg_leaderboard.h"
#include "ui/ui_fixture.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::IsEmpty;

class OnlineTest : public UiFixture {
 protected:
  OnlineTest() { SignIn(); }

  void SignIn() {
    GPGSUtil::Init();
    GPGSUtil::SignIn();
    Step(3);
  }

  // "rival1" has a million, "rival2" two, and so on.
  void AddRivals(int count, const std::string& id) {
    for (int i = 1; i <= count; ++i) {
      ServicesFile rival(folder / "services.db", Format("rival{0}", i), {});
      rival.AddPlayer();
      // The product is an int, so the count has to stay at 2,147 or below. The tests use 24 at
      // most.
      rival.KeepIfBest({id}, i * 1'000'000);
    }
  }

  void Open(int stage, int mode, bool bosstime) {
    GPGSUtil::ShowLeaderboard(stage, mode, bosstime);
    Wait(1);
  }

  static UIDlgLeaderboard& dialog() { return *UIDlgLeaderboard::instance; }

  static std::string Read(const UIRankItem* row) {
    // A row that is not awake may still hold an older text, so its labels are not read.
    if (!row->IsAwake()) return "hidden";
    // A marked row reads like "25 Tester 900 (red)". Half-transparent red behind it is the sign
    // for the player's own row.
    return Format("{0} {1} {2}{3}", row->_rank->text(), row->_name->text(), row->_score->text(),
                  row->_back->color == Color{1, 0, 0, 0.5f} ? " (red)" : "");
  }
};

TEST_F(OnlineTest, ThePlayerIsMarkedInTheTopTenOrAddedBelowIt) {
  AddRivals(24, GPGSUtil::lbid(0, 0));
  GPGSUtil::PostScore(900, 0, 0);
  Open(0, 0, false);
  // 24 rivals fill the ten rows, so the player, 25th with 900, gets the extra row below them. That
  // row makes the frame 830 high instead of 760.
  EXPECT_EQ(Read(dialog().rankitems[0]), "1 rival24 24,000,000");
  EXPECT_EQ(Read(dialog()._userrankitem), "25 Tester 900 (red)");
  EXPECT_EQ(dialog()._frame.size.y, 830);

  Tap("icon_trophy");
  Wait(1);
  EXPECT_TRUE(Shows("rival1")) << "the service's own screen goes on";
  // The first back key leaves the service's screen and the second closes the leaderboard, with a
  // wait between them for the key's lock.
  BackKey();
  Wait(1);
  BackKey();

  // Lies between rival18 and rival19. Rivals 19 to 24 are ahead, which makes rank 7 and index 6,
  // so the extra row goes away.
  GPGSUtil::PostScore(18'500'000, 0, 0);
  Open(0, 0, false);
  EXPECT_EQ(Read(dialog().rankitems[6]), "7 Tester 18,500,000 (red)");
  EXPECT_EQ(Read(dialog()._userrankitem), "hidden");
  EXPECT_EQ(dialog()._frame.size.y, 760);
}

TEST_F(OnlineTest, ArrowsAndTabsChooseTheBoard) {
  GPGSUtil::PostTime(12.345f, 9, 2);
  Open(0, 0, false);
  EXPECT_TRUE(Shows("Stage 1 Easy"));
  EXPECT_EQ(Read(dialog().rankitems[0]), "hidden");
  EXPECT_FALSE(dialog()._loading->_spinner.IsActive());

  // Left from stage 1 wraps round to stage 10. The taps follow one another without waiting for an
  // answer, so the last choice has to win. The posted 12.345 seconds are shown cut to two
  // decimals, as 12.34.
  for (const char* button : {"icon_left", "Hard", "boardtime"}) Tap(button);
  EXPECT_TRUE(Shows("Stage 10 Hard"));
  Wait(1);
  EXPECT_EQ(Read(dialog().rankitems[0]), "1 Tester 12.34sec (red)");
  Tap("icon_right");
  EXPECT_TRUE(Shows("Stage 1 Hard"));
}

TEST_F(OnlineTest, AnAnswerThatANewerRequestHasOvertakenIsDropped) {
  AddRivals(1, GPGSUtil::lbid(0, 0));
  // The frame in which an answer lands is not known here, so lengths from 28 to 34 frames are
  // tried around it. Whether the first answer is already in the row or still on its way, the row
  // must not change after the next stage is asked for, and the spinner must go on.
  for (int frames = 28; frames < 35; ++frames) {
    GPGSUtil::ShowLeaderboard(0, 0, false);
    Step(frames);
    const std::string before = Read(dialog().rankitems[0]);
    dialog().OnClickNextStage();
    Step(5);
    EXPECT_EQ(Read(dialog().rankitems[0]), before) << frames;
    EXPECT_TRUE(dialog()._loading->_spinner.IsActive()) << frames;
  }
}

TEST_F(OnlineTest, AchievementsShowTheirStateOrWhyTheyCannot) {
  // Hides the dialog first, so that the list is asked for afresh and shows the present state.
  const auto reopen = [&] {
    SystemRoot::HideUI("achievements");
    GPGSUtil::ShowAchievements();
    Step(2);
  };
  GPGSUtil::CompleteAchievement(AchievementId("hardclear"));
  reopen();
  EXPECT_TRUE(Shows("1 / 20"));
  EXPECT_EQ(SystemRoot::instance->Find("earned")->parent()->name, "hardclear");

  {
    Database intruder(folder / "services.db");
    // The exclusive transaction of a second connection keeps the service from its file, which must
    // be told as unreachable. The block ends the intruder before the sign-out is tried.
    intruder.Run("BEGIN EXCLUSIVE");
    reopen();
    EXPECT_TRUE(Shows(ResourceMgr.LocalText("servicesunreachable")));
  }
  GPGSUtil::SignOut();
  reopen();
  EXPECT_TRUE(Shows(ResourceMgr.LocalText("servicessignedout")));
}

TEST_F(OnlineTest, TwoPlayersClearsReachTheBoardAndTheirOwnAchievements) {
  // What a player brings to the play, and the count of achievements that the menu shows
  // afterwards.
  struct Clear {
    const char* player;
    int score;
    float damage;
    const char* earned;
  };
  // Both players share one services file. The quote and dashes in the second name must reach the
  // board as plain text. He also takes 1 damage, and so earns one achievement fewer.
  for (const auto& [player, score, damage, earned] :
       {Clear{"ann", 7000, 0, "3 / 20"}, {"bob'; --", 9000, 1, "2 / 20"}}) {
    BootWith({.services = folder / "services.db", .player = player});
    Wait(1);
    Press("cover_signin");
    game->StartPlay({.stage = 1, .mode = 1, .emptyStage = true});
    UserData.score = score;
    UIPageGame::instance->_playerobj._curhp -= damage;
    UIPageGame::ClearStage();
    ASSERT_TRUE(game->StepUntil([] { return FindOnScreen("icon_trophy"); }));
    Wait(kSettleTime);
    Press("result_continue");
    Press("menu_achievements");
    EXPECT_TRUE(Shows(earned)) << player;
    EXPECT_TRUE(FindOnScreen("stage1clear")->Find("earned"));
    EXPECT_TRUE(FindOnScreen("normalclear")->Find("earned"));
    Back();
  }
  Press("menu_leaderboard");
  // The arrows wrap round, so one press per stage is enough to come past every board of this mode.
  for (int tries = 0; tries < kStageCount && !Shows("Stage 2 Normal"); ++tries) Press("icon_left");
  // The last boot was for this player, so his row is the red one although both played on this
  // device.
  EXPECT_EQ(Read(dialog().rankitems[0]), "1 bob'; -- 9,000 (red)");
  EXPECT_EQ(Read(dialog().rankitems[1]), "2 ann 7,000");
  EXPECT_EQ(Read(dialog().rankitems[2]), "hidden");
}

TEST_F(OnlineTest, ThePauseSharesTheFieldWithoutItselfOrTheRoomBelow) {
  BootWith({.screen = {320, 600}, .pictures = true});
  game->StartPlay({.emptyStage = true});
  Wait(kSettleTime);
  Back();
  Press("share");
  ASSERT_EQ(game->shareSheet.posts.size(), 1);
  const std::filesystem::path& file = game->shareSheet.posts[0].picture;
  // The screen is 320 by 600 and the shared picture 320 by 480, so the 120 rows below the field
  // are left out.
  const Bitmap shared =
      LoadPixels(Assets(file.parent_path()), Texture{file.filename(), {320, 480}});

  // Down to the hero, whose hit mark goes on blinking in a pause.
  const auto isOnScreen = [&shared] {
    // Compares the first 240 of the 480 rows. Both pictures are 320 wide, so their rows line up
    // without any offset.
    const auto upperHalf = std::span(shared.rgba).first(shared.rgba.size() / 2);
    return std::equal(upperHalf.begin(), upperHalf.end(), Engine::Capture().rgba.begin());
  };
  EXPECT_FALSE(isOnScreen());
  // With the pause made transparent, the screen shows what the shared picture must hold.
  FindOnScreen("pause")->alpha = 0;
  EXPECT_TRUE(isOnScreen());
}

// Their achievements begin again, and the player hears why, over the start page.
TEST_F(OnlineTest, AFileSetAsideIsToldInEveryLanguage) {
  // The number goes on across the languages, because the files set aside earlier stay: damaged-1,
  // damaged-2, damaged-3.
  for (int number = 1; const char* language : {"en", "ko", "ja"}) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the boot reads it.
    std::ofstream(folder / "services.db") << "not a database, though as long as the header of one";
    Boot(language);
    Wait(4);
    ASSERT_TRUE(SystemRoot::IsCurrentPage("start")) << language;
    EXPECT_TRUE(Shows(ResourceMgr.LocalText("servicesdamaged"))) << language;
    EXPECT_THAT(Misfits(), IsEmpty()) << language;
    EXPECT_TRUE(std::filesystem::exists(folder / Format("services.db.damaged-{0}", number++)));
    Press("msg_ok");
    EXPECT_FALSE(SystemRoot::IsShown("msg")) << language;
  }
  Boot();
  Wait(4);
  EXPECT_FALSE(SystemRoot::IsShown("msg")) << "a fresh file is told of no more";
}

TEST_F(OnlineTest, EveryTextFitsInEveryLanguage) {
  GPGSUtil::PostScore(888'888'888'888, 9, 1);
  for (const char* language : {"en", "ko", "ja"}) {
    Boot(language);
    SignIn();
    Open(9, 1, false);
    // The service's own screen and the achievements are opened over the leaderboard, so that one
    // look at the misfits covers them together.
    dialog().OnClickGPGS();
    GPGSUtil::ShowAchievements();
    Step(3);
    EXPECT_THAT(Misfits(), IsEmpty());
    for (const std::string_view name : kAchievements) {
      // The name "hardclear" gives the keys "ach_hardclear" and "ach_hardclear_about". An empty
      // text counts as missing.
      for (const char* key : {"ach_{0}", "ach_{0}_about"}) {
        EXPECT_NE(ResourceMgr.LocalText(Format(key, name)), "") << name;
      }
    }
  }
}

}  // namespace
}  // namespace lumenwick
