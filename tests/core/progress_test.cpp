/*
 * Checks the rules of a player's progress: levels, gold, skins, best scores, quests, options and
 * the power gauge. The store outlives a Boot, so tests use it as the disk: they put raw values in,
 * boot or reload, and read what SaveData, UserData and Quest make of them. Indexes and options out
 * of range are held at their limits, and the score of a play is gone after a restart.
 */
#include <gmock/gmock.h>

#include "app/screens.h"
#include "app/sound_mgr.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "support/core_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

// The sample curve's levels take 100, 250 and then always 400.
class Progress : public CoreFixture {
 protected:
  Progress() {
    WriteData("chrskin", "id\n" + SkinRow("100") + SkinRow("101,,500") + SkinRow("201"));
    Boot();
  }

  static std::pair<int, int> Standing(int chrid) {
    return {SaveData.chrlv[chrid].Get(), SaveData.chrexp[chrid].Get()};
  }
};

TEST_F(Progress, ExperienceLevelsUpPastTheEndOfTheCurve) {
  // The last step starts from 249: 1 more completes the second level's 250, 1200 pay for three
  // levels of 400, and 7 remain, so the hero stands at level 5.
  const int steps[][3] = {{99, 0, 99}, {1, 1, 0}, {249, 1, 249}, {1 + 3 * 400 + 7, 5, 7}};
  for (const auto& [exp, level, left] : steps) {
    SaveData.AddExp(3, exp);
    EXPECT_EQ(Standing(3), std::pair(level, left));
  }
}

TEST_F(Progress, NothingWrapsAround) {
  SaveData.gold = INT32_MAX - 1;
  SaveData.gold += 5;
  ++SaveData.gold;
  EXPECT_EQ(SaveData.gold, INT32_MAX);

  SaveData.chrlv[0] = INT32_MAX;
  SaveData.chrexp[0] = INT32_MAX;
  SaveData.AddExp(0, INT32_MAX);
  // The sum is held at INT32_MAX before levels are paid, which leaves 47; the full sum would leave
  // 94.
  EXPECT_EQ(Standing(0), std::pair(Records::kLastLevel, INT32_MAX % 400));

  UserData.coincounter = 9'999;
  EXPECT_EQ(UserData.AddScore(1'000'000'000), 100'000'000'000);
}

TEST_F(Progress, WhatServesAsAnIndexIsReadWithinItsRange) {
  const auto indexesAfterStoring = [this](int value) {
    for (const char* key : {"latest_mode", "latest_stage", "latest_chr", "latest_loop",
                            "unlocked_stage", "opt_itemskin", "chrlv0"}) {
      store.Set(key, value);
    }
    Boot();
    return std::array<int, 7>{SaveData.latest_mode, SaveData.latest_stage,   SaveData.latest_chr,
                              SaveData.latest_loop, SaveData.unlocked_stage, UserData.itemskin,
                              SaveData.chrlv[0]};
  };
  EXPECT_THAT(indexesAfterStoring(INT32_MIN), testing::Each(0));
  EXPECT_THAT(indexesAfterStoring(INT32_MAX),
              ElementsAre(2, 9, 5, 9'999, 99'999, 6, Records::kLastLevel));
}

// A still finger moves the hero by nothing times the speed, which must not be infinite.
TEST_F(Progress, TheOptionsAreReadWithinTheirSliders) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::pair<float, float> kept[] = {
      {kInfinity, 4}, {-kInfinity, 0.5f}, {1e30f, 4}, {0, 0.5f}};
  for (const auto& [stored, speed] : kept) {
    store.Set("opt_movespeed", stored);
    store.Set("opt_doubletap", stored);
    UserData.LoadOptionData();
    EXPECT_EQ(UserData.movespeed, speed) << stored;
    EXPECT_GE(UserData.doubletap, 0.1f) << stored;
    EXPECT_LE(UserData.doubletap, 0.5f) << stored;
  }
}

TEST_F(Progress, OnlyAHerosOwnSkinsAreWornAndOnlyKnownOnesOwned) {
  // For hero 1, 201 exists but is another hero's, and 199 has a fitting number but no row in the
  // table, so both fall back to 100.
  for (const auto& [stored, worn] : {std::pair{101, 101}, {201, 100}, {199, 100}, {-1, 100}}) {
    SaveData.SetChrSkin(1, stored);
    EXPECT_EQ(SaveData.chrskin(1), worn);
  }
  EXPECT_TRUE(SaveData.ownedchrskin(100));
  EXPECT_FALSE(SaveData.ownedchrskin(101));
  for (const int id : {101, 199}) SaveData.SetOwnedChrSkin(id, true);
  EXPECT_TRUE(SaveData.ownedchrskin(101));
  EXPECT_FALSE(SaveData.ownedchrskin(199));
}

