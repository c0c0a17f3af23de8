/*
 * Compares the state of the game with rules that hold across frames, and throws at the first
 * breach. Check runs the dialog, pause and ledger checks in turn, all reporting through Require.
 * The pause check counts frames in a row, and the ledger check needs the figures of the call
 * before, so skipped frames would blur both.
 */
#include "playtest/watchdog.h"

#include "data/chr_skin_table.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "ui/dialogs/dlg.h"
#include "ui/whereabouts.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr int kScreenshotFrames = 10;  // the clock stands for one before the pause menu or a share
constexpr int kLongestBlock = 15 * Harness::kFramesPerSecond;

}  // namespace

Watchdog::Ledger Watchdog::Ledger::Now() {
  Ledger now{.gold = Engine::store().Get(SaveData.gold.key(), 0),  // as stored, unbounded
             .xp = SaveData.total_xp,
             .resultShown = SystemRoot::IsShown("result") || SystemRoot::IsShown("bossresult"),
             .questRewardShown = SystemRoot::IsShown("questreward"),
             .connecting = SystemRoot::instance->_connecting.IsActive()};
  // The prices of all owned skins add up to one figure, so that a purchase shows as a rise equal
  // to its price.
  for (int chrid = 0; chrid < kChrCount; ++chrid) {
    for (const ChrSkinTableData* skin : ChrSkinTable.ChrSkinList(chrid)) {
      if (SaveData.ownedchrskin(skin->_id)) now.worthOfSkins += skin->_price;
    }
  }
  for (const QuestItem& quest : Quest.list()) now.claimedSteps += quest.CompletedCount();
  return now;
}

void Watchdog::Check() {
  if (SystemRoot::IsStartingUp()) return;
  CheckDialogs();
  CheckPause();
  CheckLedger();
}

void Watchdog::CheckDialogs() const {
  if (SystemRoot::IsChangingPage()) return;  // which empties the stack before it takes them away
  // Compares order as well as content.
  Require(std::ranges::equal(SystemRoot::DlgStack(), OpenDialogs()),
          "the dialog stack is not what the player sees");
}

void Watchdog::CheckPause() {
  const auto pausing = std::ranges::count_if(OpenDialogs(), &UIDlg::_pauseonopen);
  const bool stopped = Engine::clock().timeScale == 0;
  // These two hold at once, without grace. What may differ for a few frames is the other
  // direction: a pause counted, or the clock stopped, with no dialog to account for it.
  Require(pausing <= SystemRoot::PauseCount(), "a dialog has lost its pause");
  Require(pausing == 0 || stopped, "the game runs under a dialog that pauses it");
  const bool agreed = pausing == SystemRoot::PauseCount() && stopped == (pausing > 0);
  // One frame in agreement starts the count afresh; the eleventh in a row at odds throws.
  _framesAtOdds = agreed ? 0 : _framesAtOdds + 1;
  Require(_framesAtOdds <= kScreenshotFrames, "the game is paused without a dialog to end it");

  const SystemRoot& root = *SystemRoot::instance;
  const bool blocked =
      root._blockinput.IsActive() || root._connecting.IsActive() || SystemRoot::IsChangingPage();
  _framesBlocked = blocked ? _framesBlocked + 1 : 0;
  Require(_framesBlocked <= kLongestBlock, "the touches stay blocked");
}

void Watchdog::CheckLedger() {
  const Ledger now = Ledger::Now();
  // The new figures are stored before the checks and the early return, so the next call always
  // compares with this one. The first call compares the figures with themselves.
  const Ledger before = std::exchange(_ledger, now).value_or(now);
  Require(now.gold >= 0, "the gold is negative");
  // Looks at the frame before, so the change in the frame where the connection ends is let through
  // as well.
  if (before.connecting) return;  // a cloud load replaces everything

  // A new play earns a new result only once the old result is off the screen.
  if (UIPageGame::instance->IsPlaying() && !now.resultShown) _playRewarded = false;
  if (now.resultShown && !before.resultShown) {
    Require(!std::exchange(_playRewarded, true), "one play has had two results");
  } else {
    Require(now.xp == before.xp, "experience has changed outside a result");
    // Buying a skin for 300 gives -300 on both sides. Gold may change otherwise only in the frame
    // where a result appears.
    Require(now.gold - before.gold == before.worthOfSkins - now.worthOfSkins,
            "the gold has changed by other than the price of a new skin");
  }
  const bool claimed = now.questRewardShown && !before.questRewardShown;
  // `claimed` adds 1 in the frame where the reward appears and 0 in others, so a step completed
  // without the reward fails too.
  Require(now.claimedSteps == before.claimedSteps + claimed, "a claim is not one step of a quest");
}

void Watchdog::Require(bool holds, std::string_view complaint) const {
  if (!holds) throw FatalError("frame {}, at '{}': {}", _game.frame(), Whereabouts(), complaint);
}

}  // namespace lumenwick
