// The page "game": the controller of one play, from its first wave to its result.
#pragma once

#include <optional>
#include <span>

#include "app/page.h"
#include "data/stage_table.h"
#include "world/player_obj.h"

namespace lumenwick {

class BGLayer;
class InputArea;
class Label;

enum class eStageStatus { Disable, Ready, Playing, PlayerKilled, GameOver, Cleared, Result };

class UIPageGame final : public Page {
 public:
  UIPageGame();
  ~UIPageGame() override { instance = nullptr; }

  static inline UIPageGame* instance = nullptr;
  static inline bool _gameplayed = false;  // in this run of the application
  static inline float _scrollspeed = 0;    // of the ground, in pixels a second

  PlayerObj _playerobj;
  bool bossattackstart = false;  // the boss has appeared

  BGLayer& _bglayer;
  InputArea& inputarea;

  // The page fills and shows these; their places and looks are the screens'.
  Label& _stagetext;
  Node& _bosstimeroot;
  Label& _bosstimetext;
  Label& _timescaletext;  // the development readout
  Node& _penaltytime;     // switched on anew for each penalty

  eStageStatus _status() const { return m_status; }
  float _statustime() const { return SystemRoot::time() - _statusstarttime; }
  bool IsPlaying() const { return m_status == eStageStatus::Playing; }
  bool IsCleared() const { return m_status == eStageStatus::Cleared; }
  static Vec2 _playerpos() { return instance->_playerobj.drawnPos(); }

  // The bonuses of the play's skin; none when it has no row.
  static const ChrSkinTableData& Skin();

  void OnEnter() override;
  void OnLeave() override;
  void OnClickBack() override;
  void Foresee() const override;
  void OnClickPause();
  void MenuRestart(bool needconfirm);
  void MenuExit();

  // A request, which needs a full gauge; and the power-up itself.
  void OnPowerUp();
  void PowerUp();
  static float PowerUpSeconds();

  static void PlayerKilled();
  static void ClearStage();

  // The offsets start at up to (x, y) times `duration`, and die down.
  static void SetShake(float x, float y, float duration);

  void ShowPenaltyTime(Vec2 pos);

  void Step();

 private:
  void OnSuspend() override { OnClickPause(); }

  void Reset();
  void ResetDisplays();
  void SetStatus(eStageStatus status);
  void WriteRecords();

  void Steer();
  Vec2 ReadDrag();
  void UpdateStatus();
  void BeginScript();
  void AdvanceScript();
  Routine ShowPauseMenu();

  void UpdateScores();
  void UpdateBossTime();
  void UpdateReadout();
  void UpdateShake();
  void ResetShake();

  eStageStatus m_status = eStageStatus::Disable;
  float _statusstarttime = 0;
  double clearedtime = 0;  // real time
  bool bgmplaying = false;

  std::optional<Vec2> previnputpos;  // on the screen, while a finger is down

  std::span<const StageEventData> _script;
  std::size_t _scriptpos = 0;
  std::size_t _foreseenpos = 0;  // the next event whose pictures are made ready
  float _stagetime = 0;

  float _shaketime = 0;  // seconds left
  Vec2 _shake;
  int prevupdate = 0;  // the second that the readout shows
};

}  // namespace lumenwick
