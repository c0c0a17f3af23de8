/*
 * Checks the gauges, the top bar and the bonus board around a running play. The tests write
 * UserData or call a gauge directly, step some frames at 60 a second, and read the fill, colour or
 * text that results. Frame counts sit just before and just after the moment a change is due.
 */
#include "app/screens.h"
#include "app/sound_mgr.h"
#include "data/chr_skin_table.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/status/charge_button.h"
#include "ui/status/hp_gauge.h"
#include "ui/status/power_gauge.h"
#include "ui/status/top_info.h"
#include "ui/ui_fixture.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

using testing::IsEmpty;
using StatusTest = UiPlayFixture;

TEST_F(StatusTest, TheBarShowsThePlayAndPausesIt) {
  // Both scores exceed 32 bits, and all four values differ so that each label can be told from the
  // others.
  UserData.score = 5'000'000'000;
  UserData.highscore = 6'000'000'000;
  UserData.coincounter = 123;
  UserData.stagegold = 4567;
  Step();
  for (const char* text : {"5,000,000,000", "6,000,000,000", "123", "4,567"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }

  UITopInfo::OnBossAttack();
  EXPECT_FALSE(Shows("6,000,000,000"));
  EXPECT_TRUE(Shows("5,000,000,000"));

  Tap("icon_pause");
  EXPECT_TRUE(IsPaused());
}

TEST_F(StatusTest, TheTrailingBarEasesFromWhereItStands) {
  UIHPGauge& gauge = *UIHPGauge::instance;
  gauge.Init(100);
  gauge.Set(100);
  // The argument is what is left, not what is lost: 40.9 shows as 40, rounded down.
  gauge.Damage(40.9f);
  EXPECT_EQ(gauge.hpnumber->text(), "HP\n40");
  Step(6);
  // The trailing bar takes about 18 frames. After 6 it has gone a third of the way from 1 to
  // 0.409, which is about 0.8.
  EXPECT_NEAR(gauge.mid->fillAmount, 0.8f, 0.01f);

  // A new hit restarts the ease from the 0.8 reached, so 9 frames later it stands at 0.4. Starting
  // again from 1 or from 0.409 would make it jump. Health below zero is shown as 0.
  gauge.Damage(-5);
  EXPECT_EQ(gauge.hpnumber->text(), "HP\n0");
  Step(9);
  EXPECT_NEAR(gauge.mid->fillAmount, 0.4f, 0.01f);
  Step(10);
  EXPECT_EQ(gauge.mid->fillAmount, 0);

  gauge.Damage(10);
  // Set moves both bars at once and ends the running ease; otherwise the trailing bar would still
  // be on its way after 5 frames.
  gauge.Set(70);
  Step(5);
  EXPECT_EQ(gauge.mid->fillAmount, 0.7f);
}

TEST_F(StatusTest, ThePowerGaugeFillsThenRunsThePowerUpDown) {
  const Image& fill = *UIPowerGauge::instance->_fill;
  // Yellow begins at exactly 100. The negative charge comes last because the gauge has to reset it
  // to 0, which is checked after the loop.
  for (const auto& [charge, color] : {std::pair{99.9f, kBlue}, {100, kYellow}, {-4, kBlue}}) {
    UserData.powergauge = charge;
    Step();
    EXPECT_EQ(fill.color, color) << charge;
  }
  EXPECT_EQ(UserData.powergauge, 0);

  const ChrSkinTableData skin{._powertimebonus = 3};
  UserData.chrskintabledata = &skin;
  UserData.powertime = 0.5f;
  Step();
  // The whole bar stands for 8 seconds, 3 of them from the skin's bonus.
  EXPECT_EQ(fill.fillAmount, 0.5f / 8);
  // Half a second is 30 frames: after 29 the sound must not have started, and after 32 it must
  // have.
  Step(28);
  EXPECT_FALSE(SoundMgr::IsSoundPlaying("powerdown"));
  Step(3);
  EXPECT_TRUE(SoundMgr::IsSoundPlaying("powerdown"));
  EXPECT_EQ(fill.color, kBlue);
}

TEST_F(StatusTest, TheBonusBoardAddsTheSkinsBonuses) {
  const auto& board = SystemRoot::instance->_uiroot.Add<UIChargeButton>();
  const ChrSkinTableData skin{._goldbonus = 180, ._xpbonus = 600};
  UserData.chrskintabledata = &skin;
  UIChargeButton::UpdateAllUI();
  // The totals follow the skin's 600 and 180, while the figure in brackets is 100 for both.
  EXPECT_EQ(board._xpbonus->text(),
            "XP BONUS +600% <color=#00ff00>(+100%)</color>\n"
            "　 BONUS +180% <color=#00ff00>(+100%)</color>");
}

TEST_F(StatusTest, EverythingAroundTheFieldFitsInEveryLanguage) {
  for (const char* language : {"en", "ko", "ja"}) {
    Boot(language);
    game->StartPlay({.stage = 9, .mode = 1, .loop = 11, .emptyStage = true});
    // A hint already learnt would not open, so both flags are cleared before the hints are
    // offered.
    SaveData.tutorial1 = false;
    SaveData.tutorial2 = false;
    Screens::instance->OfferTutorial(Screens::kMoveHint);
    UserData.score = UserData.highscore = 888'888'888'888;
    UserData.coincounter = 88'888;
    UserData.stagegold = 8'888'888;
    UIHPGauge::instance->Set(9999);
    UIPageGame::instance->ShowPenaltyTime({});
    SystemRoot::instance->_uiroot.Add<UIChargeButton>();
    SystemRoot::ShowUI("warning");
    SystemRoot::Connecting(true);
    UIDlgMsg::SetDlg("", "?", false);
    Step();
    EXPECT_THAT(Misfits(), IsEmpty()) << language;
    EXPECT_FALSE(Shows("")) << "a text is missing";
    Screens::instance->OfferTutorial(Screens::kPowerUpHint);
    EXPECT_THAT(Misfits(), IsEmpty()) << language;
  }
}

}  // namespace
}  // namespace lumenwick
