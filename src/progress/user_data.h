// The state of the play in progress, the player's choices for it, and the options.
#pragma once

#include <cstdint>

#include "app/game_shape.h"

namespace lumenwick {

struct ChrSkinTableData;

struct RunState {
  // Chosen on the start page; all count from 0.
  int chrid = 0;
  const ChrSkinTableData* chrskintabledata = nullptr;
  int loop = 0;
  int stage = 0;
  int stagemode = 0;
  bool bossattack = false;  // the boss alone, against the clock

  // What the loop and the mode make harder.
  int uchikaeshi = 0;   // bullets that a destroyed enemy fires back
  int uchikaeshi2 = 0;  // at most so many more, at random
  float coinrate = 0;
  float enemytbulletspeedrate = 0;
  float enemypowerrate = 0;

  // The bests when the play began.
  std::int64_t highscore = 0;
  float hightime = 0;

  // The play.
  bool xpbonus = false;  // doubles its experience and gold, until the player dies
  std::int64_t score = 0;
  int coincounter = 0;  // since the last hit
  int maxcounter = 0;
  int kills = 0;
  int stagegold = 0;
  float totaldamage = 0;
  float powergauge = 0;
  float powertime = 0;  // seconds left of the power-up
  int autopowerup = 0;
  float bossstarttime = 0;
  float bosscleartime = 0;

  // The options.
  bool sound = false;
  float movespeed = 0;
  float doubletap = 0;  // seconds
  int itemskin = 0;
  bool showradius = false;
  bool invincible = false;

  static constexpr float kFullGauge = 100;
  static constexpr int kCoinsPerMultiplier = 100;

  int loopstage() const { return LoopStage(loop, stage); }
  int stagemodeindex() const { return RecordId(stage, stagemode); }
  float bosstime() const { return bosscleartime - bossstarttime; }
  int score_mul() const { return coincounter / kCoinsPerMultiplier + 1; }

  // Takes the start page's choice, stores it as the latest, and derives the difficulty from it.
  void SetStartVariables(int chosenLoop, int chosenStage, int chosenMode, int chosenChr);

  // Returns what was added: `amount` times the multiplier.
  std::int64_t AddScore(int amount);
  void AddPowerGauge(float amount);
  void ConsumeXpBonus() { xpbonus = true; }
  void InitStageStart();

  void SetVolume() const;
  void LoadOptionData();
  void SaveOptionData() const;

  // Each hero's clears unlock one of the item skins from 1 on.
  static bool itemskinok(int skinid) { return itemskinprogress(skinid) >= 1; }
  static float itemskinprogress(int skinid);
  static int itemskinnum();
};

inline RunState UserData;

}  // namespace lumenwick
