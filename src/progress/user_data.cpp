/*
 * Sets up and updates the state of the current play. SetStartVariables takes the player's choice
 * and derives the difficulty from it, while InitStageStart clears the counters and reads
 * bossattack, which must be set by then. Options are copies: a change reaches the store only
 * through SaveOptionData.
 */
#include "progress/user_data.h"

#include "app/screens.h"
#include "app/sound_mgr.h"
#include "data/chr_skin_table.h"
#include "progress/save_data.h"

namespace lumenwick {

void RunState::SetStartVariables(int chosenLoop, int chosenStage, int chosenMode, int chosenChr) {
  constexpr int kHardestLoop = 9;
  constexpr int kHard = 2;
  SaveData.latest_loop = loop = chosenLoop;
  SaveData.latest_stage = stage = chosenStage;
  SaveData.latest_mode = stagemode = chosenMode;
  SaveData.latest_chr = chrid = chosenChr;
  chrskintabledata = ChrSkinTable.Get(SaveData.chrskin(chrid));

  const bool hard = stagemode == kHard;
  // Difficulty stops growing at loop 9, where enemypowerrate is 2.35 and coinrate about 0.5.
  const int rounds = std::min(loop, kHardestLoop);
  const auto grown = [rounds](float step) { return 1 + step * static_cast<float>(rounds); };
  uchikaeshi = hard ? rounds + 1 : 0;
  uchikaeshi2 = 0;
  // Outside hard mode the cap of 2 is reached at loop 5; in hard mode loop 9 gives only 1.495.
  enemytbulletspeedrate = std::min(grown(hard ? 0.055f : 0.2f), 2.0f);
  enemypowerrate = grown(0.15f);
  coinrate = 1 / grown(0.11f);
}

std::int64_t RunState::AddScore(int amount) {
  // Widened before the product, which could overflow an int. The caller gets this full amount even
  // when the score stops at its limit.
  const std::int64_t added = std::int64_t{amount} * score_mul();
  score = SaturatingAdd(score, added);
  return added;
}

void RunState::AddPowerGauge(float amount) {
  // A full gauge leaves here, so the sound and the hint come once per filling.
  if (powergauge >= kFullGauge) return;
  powergauge += amount;
  if (powergauge < kFullGauge) return;
  if (powertime <= 0) powergauge = kFullGauge;
  SoundMgr::PlaySound("coin02");
  Screens::instance->OfferTutorial(Screens::kPowerUpHint);
}

void RunState::InitStageStart() {
  score = 0;
  coincounter = 0;
  maxcounter = 0;
  kills = 0;
  stagegold = 0;
  totaldamage = 0;
  powergauge = bossattack ? kFullGauge : 0;
  powertime = 0;
}

void RunState::SetVolume() const {
  const float volume = sound ? 1 : 0;
  SoundMgr::SetMusicVol(volume);
  SoundMgr::SetSoundVol(volume);
}

void RunState::LoadOptionData() {
  sound = SaveData.opt_sound;
  movespeed = SaveData.opt_movespeed;
  doubletap = SaveData.opt_doubletap;
  itemskin = SaveData.opt_itemskin;
  showradius = false;
  invincible = false;
  SetVolume();
}

void RunState::SaveOptionData() const {
  SaveData.opt_sound = sound;
  SaveData.opt_movespeed = movespeed;
  SaveData.opt_doubletap = doubletap;
  SaveData.opt_itemskin = itemskin;
  SaveData.opt_radius = showradius;
  SaveData.opt_invincible = invincible;
}

float RunState::itemskinprogress(int skinid) {
  constexpr float kClearsNeeded = 10;
  if (skinid == 0) return 1;
  // Each skin after the first is earned with the hero one below its id: four clears with hero 2
  // bring skin 3 to 0.4.
  return Clamp01(static_cast<float>(SaveData.chrcleared[skinid - 1]) / kClearsNeeded);
}

int RunState::itemskinnum() {
  int count = 0;
  for (int skinid = 1; skinid < kItemSkinCount; ++skinid) count += itemskinok(skinid);
  return count;
}

}  // namespace lumenwick
