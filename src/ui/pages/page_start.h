// The page "start": the choice of stage, mode and hero, and the way to every other menu.
#pragma once

#include <array>

#include "app/game_shape.h"
#include "app/page.h"

namespace lumenwick {

class Button;
class ChrListItem;
class Image;
class Label;
class PageScroller;
class StageListItem;

class UIPageStart final : public Page {
 public:
  static inline UIPageStart* instance = nullptr;
  static inline bool teststage = false;  // a developer's play, which reaches no board

  UIPageStart();
  ~UIPageStart() override { instance = nullptr; }

  // The choice, which is stored only when a play starts. All count from 0.
  int cur_loop = 0;
  int cur_stageid = 0;
  int cur_chrid = 0;
  int cur_mode = 0;

  void OnEnter() override;
  void OnClickBack() override;
  void Foresee() const override;
  bool WaitsForThePlayer() const override { return true; }

  // Everything anew from the stored progress, the quest dialog included.
  void UpdateUI();

  void UpdateGPGSUI();
  void ForceOffGPGSUI() { _signin->SetActive(true); }

 private:
  static constexpr float kChrStep = 165;
  static constexpr float kChrRow = -130;

  // In page_start_layout.cpp.
  void LayOutHeroes();
  void LayOutStage(Node& front);
  void LayOutArrows(Node& front);
  void LayOutModes(Node& front);
  void LayOutExtras(Node& front);
  void LayOutStart(Node& front);
  void LayOutDock(Node& front);

  void Update() override;

  void InitStageListItems();
  void InitChrListItems();
  void SetNewRewards();

  static int unlockedloop();
  int unlockedstage() const;  // in the chosen loop

  void PrevStage();
  void NextStage();
  void PrevLoop();
  void NextLoop();
  void OnChangeStage(int page);
  void ChangeStagePage(int stage);
  void ChangeStage(int stage);
  void UpdateHighScore();

  void OnChangeChr(int page);
  void ChangeChrPage(int id);
  void ChangeChr(int id);
  void UpdateChrSkinUI();
  void UpdateItemSkin();

  void ChangeMode(int mode);
  void HardModeWarning();

  void OnStartGame();
  static void StartProc();
  void OnBossAttack();
  void SetStartVariables() const;

  void OnOption();
  void OnClickChrSkin() const;
  void OnClickLeaderboards() const;
  void OnClickAchivements();
  void OnClickShare();
  void OnSignIn();
  void PumiceXylo();
  static Routine PXProc();
  void UpdatePXNew();

  bool quitable = false;

  PageScroller* _stagescroll;
  std::array<StageListItem*, kStageCount> _stagelistitems;
  Label* _stagetext;
  Label* _landtext;
  Label* _highscore;
  Label* _fastesttime;
  Node* _loop1;  // the arrows while there is one loop to choose from
  Node* _loop2;  // and once there are more
  std::vector<Button*> _backarrows;
  std::vector<Button*> _onarrows;
  std::array<Button*, kModeCount> modebuttonlist;

  PageScroller* _chrscroll;
  std::array<ChrListItem*, kChrCount> _chrlistitems;
  Node* _chrskindescroot;
  Label* _chrskindesc;

  Node* _signin;
  Image* _itemskinicon;
  Node* _newreward;
  Node* _newchrskin;
  Node* _newitemskin;
  Node* _pxnew;
};

}  // namespace lumenwick
