/*
 * Plays the skin and coin dialogs of the start menu as a player would, by node names, and then
 * compares the saved progress with what is on the screen. Progress is written before the menu is
 * entered, so the menu is built from it.
 */
#include "data/chr_skin_table.h"
#include "progress/user_data.h"
#include "ui/coin_sprite.h"
#include "ui/menu_fixture.h"

namespace lumenwick {
namespace {

using SkinsTest = MenuFixture;

TEST_F(SkinsTest, ASkinIsPaidForOnceAndWornAtOnce) {
  const ChrSkinTableData& skin = *ChrSkinTable.Get(1);
  // One gold short: the buy button must not even bring up the question.
  SaveData.gold = skin._price - 1;
  Enter();
  Press("menu_chrskin");
  Press("buy1");
  EXPECT_FALSE(SystemRoot::IsShown("msg"));
  Back();

  SaveData.gold = skin._price;
  Press("menu_chrskin");
  Press("buy1");
  Back();
  EXPECT_EQ(SaveData.gold, skin._price);

  Press("buy1");
  const Vec2 yes = PlaceOf("msg_yes");
  // The second finger taps where the button was, as the box may already be closing. A second
  // charge would take the gold below the 0 expected next.
  for (int finger = 0; finger < 2; ++finger) {
    game->Down(yes, finger);
    game->Up(yes, finger);
  }
  Wait(kSettleTime);
  EXPECT_EQ(SaveData.gold, 0);
  EXPECT_EQ(UserData.chrskintabledata, &skin);
  EXPECT_FALSE(FindOnScreen("buy1"));

  Press("wear0");
  EXPECT_EQ(SaveData.chrskin(0), 0);
  EXPECT_TRUE(SaveData.ownedchrskin(1));
}

TEST_F(SkinsTest, TheListOpensOnTheWornSkinAndItsBadgeGoesOnceTheLastWasSeen) {
  UnlockHeroes(2);
  SaveData.SetOwnedChrSkin(102, true);
  SaveData.SetChrSkin(1, 102);
  Enter();
  Press("menu_chrskin");
  // The place of hero 0's worn skin serves as the reference: hero 1's skin 102 can stand there
  // only if its list opened scrolled.
  const Vec2 top = PlaceOf("wear0");
  EXPECT_EQ(SaveData.latestchrskin[0], 2);
  Back();
  EXPECT_TRUE(HasBadge("menu_chrskin"));

  Press("1");
  Press("menu_chrskin");
  EXPECT_EQ(PlaceOf("wear102"), top);
  Swipe("wear102", {0, 5000});
  Back();
  EXPECT_FALSE(HasBadge("menu_chrskin"));
  Press("0");
  EXPECT_TRUE(HasBadge("menu_chrskin"));
}

TEST_F(SkinsTest, OnlyAnEarnedCoinCanBeChosenAndTheMenuShowsItAfterTheBackKey) {
  // Nine clears are one too few and ten are enough, so the later press on coin1 must leave coin2
  // chosen.
  SaveData.chrcleared[0] = 9;
  SaveData.chrcleared[1] = 10;
  Enter();
  EXPECT_TRUE(HasBadge("menu_itemskin"));
  Press("menu_itemskin");
  Press("coin2");
  Press("coin1");
  Back();
  EXPECT_EQ(SaveData.opt_itemskin, 2);
  EXPECT_EQ(FindOnScreen("menu_itemskin")->Find<Image>()->sprite, CoinSprite(2));
  EXPECT_FALSE(HasBadge("menu_itemskin"));
}

}  // namespace
}  // namespace lumenwick
