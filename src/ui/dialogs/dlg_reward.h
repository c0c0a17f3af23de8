// What the two results share: the reward is stored at once, and then counted up for the player.
#pragma once

#include "progress/play_reward.h"
#include "ui/dialogs/dlg.h"
#include "ui/widgets/ani_num.h"

namespace lumenwick {

class ShareButton;
class UIExpBar;

// It never pauses the game, since it counts in game time.
class UIDlgReward : public UIDlg {
 public:
  void OnClickBack() override;

 protected:
  static constexpr float _duration = 1;  // of a count
  static constexpr theme::TextLook kLine = theme::kBody.Sized(24);
  static constexpr theme::TextLook kXpLine = kLine.In(theme::kLeaf).Right();

  UIDlgReward(std::string uiname, std::string_view titleid, std::string_view totalFormat);

  Node* _ranks;  // the upper part of the panel, 520 by 264, for the subclass to fill

  static bool MayPost();

  // Posts the play to its board, readies the ranks, and tells the reward.
  virtual PlayReward Settle() = 0;

  virtual void OnCountBegins() {}
  virtual void OnCountEnds() {}
  virtual bool AreRanksCounting() const = 0;
  virtual int ShownRankXp() const = 0;

  virtual void OnClickClose() = 0;
  virtual void OnClickShare() = 0;
  virtual void OnClickLeaderboard() = 0;

 private:
  static constexpr float _interval = 0.3f;  // between two counts

  void LayOutXp(Node& panel);
  void LayOutHero(Node& card);
  void LayOutGold(Node& well);
  void LayOutButtons();

  void OnEnterDlg() override { Init(); }
  void OnDisable() override;
  void Init();
  void ResetWidgets();

  Routine AniProc();
  Routine CountPlay();
  Routine CountBonus();
  Routine CountLevelsAndGold();
  Routine XpAni(int lv, int startxp, int endxp);
  void UpdateLvXp(int level, int xp);
  void UpdateTotalXp(int bonus);
  int ShownBaseXp() const { return _clearxp->value() + ShownRankXp(); }

  const std::string_view _totalFormat;

  Label* _stage;
  UIAniNum* _clearxp;
  Node* _xpbonusroot;
  Label* _xptext;
  UIAniNum* _xpbonus;
  Label* _totalxp;

  Image* _chrspr;
  Label* _level;
  UIExpBar* _expbar;
  Node* _lvup;

  UIAniNum* _stagegold;
  UIAniNum* _goldbonus;
  Label* _totalstagegold;
  UIAniNum* _totalgold;

  Node* _close;
  ShareButton* _sharess;
  Node* _leaderboard;

  PlayReward _reward;
  int prevlv = 0;
  int prevxp = 0;
};

}  // namespace lumenwick
