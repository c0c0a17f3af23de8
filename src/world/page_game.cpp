/*
 * Runs one play of a stage, from Ready through Playing, then by way of Cleared to Result or by way
 * of PlayerKilled to GameOver. Reset prepares the run state, the world and the displays; Step then
 * reads the drag, advances the status and refreshes the numbers on screen. During play a script
 * timed by _stagetime feeds enemies to ObjRoot, and its last event is the boss. SetStatus holds
 * what happens on entering a status, while ClearStage and PlayerKilled also close gates of the
 * world.
 */
#include "world/page_game.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/sound_mgr.h"
#include "app/util.h"
#include "data/chr_skin_table.h"
#include "engine/backend/key_value_store.h"
#include "engine/canvas/label.h"
#include "engine/engine.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "world/bg_layer.h"
#include "world/input_area.h"
#include "world/obj_root.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr float kScrollSpeed = 100;
constexpr float kForesight =
    1;  // seconds: an enemy's picture is made ready so long before it comes
constexpr float kPowerUpSeconds = 5;
constexpr float kDeathTimeScale = 0.4f;
constexpr float kDeathSeconds = 0.8f;

// A pause stops the engine's clock, whereas the slow motion of a death or a clear uses
// SystemRoot::timeScale, so neither overwrites the other.
bool IsPaused() { return Engine::clock().timeScale <= 0; }

// Crawls at first, and is back at full speed three real seconds after the clear.
float ClearTimeScale(float seconds) { return Clamp((seconds - 1) * 0.5f, 0.2f, 1.0f); }

// Progress only goes up: replaying an earlier stage changes nothing. After the last stage of loop
// 0, next equals kStageCount, which is stored as loop 1, stage 0.
void UnlockNextStage() {
  const int next = UserData.loopstage() + 1;
  if (SaveData.unlocked_stage >= next) return;
  SaveData.unlocked_stage = next;
  SaveData.latest_loop = next / kStageCount;
  SaveData.latest_stage = next % kStageCount;
}

}  // namespace

UIPageGame::UIPageGame()
    : Page("game"),
      _bglayer(Add<BGLayer>()),
      inputarea(Add<InputArea>()),
      _stagetext(Add<Label>()),
      _bosstimeroot(Add<Node>("bosstime")),
      _bosstimetext(_bosstimeroot.Add<Label>()),
      _timescaletext(Add<Label>()),
      _penaltytime(Add<Node>("penaltytime")) {
  instance = this;
  _gameplayed = false;
  _scrollspeed = 0;
  layer = layer::kPageFront;
  inputarea.layer = layer::kPage;
  _timescaletext.SetActive(false);
  _penaltytime.SetActive(false);
}

// Without a chosen skin the defaults of a plain row apply, so callers need no null check.
const ChrSkinTableData& UIPageGame::Skin() {
  static const ChrSkinTableData plain;
  return UserData.chrskintabledata ? *UserData.chrskintabledata : plain;
}

void UIPageGame::OnEnter() {
  Reset();
  ResetShake();
  _gameplayed = true;
}

void UIPageGame::OnLeave() {
  _playerobj.Disable();
  ResetShake();
}

// The order matters. Routines stop first, or a boss warning left from the last play could put its
// boss into this one. The player is set up before ResetDisplays reads its hp.
void UIPageGame::Reset() {
  StopAllRoutines();
  inputarea.StopAllRoutines();
  SoundMgr::StopBgm();
  bgmplaying = false;
  SystemRoot::timeScale = 1;
  SystemRoot::RenewTime();
  previnputpos.reset();

  UserData.InitStageStart();
  UserData.highscore = SaveData.highscore[UserData.stagemodeindex()];
  UserData.hightime = SaveData.hightime[UserData.stagemodeindex()];
  UserData.autopowerup = Skin()._autopowerup;
  UserData.bosscleartime = UserData.bossstarttime = 0;
  bossattackstart = false;

  ObjRoot::Init();
  _scrollspeed = 0;
  _scriptpos = 0;
  // Emptied first, so that a stage missing from the table does not inherit the last one's events.
  _script = {};
  if (const auto* script = StageTable.TryGet(UserData.stagemodeindex())) {
    _script = script->eventlist;
  }
  // Only now: a stage that cannot be read ends the game before the play begins.
  if (!UserData.bossattack) ++SaveData.total_played;
  _bglayer.Init(UserData.stage);
  _playerobj.Init(UserData.chrid);
  // ObjRoot::Init keeps the old character, so it is set for each play.
  ObjRoot::ChangeChr(UserData.chrid);
  SetStatus(eStageStatus::Ready);
  ResetDisplays();
}

