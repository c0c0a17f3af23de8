/*
 * Ends plays by a clear, a boss attack or a death, and checks what is granted, shown and stored.
 * The plays are started without enemies of their own stage and given small reward tables and fixed
 * counters, so the sums can be worked out by hand. The results are stored when the dialog appears,
 * while the numbers on it still count up, so tests compare the save data at once and the texts
 * after the buttons have come. The buttons mark the end of that count.
 */
#include "data/exp_table.h"
#include "data/reward_table.h"
#include "engine/backend/key_value_store.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/achievements.h"
#include "services/gpgs_util.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/exp_bar.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A clear is worth 400. Score, kills, combo and time follow, each as thresholds and experience.
constexpr std::string_view kRewards =
    ",400,1000,2000,3000,4000,100,200,300,400,10,20,30,40,50,100,150,200,"
    "100,200,300,400,10,20,30,40,60,50,40,30,11,22,33,44\n";

class ResultTest : public UiFixture {
 protected:
  // Every level takes 1,000, and one collected quest makes the bonus on experience 110 percent.
  void Play(PlayChoice choice = {}) {
    choice.emptyStage = true;
    game->StartPlay(choice);
    RewardTable = {};
    // The start of the play comes first, so that it cannot overwrite the tables and counters set
    // here. For stage 9 the text reads "id", then "9,400,1000,2000" and so on, and the emptied
    // table holds no other stage.
    RewardTable.Read(DataText::Of("reward", fmt::format("id\n{}{}", choice.stage, kRewards)));
    ExpTable.Read(DataText::Of("exp", "lv,exp\n0,1000\n1,1000"));
    SaveData.total_played = 6;
    // Marks the first step of this quest as collected. It has to be in the store before the
    // reload, which takes the bonus from there.
    Engine::store().Set("acv_total_played0", true);
    Quest.Reload();
    UserData.score = 4000;
    // One below the threshold of 40, so the kills earn the 150 of the step at 30. The combo of 99
    // just misses 100 and earns nothing, while the score meets its top threshold of 4000 exactly
    // and earns 400.
    UserData.kills = 39;
    UserData.maxcounter = 99;
    UserData.stagegold = 250;
    SaveData.gold = 1000;
  }

  void Clear(std::string_view dialog = "result") {
    UIPageGame::ClearStage();
    // A failed ASSERT in a helper leaves the helper and not the test, which then runs on.
    ASSERT_TRUE(game->StepUntil([dialog] { return SystemRoot::IsShown(dialog); }));
  }

  void AwaitButtons() {
    ASSERT_TRUE(game->StepUntil([] { return FindOnScreen("result_continue"); }));
  }

  // What a crash would leave for the next start to take in.
  std::uintmax_t LogSize() const { return std::filesystem::file_size(folder / "progress.db-wal"); }

  bool Reaches(std::string_view page) {
    return game->StepUntil([page] { return SystemRoot::IsCurrentPage(page); }, 2);
  }
};

