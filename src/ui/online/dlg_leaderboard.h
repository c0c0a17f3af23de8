// The game's own view of the boards: the top ten of one, and the player's place below them.
#pragma once

#include <array>

#include "ui/dialogs/dlg.h"
#include "ui/online/board_choice.h"
#include "ui/online/list_status.h"
#include "ui/online/rank_item.h"

namespace lumenwick {

class UIDlgLeaderboard final : public UIDlg {
 public:
  static constexpr int _num = 10;
  static inline UIDlgLeaderboard* instance = nullptr;

  UIDlgLeaderboard();
  ~UIDlgLeaderboard() override { instance = nullptr; }

  Image& _frame;
  Label* _stagetext;
  std::array<UIRankItem*, _num> rankitems;
  UIRankItem* _userrankitem;
  ListStatus* _loading;
  std::array<Button*, kModeCount> stagemodebuttons;
  std::array<Button*, 2> rankmodebuttons;

  static void Show(int stage, int mode, bool bosstime);

  void OnClickPrevStage();
  void OnClickNextStage();
  void OnClickStageMode(int stagemode);
  void OnClickRankMode(int rankmode);
  void OnClickGPGS();

 private:
  enum eRankMode { kScoreBoard, kTimeBoard };

  void LayOutControls();
  void LayOutRows();

  BoardChoice board() const { return {_stage, _stagemode, _rankmode == kTimeBoard}; }

  void OnEnterDlg() override { UpdateUI(); }
  void Choose(int& choice, int value);
  void UpdateUI();
  void LoadScores();
  Routine Request();
  void Fill(const BoardRows& rows);

  int _stage = 0;
  int _stagemode = 0;
  int _rankmode = kScoreBoard;
  double _lasttime = 0;  // real time of the newest request
};

}  // namespace lumenwick