void UIPageGame::Foresee() const {
  ResourceMgr.Foresee(fmt::format("bg{:02}", UserData.stage));
  if (const ChrSkinTableData* skin = ChrSkinTable.Get(SaveData.chrskin(UserData.chrid))) {
    ResourceMgr.Foresee(skin->_aniup);
  }
}

void UIPageGame::ResetDisplays() {
  Screens& screens = *Screens::instance;
  SystemRoot::HideAllUI();
  for (const auto* ui : {"topinfo", "hpgauge", "powergauge"}) SystemRoot::ShowUI(ui);
  UserData.bossattack ? screens.OnBossAttack() : screens.OnGame();
  screens.SetHp(_playerobj._curhp);
  UpdateScores();

  _penaltytime.SetActive(false);
  _bosstimeroot.SetActive(UserData.bossattack);
  _bosstimetext.SetText("0.00 sec");
  _stagetext.SetText(Format("Stage {0} {1}", Util::StageTextFormat(UserData.loopstage()),
                            Util::_modetext[UserData.stagemode]));
}

void UIPageGame::SetStatus(eStageStatus status) {
  // Entering the same status again neither restarts _statustime nor repeats the effects below.
  if (status == m_status) return;
  m_status = status;
  _statusstarttime = SystemRoot::time();
  // A play has ended, and its records are written this frame.
  if (status == eStageStatus::GameOver || status == eStageStatus::Result) {
    Engine::store().Checkpoint();
  }
  switch (status) {
    case eStageStatus::Disable: break;
    case eStageStatus::Ready: ObjRoot::SetAllGates(true); break;
    case eStageStatus::Playing: Screens::instance->OfferTutorial(Screens::kMoveHint); break;
    case eStageStatus::PlayerKilled:
      SoundMgr::StopBgm();
      SoundMgr::PlaySound("killed");
      UserData.xpbonus = false;
      break;
    case eStageStatus::GameOver:
      SystemRoot::ShowUI("gameover");
      SoundMgr::PlayBgm("gameover", false);
      SystemRoot::BlockInput(false);
      break;
    case eStageStatus::Cleared: SoundMgr::StopBgm(); break;
    case eStageStatus::Result:
      WriteRecords();
      SystemRoot::ShowUI(UserData.bossattack ? "bossresult" : "result");
      SoundMgr::PlayBgm("clear", true);
      break;
  }
}

// Compares with the records read at Reset. A boss attack keeps the shortest time, and 0 means no
// record yet: 42.5 replaces 0, 50 does not replace 42.5, and 40 does. Only a normal play unlocks a
// stage; kills and gold add up in both.
void UIPageGame::WriteRecords() {
  const int id = UserData.stagemodeindex();
  if (!UserData.bossattack) {
    if (UserData.score > UserData.highscore) SaveData.highscore[id] = UserData.score;
    UnlockNextStage();
    ++SaveData.total_cleared;
  } else if (UserData.bosstime() < UserData.hightime || UserData.hightime == 0) {
    SaveData.hightime[id] = UserData.bosstime();
  }
  SaveData.total_kill += UserData.kills;
  SaveData.total_item += UserData.stagegold;
}

void UIPageGame::Step() {
  if (!IsAwake() || m_status == eStageStatus::Disable) return;
  if (!IsPaused()) {
    Steer();
    UpdateStatus();
  }
  // A dialog that has stopped the clock in the very frame of the death needs its touches.
  if (m_status == eStageStatus::PlayerKilled) SystemRoot::BlockInput(!IsPaused());
  UpdateScores();
  UpdateBossTime();
  UpdateShake();
  if (Engine::device().development) UpdateReadout();
}

void UIPageGame::Steer() {
  // Read even when the drag goes unused, so that previnputpos stays with the finger and no jump
  // follows later.
  const Vec2 drag = ReadDrag();
  const bool mayFire = m_status == eStageStatus::Ready || IsPlaying();
  if (!mayFire && !IsCleared()) return;
  if (!inputarea.dragging()) return ObjRoot::DisableAllLasers();
  _playerobj.Move(drag);
  if (mayFire) ObjRoot::Shoot(_playerpos());
}