TEST_F(ResultTest, StoresAllInItsFirstFrameAndCountsUpToTheSame) {
  Play({.loop = 1});
  Clear();
  constexpr int kBase = 400 + 100 + 400 + 150 + 0;  // clear, loop, S, A, D
  // 400 + 100 + 400 + 150 makes 1050, and with the bonus of 110 percent 2205. At 1,000 a level
  // that is two levels and 205 over, shown later as "Lv 3" and "next 795".
  constexpr int kGranted = kBase * 210 / 100;
  EXPECT_EQ(SaveData.total_xp, kGranted);
  EXPECT_EQ(SaveData.chrlv[0], 2);
  EXPECT_EQ(SaveData.chrexp[0], kGranted - 2000);
  EXPECT_EQ(SaveData.chrcleared[0], 1);
  EXPECT_EQ(SaveData.gold, 1500);
  // The dialog still shows the values from before the clear, though the save data has the new
  // ones.
  EXPECT_TRUE(Shows("1,000") && Shows("Lv 1"));
  // An empty log means that the database file itself holds the result already.
  EXPECT_EQ(LogSize(), 0);
  const auto stored = Engine::store().values();

  game->StepUntil([] {
    // The rest to the next level is looked at in each step of the count, as it must not fall below
    // zero where a level is passed.
    EXPECT_THAT(FindOnScreen("result")->Find<UIExpBar>()->nextexp.text(), Not(HasSubstr("-")));
    return FindOnScreen("result_continue");
  });
  // The "+500xp" is the clear and the loop together, "+1155xp" is 110 percent of 1050, and
  // "+2205xp" is the sum of both.
  for (const auto* text : {"4,000", "+400xp", "39", "+150xp", "99", "+500xp", "XP BONUS +110%",
                           "+1155xp", "+2205xp", "Lv 3", "next 795", "+500", "1,500"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
  EXPECT_EQ(game->TimesPlayed("levelup"), 2);
  // Counting up is for show: it must not store anything more.
  EXPECT_EQ(Engine::store().values(), stored);
}

TEST_F(ResultTest, NothingCutsTheCountShortOrGrantsItTwice) {
  Play();
  Clear();
  const int granted = SaveData.total_xp;
  while (!FindOnScreen("result_continue")) {
    ASSERT_TRUE(SystemRoot::IsShown("result") && !IsPaused());
    // Back, suspend and a second finger on the pause button are tried in each frame of the count,
    // and none may close the result or pause the game.
    game->Back();
    game->Suspend();
    game->Down({280, 408}, 1);  // the pause button
    game->Up({280, 408}, 1);
    Step();
  }
  Step();
  BackKey();
  Tap("result_continue");
  EXPECT_TRUE(Reaches("start"));
  EXPECT_EQ(SaveData.total_xp, granted);
  EXPECT_EQ(SaveData.chrcleared[0], 1);
}

TEST_F(ResultTest, MarksOnlyABetterScoreAndLeadsFromTheLastStageToTheEnding) {
  // A score of 4000 beats 3999 but not 4000, so an equal score is no new record.
  for (const int best : {3999, 4000}) {
    Play({.stage = 9});
    UserData.highscore = best;
    Clear();
    AwaitButtons();
    EXPECT_EQ(FindOnScreen("result_newrecord") != nullptr, best < 4000);
    Tap("result_continue");
    EXPECT_TRUE(Reaches("ending"));
  }
}

TEST_F(ResultTest, SharesThePlayAndOffersTheBoardOnceTheScoreIsOnIt) {
  for (const bool signedIn : {false, true}) {
    if (signedIn) GPGSUtil::SignIn();
    Play({.stage = 2, .loop = 1});
    Clear();
    AwaitButtons();
    Wait(0.5f);
    Tap("share");
    // The posts add up over both passes: one after the first, two after the second. Stage 2 in
    // loop 1 is told as "2-3", as both are counted from 0.
    ASSERT_EQ(game->shareSheet.posts.size(), 1 + signedIn);
    EXPECT_THAT(game->shareSheet.posts.back().message, AllOf(HasSubstr("2-3"), HasSubstr("4,000")));
    ASSERT_EQ(FindOnScreen("icon_trophy") != nullptr, signedIn);
  }
  Tap("icon_trophy");
  EXPECT_TRUE(SystemRoot::IsShown("leaderboard"));
  Wait(0.5f);
  BackKey();
  EXPECT_TRUE(SystemRoot::IsShown("result") && !SystemRoot::IsShown("leaderboard"));
}

TEST_F(ResultTest, ABossAttackEarnsAFifthAndItsTimeRankAndIsNoClear) {
  struct Case {
    float time;
    int rankxp;
    bool record;
  };
  for (const auto [time, rankxp, record] :
       {Case{60.01f, 0, true}, {30, 44, true}, {30, 44, false}, {30.01f, 33, false}}) {
    SCOPED_TRACE(time);
    Play({.stage = 9, .loop = 1, .bossAttack = true});
    SaveData.total_xp = 0;
    UserData.bosscleartime = time;
    Clear("bossresult");
    // 100 is a fifth of the 500 for clear and loop. With rank 44 that makes 144 * 210 / 100 = 302,
    // cut to a whole number.
    const int granted = (100 + rankxp) * 210 / 100;
    EXPECT_EQ(SaveData.total_xp, granted);
    AwaitButtons();
    EXPECT_TRUE(Shows(fmt::format("{}xp", granted)) && Shows(fmt::format("{:.2f}sec", time)));
    EXPECT_EQ(FindOnScreen("result_newrecord") != nullptr, record);
    Tap("result_continue");
    EXPECT_TRUE(Reaches("start"));
  }
  EXPECT_EQ(SaveData.chrcleared[0], 0);
}

TEST_F(ResultTest, LargeNumbersFitInEveryLanguageAndGoldDoesNotWrap) {
  for (const auto* language : {"en", "ko", "ja"}) {
    Boot(language);
    Play({.level = 998});
    UserData.score = 888'888'888'888;
    UserData.stagegold = 8'888'888;
    // Set after Play, which puts the gold at 1000. Five below the largest int, the gold of the
    // stage has to stop at 2,147,483,647.
    SaveData.gold = std::numeric_limits<int>::max() - 5;
    Clear();
    AwaitButtons();
    EXPECT_TRUE(Shows("2,147,483,647"));
    EXPECT_THAT(Misfits(), IsEmpty());
  }
}

class GameOverTest : public UiFixture {
 protected:
  void Die() {
    game->StartPlay({.stage = 3, .mode = 1, .chr = 2, .emptyStage = true});
    PlayerObj& player = UIPageGame::instance->_playerobj;
    // A place away from the middle, so that a test can tell that the grave stands where the hero
    // fell.
    player.SetPos({120, -300});
    player.Damaged(player._curhp, false);
    ASSERT_TRUE(game->StepUntil([] { return SystemRoot::IsShown("gameover"); }));
  }
};

TEST_F(GameOverTest, TheBackKeyLeadsToTheMenuOnceThePictureIsTaken) {
  Die();
  EXPECT_EQ(std::filesystem::file_size(folder / "progress.db-wal"), 0);  // for a crash to find
  EXPECT_EQ(FindOnScreen("rip")->position, (Vec2{120, -300}));
  EXPECT_FALSE(FindOnScreen("gameover_restart"));
  while (!FindOnScreen("share")) BackKey();
  // The back keys pressed until the share button came must have had no effect, or the page would
  // be changing by now.
  EXPECT_FALSE(SystemRoot::IsChangingPage());
  BackKey();
  Wait(1);
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
  EXPECT_EQ(SaveData.total_gameover, 1);
}

// For a pointer, what the back key does, and under the same lock.
TEST_F(GameOverTest, TheMenuButtonLeadsToTheMenuOnceTheKeyWould) {
  Die();
  ASSERT_TRUE(game->StepUntil([] { return FindOnScreen("gameover_menu"); }));
  ASSERT_TRUE(SystemRoot::IsEscapeLocked());
  // Under the lock the tap must be ignored, which the page still being "game" a second later
  // shows.
  Tap("gameover_menu");
  Wait(1);
  EXPECT_TRUE(SystemRoot::IsCurrentPage("game"));

  ASSERT_TRUE(FindOnScreen("share"));
  Tap("gameover_menu");
  Wait(1);
  EXPECT_TRUE(SystemRoot::IsCurrentPage("start"));
}

TEST_F(GameOverTest, RestartsTheSamePlayWithItsBonusEvenAtTheFirstChance) {
  Die();
  game->StepUntil([] { return FindOnScreen("gameover_restart"); });
  Tap("gameover_restart");
  Wait(0.3f);
  EXPECT_TRUE(UIPageGame::instance->IsPlaying() && UserData.xpbonus);
  // Mode 1 and stage 3 give 103, so the restart kept both.
  EXPECT_EQ(UserData.stagemodeindex(), 103);
  EXPECT_EQ(SystemRoot::timeScale, 1);
  BackKey();
  Wait(0.1f);
  EXPECT_TRUE(SystemRoot::IsShown("pause"));
}

TEST_F(GameOverTest, TheHundredthCompletesAnAchievement) {
  GPGSUtil::SignIn();
  // The first death makes 99, which is not enough, and the second makes 100.
  SaveData.total_gameover = 98;
  for (const bool expected : {false, true}) {
    Die();
    Step(2);
    std::optional<bool> completed;
    // The answer comes in a later frame and writes through the reference, so the variable has to
    // live until the steps below are done.
    GPGSUtil::client().LoadAchievements([&completed](const auto& achievements) {
      for (const auto& one : achievements) {
        if (one.id == AchievementId("blissfuldeath")) completed = one.completed;
      }
    });
    Step(2);
    EXPECT_EQ(completed.value_or(false), expected);
  }
}

}  // namespace
}  // namespace lumenwick
