/*
 * Walks through the start page: choosing stage, mode and hero, starting a play, opening the
 * dialogs and answering the message box. Choices go from touches into SaveData and, once a play
 * starts, into UserData, and the tests read both ends. Most of the trouble lies in timing, so
 * several tests act before the page has settled or while a finger is still down. The last tests
 * send the store's notices through the same message box that other messages use.
 */
#include "app/resource_mgr.h"
#include "app/util.h"
#include "data/chr_skin_table.h"
#include "progress/user_data.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/menu_fixture.h"
#include "world/obj.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StartPageTest = MenuFixture;

TEST_F(StartPageTest, ArrowsStayWithinTheUnlockedStages) {
  struct Case {
    int unlocked;
    int from;
    const char* arrow;
    const char* to;
  };
  // Stages are counted through all loops, ten to a loop, so 23 is loop 2, stage 3 and reads "3-4".
  // Steps are clamped to 0 and the unlocked stage: from 16 the next loop would be 26 and ends at
  // 23, and from 6 the previous one would be -4 and ends at 0.
  for (const auto& [unlocked, from, arrow, to] : std::initializer_list<Case>{
           {0, 0, "nextstage", "1"},
           {0, 0, "prevstage", "1"},
           {4, 3, "nextstage", "5"},
           {23, 9, "nextstage", "2-1"},
           {23, 10, "prevstage", "10"},
           {23, 23, "nextstage", "3-4"},
           {23, 6, "nextloop", "2-7"},
           {23, 16, "nextloop", "3-4"},
           {23, 20, "nextloop", "3-4"},
           {23, 16, "prevloop", "7"},
           {23, 6, "prevloop", "1"},
           {12, 58, "prevstage", "2-2"},  // a stored choice beyond the progress
       }) {
    // The stored 58 becomes loop 5, stage 8. With 12 unlocked the page has to clamp it to 12 on
    // entry, so that one step back gives 11, shown as "2-2".
    SaveData.unlocked_stage = unlocked;
    SaveData.latest_loop = from / kStageCount;
    SaveData.latest_stage = from % kStageCount;
    Enter();
    // The loop arrows appear once a second loop has been reached, that is from 10 unlocked stages.
    EXPECT_EQ(FindOnScreen("nextloop") != nullptr, unlocked >= kStageCount);
    Press(arrow);
    EXPECT_TRUE(Shows(std::string("STAGE\n") + to)) << arrow << " from " << from;
  }
}

TEST_F(StartPageTest, ShowsTheRecordsOfTheChosenStageAndMode) {
  SaveData.unlocked_stage = 1;
  // More than 32 bits can hold, so a narrowing on the way to the label would show.
  SaveData.highscore[RecordId(1, 2)] = 5'000'000'000;
  SaveData.hightime[RecordId(1, 2)] = 41.5f;
  Enter();
  Swipe("stages", {-300, 0});
  // Hard asks first. After a no the mode is unchanged, and its empty records show as 0 and dashes.
  Press("Hard");
  Press("msg_no");
  EXPECT_TRUE(Shows("0") && Shows("---.-- sec"));
  Press("Hard");
  Press("msg_yes");
  EXPECT_TRUE(Shows("5,000,000,000") && Shows("41.50 sec"));
}

TEST_F(StartPageTest, StartsTheChosenPlayAndRemembersItOverARestart) {
  SaveData.unlocked_stage = 12;
  UnlockHeroes(3);
  Enter();
  // From stage 0 this goes to 10 and then 11, which is loop 1, stage 1 and still within the 12
  // unlocked.
  for (const char* name : {"nextloop", "nextstage", "Normal", "1", "2", "menu_bossattack"})
    Press(name);
  const auto choice = [] {
    return std::array{UserData.loop, UserData.stage, UserData.stagemode, UserData.chrid};
  };
  EXPECT_TRUE(SystemRoot::IsCurrentPage("game"));
  EXPECT_THAT(choice(), ElementsAre(1, 1, 1, 2));
  EXPECT_TRUE(UserData.bossattack && UserData.xpbonus);

  // The new game keeps the profile folder, so the choice has to come back from what was saved.
  Boot();
  Enter();
  // Two taps and the back key with no wait between them: the start must be taken once, and the
  // back key must neither cancel it nor open the box.
  Tap("menu_start");
  Tap("menu_start");
  Back();
  EXPECT_TRUE(SystemRoot::IsCurrentPage("game"));
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
  EXPECT_THAT(choice(), ElementsAre(1, 1, 1, 2));
  EXPECT_FALSE(UserData.bossattack);
  EXPECT_EQ(game->TimesPlayed("start"), 1);
}

TEST_F(StartPageTest, ASwipeThatEndsAfterTheStartLeavesThePlayItsSkin) {
  UnlockHeroes(2);
  Enter();
  // The first finger stays down after the pull, and the second starts the play. The release then
  // ends a swipe that could still change the hero, which would leave the play with one hero and
  // another's skin.
  Pull("heroes", {-160, 0});
  game->Tap(PlaceOf("menu_bossattack"), 1);
  Up({});
  Wait(kSettleTime);
  ASSERT_TRUE(SystemRoot::IsCurrentPage("game"));
  EXPECT_EQ(UserData.chrskintabledata->_chrid, UserData.chrid);
}