// Both points are mapped now, so that a window resized under the finger moves nobody.
Vec2 UIPageGame::ReadDrag() {
  if (!inputarea.dragging()) {
    // Forgotten on release, or the next touch elsewhere would move the hero by the whole gap.
    previnputpos.reset();
    return {};
  }
  const Vec2 now = inputarea.screenPosition();
  // A touch's first frame has no earlier point, and value_or makes the movement zero. A finger
  // going from x 100 to 130 then gives a screen step of 30.
  const Vec2 before = std::exchange(previnputpos, now).value_or(now);
  return Engine::viewport().ToCanvas(now) - Engine::viewport().ToCanvas(before);
}

void UIPageGame::UpdateStatus() {
  switch (m_status) {
    case eStageStatus::Ready:
      SetStatus(eStageStatus::Playing);
      BeginScript();
      break;
    case eStageStatus::Playing:
      if (!bgmplaying && !SoundMgr::IsSoundPlaying("start")) {
        bgmplaying = true;
        SoundMgr::PlayBgm("game", true);
      }
      AdvanceScript();
      break;
    case eStageStatus::PlayerKilled:
      SystemRoot::timeScale = kDeathTimeScale;
      if (_statustime() > kDeathSeconds) SetStatus(eStageStatus::GameOver);
      break;
    case eStageStatus::Cleared:
      ObjRoot::DisableAllLasers();
      // Driven by real time, which the slow motion does not stretch. The scale stays at 0.2 up to
      // 1.4 seconds, is 0.5 at 2, and 1 from 3 on.
      SystemRoot::timeScale =
          ClearTimeScale(static_cast<float>(Engine::clock().realTime - clearedtime));
      if (ObjRoot::IsEnd()) SetStatus(eStageStatus::Result);
      break;
    default: break;
  }
}

// A boss attack starts at the last event, with the clock already at its time: with 40 events, the
// last at 95 seconds, _scriptpos is 39 and _stagetime 95, so the next AdvanceScript starts the
// boss. An empty script starts at 0.
void UIPageGame::BeginScript() {
  _scrollspeed = kScrollSpeed;
  const bool straightToBoss = UserData.bossattack && !_script.empty();
  _scriptpos = straightToBoss ? _script.size() - 1 : 0;
  _foreseenpos = _scriptpos;
  _stagetime = straightToBoss ? _script.back().time : 0;
}

// Needs the events in order of time, since each loop stops at the first that is not due. Foresight
// runs one second ahead, so an enemy due at 10 is asked for at 9; its loop leaves out the last
// event.
void UIPageGame::AdvanceScript() {
  _stagetime += SystemRoot::deltaTime();
  // The boss is foreseen for as long as its warning is shown, which is longer than an unseen
  // picture is kept.
  while (_foreseenpos + 1 < _script.size() &&
         _script[_foreseenpos].time <= _stagetime + kForesight) {
    ObjRoot::ForeseeEnemy(_script[_foreseenpos++].enemyid);
  }
  if (_scriptpos == _script.size() && SystemRoot::IsShown("warning")) {
    ObjRoot::ForeseeEnemy(_script.back().enemyid);
  }
  while (_scriptpos < _script.size() && _script[_scriptpos].time <= _stagetime) {
    const StageEventData& event = _script[_scriptpos++];
    // _scriptpos has already moved on, so this holds for the last event, the boss.
    if (_scriptpos == _script.size()) {
      // Runs on the page, so that ClearStage and Reset can stop a warning midway.
      StartRoutine(ObjRoot::CreateBoss(event));
    } else {
      ObjRoot::CreateEnemy(event);
    }
  }
}

void UIPageGame::ClearStage() {
  instance->StopAllRoutines();
  // A hero already dead cannot clear the stage; the game over takes its course.
  if (instance->_playerobj.IsKilled() || instance->_playerobj.IsDestroyed()) return;
  instance->SetStatus(eStageStatus::Cleared);
  instance->clearedtime = Engine::clock().realTime;
  // IsItemTakable is left as it is, so the hero can still gather items before the result; a death
  // closes it too.
  ObjRoot::IsPlayerShootable = ObjRoot::IsPlayerDamagable = ObjRoot::IsEnemyDamagable = false;
}

void UIPageGame::PlayerKilled() {
  SystemRoot::BlockInput(true);
  instance->SetStatus(eStageStatus::PlayerKilled);
  instance->_playerobj.Disable();
  ObjRoot::DisableAllLasers();
  ObjRoot::IsPlayerShootable = ObjRoot::IsPlayerDamagable = ObjRoot::IsEnemyDamagable = false;
  ObjRoot::IsItemTakable = false;
  SetShake(60, 60, 0.5f);
}