TEST_F(Progress, OldBestScoresAreTakenOverOnce) {
  // The fixture has booted already, so the store is emptied for the old records to be met as on a
  // first start.
  store.EraseAll();
  store.Set("highscore5", 1200);
  store.Set("highscore209", 10);
  SaveData.highscore[5] = 900;
  SaveData.highscore[209] = 20;
  Boot();
  // The first Boot took 1200 over 900 and kept 20 over 10. From then on even a higher old record
  // is ignored.
  store.Set("highscore5", 5000);
  Boot();
  EXPECT_EQ(store.Get<std::int64_t>("newhs5", 0), 1200);
  EXPECT_EQ(SaveData.highscore[209], 20);
}

TEST_F(Progress, OptionsAndCollectedStepsSurviveARestartAndThePlayDoesNot) {
  EXPECT_EQ(std::tuple(UserData.sound, UserData.movespeed, UserData.doubletap),
            std::tuple(true, 2, 0.2f));
  UserData.sound = false;
  UserData.movespeed = 1.5f;
  UserData.score = 10;
  UserData.SaveOptionData();
  for (const char* id : {"unlocked_stage", "total_played", "total_xp", "chrlv0", "chrlv5"}) {
    Quest.Data(id)->Complete();
  }

  Boot();
  EXPECT_EQ(std::tuple(UserData.sound, UserData.movespeed, UserData.score),
            std::tuple(false, 1.5f, 0));
  EXPECT_THAT((std::array{Quest.unlocked_chr(), Quest.expbonus(), Quest.goldbonus()}),
              ElementsAre(2, 20, 6));
}

TEST_F(Progress, AQuestsStepsAreCollectedInOrderEvenAroundAGap) {
  store.Set("acv_total_kill1", true);
  SaveData.total_kill = 150;
  // The flag went straight into the store, so Quest has to read it again.
  Quest.Reload();
  QuestItem& quest = *Quest.Data("total_kill");
  const auto state = [&] {
    return std::tuple(quest.CompletedCount(), quest.NextTarget(), quest.Ratio(),
                      quest.NewRewards());
  };
  EXPECT_EQ(state(), std::tuple(0, 300, 0.5f, 0));

  SaveData.total_kill = 20'000;
  EXPECT_EQ(state(), std::tuple(0, 300, 1, 2));
  // Two rewards are open and this takes the first. The count then passes over the step already
  // marked, going from 0 to 2.
  quest.Complete();
  EXPECT_EQ(state(), std::tuple(2, 20'000, 1, 1));
  Quest.UpdateAll();
  EXPECT_EQ(Quest.newrewards(), 1);

  // Three steps are left but only one reward is open: Complete takes a step without checking its
  // target, and the fourth call finds nothing to take.
  for (int i = 0; i < 4; ++i) quest.Complete();
  EXPECT_EQ(state(), std::tuple(5, -1, 1, 0));
}

TEST_F(Progress, ThePowerGaugeAnnouncesItselfOnceWhenItFills) {
  struct Hints : Screens {
    void OfferTutorial(int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
  } screens;

  // With no power time, 85 goes to 95 and then stops at 100. While power time runs the gauge may
  // pass to 105, and the third call adds nothing.
  for (const auto& [powertime, gauge] : {std::pair{0.0f, 100}, {3, 105}}) {
    UserData.powertime = powertime;
    UserData.powergauge = 85;
    for (int i = 0; i < 3; ++i) UserData.AddPowerGauge(10);
    EXPECT_EQ(UserData.powergauge, gauge);
  }
  EXPECT_THAT(screens.hints, ElementsAre(2, 2));
  EXPECT_TRUE(SoundMgr::IsSoundPlaying("coin02"));

  UserData.bossattack = true;
  UserData.InitStageStart();
  EXPECT_EQ(std::pair(UserData.powergauge, UserData.powertime), std::pair(100.0f, 0.0f));
}

TEST_F(Progress, TenClearsOfAHeroUnlockItsItemSkin) {
  // Item skin n goes with hero n - 1, so 9 clears of hero 0 bring skin 1 to nine tenths. Skin 0
  // has no such hero: it is open here, but itemskinnum does not count it.
  SaveData.chrcleared[0] = 9;
  SaveData.chrcleared[5] = 10;
  EXPECT_EQ(UserData.itemskinprogress(1), 0.9f);
  EXPECT_TRUE(UserData.itemskinok(0) && UserData.itemskinok(6));
  EXPECT_EQ(UserData.itemskinnum(), 1);
}

}  // namespace
}  // namespace lumenwick
