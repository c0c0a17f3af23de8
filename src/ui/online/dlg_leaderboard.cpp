/*
 * Shows one board at a time, picked by stage, mode, and score or time. The constructor lays out
 * the rows once, and Fill later only shows, hides and rewrites them. A choice passes through
 * Choose, which redraws the controls at once and has LoadScores start a delayed Request, whose
 * answer comes back to Fill. Show is the way in, and needs the dialog to exist already because it
 * works through instance.
 */
#include "ui/online/dlg_leaderboard.h"

#include "app/system_root.h"
#include "engine/engine.h"
#include "ui/online/service_board.h"

namespace lumenwick {
namespace {

constexpr Vec2 kFrameSize{550, 760};
constexpr float kTallFrameHeight = 830;  // with the player's extra row
constexpr float kRowWidth = 470;
constexpr float kFirstRowY = 104;
constexpr float kRequestDelay = 0.5f;  // real seconds, so that quick presses send one request

}  // namespace

UIDlgLeaderboard::UIDlgLeaderboard()
    : UIDlg("leaderboard", {}), _frame(Frame(kFrameSize, Localized("boardtitle"))) {
  instance = this;
  _frame.position.y = 25;
  LayOutControls();
  LayOutRows();
}

void UIDlgLeaderboard::LayOutControls() {
  IconButton(_frame, {-255, 360}, "icon_trophy", [this] { OnClickGPGS(); });

  IconButton(
      _frame, {-175, 300}, "icon_left", [this] { OnClickPrevStage(); }, "select");
  _stagetext = &Text(_frame, {0, 300}, {270, 48}, "", theme::kHeading);
  IconButton(
      _frame, {175, 300}, "icon_right", [this] { OnClickNextStage(); }, "select");

  for (int mode = 0; mode < kModeCount; ++mode) {
    const auto choose = [this, mode] { OnClickStageMode(mode); };
    // Modes 0, 1 and 2 stand at -158, 0 and 158, which leaves 4 between buttons 154 wide.
    stagemodebuttons[mode] = &TextButton(_frame, {(mode - 1) * 158.0f, 230}, {154, 64},
                                         Util::_modetext[mode], choose, theme::kChoiceButton);
  }
  const auto addTab = [this](int rankmode, float x, std::string_view icon, std::string_view key) {
    const auto choose = [this, rankmode] { OnClickRankMode(rankmode); };
    // The slot must be the eRankMode value, because MarkChosen compares positions in this array
    // with _rankmode.
    rankmodebuttons[rankmode] = &IconTextButton(_frame, {x, 164}, {233, 64}, icon, Localized(key),
                                                choose, theme::kChoiceButton);
  };
  addTab(kScoreBoard, -118.5f, "icon_crown", "boardscore");
  addTab(kTimeBoard, 118.5f, "icon_clock", "boardtime");
}

void UIDlgLeaderboard::LayOutRows() {
  const auto rowAt = [](float place) { return Vec2{0, kFirstRowY - place * UIRankItem::kPitch}; };
  for (int i = 0; i < _num; ++i) rankitems[i] = &Place<UIRankItem>(_frame, rowAt(i), kRowWidth);
  // Half a row of extra space sets it apart from the ten. The divider lies midway in that gap and,
  // as a child of this row, is hidden along with it.
  _userrankitem = &Place<UIRankItem>(_frame, rowAt(_num + 0.5f), kRowWidth);
  Picture(*_userrankitem, {0, 0.75f * UIRankItem::kPitch}, "divider");
  // Added last so that it lies over the rows, level with the fifth.
  _loading = &Place<ListStatus>(_frame, rowAt(4), kRowWidth);
}

void UIDlgLeaderboard::Show(int stage, int mode, bool bosstime) {
  // Clears what the last visit left, so that no old rows stand under the new title.
  instance->Fill({});
  instance->_stage = stage;
  instance->_stagemode = mode;
  instance->_rankmode = bosstime ? kTimeBoard : kScoreBoard;
  // The choices are set before this, because UpdateUI, which OnEnterDlg calls, reads them.
  SystemRoot::ShowUI("leaderboard");
  instance->LoadScores();
}

void UIDlgLeaderboard::OnClickPrevStage() {
  // Adding kStageCount keeps the left side from going negative: from stage 0, -1 % kStageCount
  // would not wrap round to the last stage.
  Choose(_stage, (_stage + kStageCount - 1) % kStageCount);
}

void UIDlgLeaderboard::OnClickNextStage() { Choose(_stage, (_stage + 1) % kStageCount); }

void UIDlgLeaderboard::OnClickStageMode(int stagemode) { Choose(_stagemode, stagemode); }

void UIDlgLeaderboard::OnClickRankMode(int rankmode) { Choose(_rankmode, rankmode); }

void UIDlgLeaderboard::OnClickGPGS() { ServiceBoard::Show(board()); }

// The reference is to one of the three members that board() reads, so it must be written before
// the title and the request are made from them.
void UIDlgLeaderboard::Choose(int& choice, int value) {
  choice = value;
  UpdateUI();
  LoadScores();
}

void UIDlgLeaderboard::UpdateUI() {
  _stagetext->SetText(board().title());
  MarkChosen(stagemodebuttons, _stagemode);
  MarkChosen(rankmodebuttons, _rankmode);
}

void UIDlgLeaderboard::LoadScores() {
  _loading->ShowLoading();
  // Drops a request that is still in its delay, so of several quick presses only the last is sent.
  StopAllRoutines();
  StartRoutine(Request());
}

Routine UIDlgLeaderboard::Request() {
  const double stamp = _lasttime = Engine::clock().realTime;
  co_await WaitForRealTime(kRequestDelay);
  // Stopping the routine does not recall a request that was already sent. Its stamp no longer
  // equals _lasttime, though, and that marks its answer as out of date.
  const auto isNewest = [this, stamp] { return stamp == _lasttime; };
  LoadBoardRows(board().id(), _num, isNewest, [this](const BoardRows& rows) { Fill(rows); });
}

void UIDlgLeaderboard::Fill(const BoardRows& rows) {
  for (std::size_t i = 0; i < rankitems.size(); ++i) {
    // Show makes a row active again, so the rows past the end of the answer stay hidden.
    rankitems[i]->SetActive(false);
    if (i < rows.top.size()) rankitems[i]->Show(rows.top[i], board().bosstime);
  }
  _userrankitem->SetActive(false);
  if (rows.below) _userrankitem->Show(*rows.below, board().bosstime);
  _loading->ShowAnswer(rows.top.empty(), "boardempty");

  // It grows downward, so that the buttons stay under the finger.
  _frame.size.y = rows.below ? kTallFrameHeight : kFrameSize.y;
  // This keeps the top edge 380 above the pivot. At a height of 830 the pivot is 1 - 380 / 830,
  // about 0.54, and all 70 of the growth goes to the bottom.
  _frame.pivot.y = 1 - kFrameSize.y / 2 / _frame.size.y;
}

}  // namespace lumenwick