void UIPageGame::OnClickBack() {
  SystemRoot::LockEscape();
  OnClickPause();
}

void UIPageGame::OnClickPause() {
  if (!IsPlaying() || IsPaused()) return;
  Engine::clock().timeScale = 0;
  SystemRoot::LockEscape();
  // Asked for before the menu is shown. ShowPauseMenu waits for the picture by frames, as the
  // clock stands still.
  Screens::instance->SaveScreenShot(nullptr);

  // Not on the page: a clear in the next frames stops its routines, and nothing would end the
  // pause.
  inputarea.StartRoutine(ShowPauseMenu());
}

Routine UIPageGame::ShowPauseMenu() {
  while (!Screens::instance->textureok()) co_await NextFrame();
  SystemRoot::ShowUI("pause");
  SoundMgr::PlaySound("pause");
}

void UIPageGame::MenuRestart(bool needconfirm) {
  if (needconfirm) {
    return Screens::instance->Ask(ResourceMgr.LocalText("restartconfirm"),
                                  [this] { MenuRestart(false); });
  }
  UserData.ConsumeXpBonus();
  OnEnter();
}

void UIPageGame::MenuExit() {
  Screens::instance->Ask(ResourceMgr.LocalText("exitconfirm"), SystemRoot::GoStartPage);
}

// Needs a full gauge and, unless the skin allows overlap, the end of the last power-up.
void UIPageGame::OnPowerUp() {
  const bool mayStart = UserData.powertime <= 0 || Skin()._overpowerup;
  if (UserData.powergauge >= RunState::kFullGauge && mayStart) PowerUp();
}

float UIPageGame::PowerUpSeconds() { return Skin()._powertimebonus + kPowerUpSeconds; }

void UIPageGame::PowerUp() {
  // Set, not added: with 3 seconds left and no bonus, the new time is 5, not 8.
  UserData.powertime = PowerUpSeconds();
  UserData.powergauge = 0;
  _playerobj.SetGhost();
  SoundMgr::PlaySound("powerup");
  ObjRoot::CrashAllBullets();
}

void UIPageGame::ShowPenaltyTime(Vec2 pos) {
  _penaltytime.SetActive(false);
  _penaltytime.position = pos;
  _penaltytime.SetActive(true);
}

void UIPageGame::UpdateScores() {
  Screens& screens = *Screens::instance;
  // Only the display rises with the score; UserData.highscore stays as the mark that WriteRecords
  // compares with.
  screens.SetHighScore(std::max(UserData.score, UserData.highscore));
  screens.SetScore(UserData.score);
  screens.SetCombo(UserData.coincounter);
  screens.SetGold(UserData.stagegold);
}

void UIPageGame::UpdateBossTime() {
  if (!UserData.bossattack || !bossattackstart || !IsPlaying()) return;
  // Renewed in each running frame of play, so the time stands still once the status leaves
  // Playing.
  UserData.bosscleartime = SystemRoot::time();
  _bosstimetext.SetText(Format("{0:f2} sec", UserData.bosstime()));
}

void UIPageGame::UpdateReadout() {
  const int second = FloorToInt(_statustime());
  if (!IsPlaying() || SystemRoot::deltaTime() <= 0 || second == prevupdate) return;
  prevupdate = second;
  const float rate = _statustime() > 0 ? UserData.totaldamage / _statustime() : 0;
  _timescaletext.SetActive(true);
  _timescaletext.SetText(
      Format("kills {0}\ndamage {1:n0}\ndps {2:n0}", UserData.kills, UserData.totaldamage, rate));
}

void UIPageGame::SetShake(float x, float y, float duration) {
  instance->_shaketime = duration;
  instance->_shake = {x, y};
}

void UIPageGame::UpdateShake() {
  if (_shaketime <= 0 || SystemRoot::deltaTime() <= 0) return;
  _shaketime -= SystemRoot::deltaTime();
  if (_shaketime <= 0) return ResetShake();
  // The seconds left also scale the shake, so it fades: a width of 60 counts as 30 with 0.5
  // seconds left, and as 6 with 0.1.
  ObjRoot::instance->position = Scatter(_shake.x, _shake.y) * _shaketime;
}

void UIPageGame::ResetShake() {
  _shaketime = 0;
  ObjRoot::instance->position = {};
}

}  // namespace lumenwick
