#include "progress/user_data.h"

#include "app/screens.h"
#include "app/sound_mgr.h"
#include "progress/save_data.h"

namespace lumenwick {

std::int64_t RunState::AddScore(int amount) {
  const std::int64_t added = std::int64_t{amount} * score_mul();
  score = SaturatingAdd(score, added);
  return added;
}

void RunState::AddPowerGauge(float amount) {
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
  powergauge = Screens::instance->bossattack() ? kFullGauge : 0;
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
  return Clamp01(static_cast<float>(SaveData.chrcleared[skinid - 1]) / kClearsNeeded);
}

int RunState::itemskinnum() {
  int count = 0;
  for (int skinid = 1; skinid < kItemSkinCount; ++skinid) count += itemskinok(skinid);
  return count;
}

}  // namespace lumenwick
