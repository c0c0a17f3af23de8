/*
 * Claims quest rewards on the menu and checks the bonus, the heroes and the badge that follow. The
 * progress is written into the save data first, then the dialog is opened, since it shows the
 * steps that are reached by then. A press on a claim opens the reward, which Back or its own
 * button closes before the next claim.
 */
#include "ui/menu_fixture.h"

namespace lumenwick {
namespace {

class QuestDialogTest : public MenuFixture {
 protected:
  void Open() {
    Enter();
    Press("menu_quest");
  }
};

TEST_F(QuestDialogTest, EachReachedStepIsClaimedOnce) {
  // Reaches the step of 6 and the one after it, but not the third at 400, so two claims of 10
  // percent are to be had.
  SaveData.total_played = 50;
  Open();
  EXPECT_TRUE(HasBadge("menu_quest") && Shows("6 / 6"));

  // Two fingers on the one button, and a third tap at once.
  const Vec2 claim = PlaceOf("claim_total_played");
  Down(claim, 0);
  Down(claim, 1);
  Up(claim, 0);
  Up(claim, 1);
  // Whatever the three touches do, one claim may come of them: the bonus is 10 and not 20 or 30.
  game->Tap(claim);
  Wait(kSettleTime);
  EXPECT_TRUE(Shows("+0% ▶ +10%"));
  Back();
  EXPECT_EQ(Quest.expbonus(), 10);

  Press("claim_total_played");
  EXPECT_TRUE(Shows("+10% ▶ +20%"));
  Press("reward_close");
  Press("claim_total_played");
  EXPECT_FALSE(SystemRoot::IsShown("questreward"));
  EXPECT_EQ(Quest.expbonus(), 20);
  EXPECT_TRUE(Shows("50 / 400"));
  EXPECT_FALSE(HasBadge("menu_quest"));
  Back();
  EXPECT_FALSE(IsPaused());
}

TEST_F(QuestDialogTest, TheFirstQuestBringsTheHeroesInTurn) {
  SaveData.unlocked_stage = 30;
  Open();
  EXPECT_FALSE(FindOnScreen("1") || FindOnScreen("chrlv1"));
  // The goal "2-10" is the 20th stage and "3-10" the 30th, so 30 unlocked stages reach all five.
  for (const auto& [goal, hero] : {std::pair{"1", "Wizard"},
                                   {"5", "Archer"},
                                   {"10", "Sorcerer"},
                                   {"2-10", "Warrior"},
                                   {"3-10", "Ninja"}}) {
    EXPECT_TRUE(Shows(std::string("Clear Stage ") + goal)) << goal;
    EXPECT_FALSE(Shows(hero));
    Press("claim_unlocked_stage");
    EXPECT_TRUE(Shows(hero));
    Back();
  }
  Press("claim_unlocked_stage");
  EXPECT_TRUE(Shows("Completed!"));
  Back();
  Press("menu_quest");
  EXPECT_TRUE(FindOnScreen("5") && FindOnScreen("chrlv5"));
}

TEST_F(QuestDialogTest, AClaimOutlastsARestartDuringItsReward) {
  // Levels are stored from 0, so 23 is shown as 24.
  SaveData.chrlv[0] = 23;
  Open();
  Swipe("total_kill", {0, 400});
  Press("claim_chrlv0");
  EXPECT_TRUE(Shows("+0% ▶ +3%"));

  // The reward is still open when the game starts anew. The claim must have been stored by the
  // press and not by the closing.
  Boot();
  Open();
  EXPECT_TRUE(Shows("BONUS +3%") && Shows("24 / 25"));
}

TEST_F(QuestDialogTest, TheTestPanelIsOnlyInADevelopmentRun) {
  Open();
  EXPECT_FALSE(FindOnScreen("All heroes"));
  game->device.development = true;
  Open();
  Press("All heroes");
  Press("claim_unlocked_stage");
  Back();
  EXPECT_EQ(Quest.unlocked_chr(), 2);
  Press("Reset");
  EXPECT_EQ(Quest.unlocked_chr(), 1);
  EXPECT_EQ(SaveData.unlocked_stage, 10);
}

}  // namespace
}  // namespace lumenwick