TEST_F(StartPageTest, TheHeroFiresFromItsPlaceOnTheCarouselButNotUnderADialog) {
  UnlockHeroes(2);
  Enter();
  Pull("heroes", {-70, 0});
  // Checked in the middle of the pull, as the firing position has to follow the carousel and not
  // just its resting places.
  EXPECT_EQ(Obj::_playerpos(), PlaceOf("0"));
  Up({});
  const int shots = game->TimesPlayed("shot");
  Wait(kSettleTime);
  EXPECT_GT(game->TimesPlayed("shot"), shots);

  Press("1");
  EXPECT_EQ(Obj::_playerpos(), (Vec2{0, -130}));
  // Counted after the page has settled. The dialog must add no flame, and closing it must start
  // exactly one.
  const int flames = game->TimesPlayed("flame");
  Press("menu_quest");
  EXPECT_EQ(game->TimesPlayed("flame"), flames);
  Back();
  EXPECT_EQ(game->TimesPlayed("flame"), flames + 1);
}

TEST_F(StartPageTest, AsksForAReviewOnceAndOnlyAfterAPlay) {
  SaveData.total_played = 10;
  // Ten plays are already on record, yet this first visit must not ask; a play has to come before
  // the question.
  Enter();
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
  Press("menu_start");
  Enter();
  Press("msg_yes");
  EXPECT_THAT(game->device.openedUrls, ElementsAre(Util::gameLink));
  Enter();
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
}

TEST_F(StartPageTest, LeavesTheGameOnlyOnYes) {
  Enter();
  Press("promotion");
  Back();
  // Opening the promotion is enough to clear its badge, even when it is left without a yes.
  EXPECT_FALSE(HasBadge("promotion"));
  Press("promotion");
  Press("msg_yes");
  EXPECT_THAT(game->device.openedUrls, ElementsAre(build::kPromotedLink));

  // The first press opens the question and the second closes it, which must not count as a yes.
  // The third opens it again.
  Back();
  Back();
  EXPECT_FALSE(game->device.quit);
  Back();
  Press("msg_yes");
  EXPECT_TRUE(game->device.quit);
}

TEST_F(StartPageTest, EveryDialogOpensFitsItsTextsAndClosesInEveryLanguage) {
  // Very large values make the labels about as wide as they can get, so a text that fits here also
  // fits with ordinary progress.
  SaveData.unlocked_stage = 999;
  SaveData.gold = SaveData.total_xp = 2'000'000'000;
  SaveData.highscore[0] = 888'888'888'888;
  SaveData.hightime[0] = 888.88f;
  UnlockHeroes(kChrCount);
  for (const char* language : {"en", "ko", "ja"}) {
    Boot(language);
    Wait(1);
    EXPECT_THAT(Misfits(), IsEmpty());
    Enter();
    for (const std::string ui :
         {"quest", "chrskin", "itemskin", "bulletskin", "leaderboard", "achievements", "option"}) {
      Press("menu_" + ui);
      EXPECT_TRUE(SystemRoot::IsShown(ui)) << ui;
      EXPECT_THAT(Misfits(), IsEmpty());
      Back();
      // A dialog that closed without giving back its pause would leave the game standing still, so
      // both are checked.
      EXPECT_FALSE(SystemRoot::IsShown(ui) || IsPaused()) << ui;
    }
    for (const auto& [id, skin] : ChrSkinTable.rows()) {
      // The assignment inside the call turns the page to the skin's hero while the skin is saved
      // for that hero. The stage changes with the row too, so that various stage texts are
      // measured along with the skins.
      SaveData.SetChrSkin(page().cur_chrid = skin._chrid, id);
      page().cur_stageid = id % kStageCount + skin._chrid;
      page().UpdateUI();
      EXPECT_THAT(Misfits(), IsEmpty());
    }
  }
}

// What the store has to tell, over the start page.
TEST_F(StartPageTest, EveryNoticeOfTheStoreFitsInEveryLanguage) {
  using enum KeyValueStore::eTrouble;
  for (const char* language : {"en", "ko", "ja"}) {
    Boot(language);
    Enter();
    for (const KeyValueStore::eTrouble trouble :
         {Damaged, Unwritable, InUse, Unreadable, Deferred, NotTakenIn}) {
      // The notice is not shown by the call itself but by the frames after it, hence the wait.
      Engine::store().Report(trouble);
      Wait(kSettleTime);
      ASSERT_TRUE(SystemRoot::IsShown("msg")) << language;
      EXPECT_THAT(Misfits(), IsEmpty()) << language;
      Press("msg_ok");
      EXPECT_FALSE(SystemRoot::IsShown("msg")) << language;
    }
  }
}

// A later message takes the box, as it may, but the notice comes back until OK has been pressed.
TEST_F(StartPageTest, ANoticeOfTheStoreComesBackUntilItIsAnswered) {
  // Looks for the text and not for the box, since other messages appear in the same box.
  const auto notice = [] { return Shows(ResourceMgr.LocalText("storeunwritable")); };
  Enter();
  Engine::store().Report(KeyValueStore::eTrouble::Unwritable);
  Wait(kSettleTime);
  ASSERT_TRUE(notice());

  Util::ShowMsgDlg(ResourceMgr.LocalText("signinfailed"));
  Wait(kSettleTime);
  EXPECT_TRUE(Shows(ResourceMgr.LocalText("signinfailed")) && !notice());
  Press("msg_ok");
  EXPECT_TRUE(notice());

  bool yes = false;
  UIDlgMsg::Show("", "Sign in?", [&yes] { yes = true; });
  Wait(kSettleTime);
  // The yes belongs to the other question: it runs that callback but does not answer the notice
  // waiting behind it.
  Press("msg_yes");
  EXPECT_TRUE(yes);
  EXPECT_TRUE(notice());

  SystemRoot::HideAllUI();  // as a change of page does
  Wait(kSettleTime);
  EXPECT_TRUE(notice()) << "closing the box is no answer";

  Press("msg_ok");
  // Gives the notice time to return, as it did after the earlier closings.
  Wait(kSettleTime);
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
}

}  // namespace
}  // namespace lumenwick
