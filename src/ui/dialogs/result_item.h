// A row of the stage result: a number that counts up through the ranks, and what its rank earns.
#pragma once

#include "data/reward_table.h"
#include "ui/dialogs/result_pieces.h"
#include "ui/widgets/ani_num.h"

namespace lumenwick {

class UIResultItem final : public Node {
 public:
  explicit UIResultItem(std::string_view textid);

  Node* _newrecord;

  void Init(const RewardRankData& rankdata, std::int64_t num, float duration);
  Routine AniProc();

  int GetRank() const { return _rankdata.GetRank(curnum); }
  bool IsAnimating() const { return animate; }
  int _curexp() const { return _exp->value(); }

 private:
  float TopThreshold() const;
  void ShowCount(float delta);

  Image* _gaugefill;
  Label* _num;
  RankMedal* _rank;
  UIAniNum* _exp;
  std::array<Node*, 3> _marks{};  // of the ranks C, B and A; the gauge ends at S

  RewardRankData _rankdata;
  std::int64_t targetnum = 0;
  std::int64_t curnum = 0;
  int currank = 0;
  float _duration = 1;
  bool animate = false;
};

}  // namespace lumenwick
