/*
 * Runs the end of a try: entry places the grave, counts the game over and starts SSProc, which
 * takes the screenshot before the board appears. The grave hangs on the dialog itself while shade
 * and board hang on _root, so the board can be hidden without the grave. The back key stays locked
 * from entry until SSProc has shown the share button.
 */
#include "ui/dialogs/dlg_game_over.h"

#include "app/field.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "progress/save_data.h"
#include "services/achievements.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/status/charge_button.h"
#include "ui/widgets/share_button.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr int kBlissfulDeaths = 100;
constexpr float kShareDelay = 0.1f;
constexpr Vec2 kActionSize{316, 80};

// The board takes the half of the field that the grave is not in.
constexpr Vec2 kUpperBoard{0, 110};
constexpr Vec2 kLowerBoard{0, -240};
constexpr float kWatershed = -65;

}  // namespace

// It stands among the things on the ground, where the lower ones are in front.
class Grave final : public Node {
 private:
  static constexpr int kOrderLead = 40;

  void Draw(DrawList& list, const DrawState& state) const override {
    // A lower position gives a higher order: y = -100 gives 140, y = 50 gives -10.
    const SpriteRenderer stone{
        .sprite = _sprite, .layer = layer::kGround, .order = FloorToInt(-position.y) + kOrderLead};
    stone.Draw(list, state);
  }

  const Sprite* _sprite = ThemeSprite("grave");
};

UIDlgGameOver::UIDlgGameOver() : UIDlg("gameover", {}) {
  _rip = &Add<Grave>();
  _rip->name = "rip";
  _root = &Place(*this, {});
  Shade(*_root).alpha = 0.5f;
  _board = &PopIn(*_root);
  Image& panel = Panel(*_board, {}, {560, 440});
  Ribbon(panel, Localized("gameover_title"));

  // The picture on the left; on the right the two ways on, the back key's too, for a pointer.
  _sharess = &Place<ShareButton>(panel, {-164, 42}, 190, OnClickShare);
  Text(panel, {80, 124}, {300, 76}, Localized("gameover_text"), theme::kBody.In(theme::kPaleGold));
  IconTextButton(
      panel, {80, 32}, kActionSize, "icon_restart", Localized("gameover_restart"),
      [this] { OnClickRestart(); }, theme::kGoldButton);
  IconTextButton(
      panel, {80, -60}, kActionSize, "key_esc", Localized("gameover_menu"),
      [this] {
        // The button obeys the same lock as the key, so a click cannot leave for the menu while
        // SSProc is at work.
        if (!SystemRoot::IsEscapeLocked()) OnClickBack();
      },
      theme::kBackButton);
  Place<UIChargeButton>(panel, {0, -156});
}

void UIDlgGameOver::OnEnterDlg() {
  SystemRoot::LockEscape();
  _rip->position = UIPageGame::_playerpos();
  // A grave at y = -100 is below the watershed of -65, so the board goes up to 110; one at y = 0
  // sends it down to -240.
  _board->position = _rip->position.y < kWatershed ? kUpperBoard : kLowerBoard;
  // Keeps shade and board out of the screenshot; SSProc brings them back once it is taken.
  _root->SetActive(false);
  _sharess->SetActive(false);
  ++SaveData.total_gameover;
  // From the hundredth on, each game over reports the achievement again, so one failed report is
  // not the last.
  if (SaveData.total_gameover >= kBlissfulDeaths) {
    GPGSUtil::CompleteAchievement(AchievementId("blissfuldeath"));
  }
  StartRoutine(SSProc());
}

Routine UIDlgGameOver::SSProc() {
  co_await ShareImage::SaveScreenShotProc();
  _root->SetActive(true);
  co_await WaitForRealTime(kShareDelay);
  _sharess->ShowLastScreenShot();
  SystemRoot::EscapeTime(0);
}

void UIDlgGameOver::OnClickRestart() {
  OnCloseDlg();
  UIPageGame::instance->MenuRestart(false);
}

void UIDlgGameOver::OnClickShare() {
  ShareImage::ShareScreenShot(ResourceMgr.LocalText("ssgameover"));
}

void UIDlgGameOver::OnClickBack() {
  SystemRoot::EscapeTime();
  SystemRoot::GoStartPage();
}

}  // namespace lumenwick
