// Everything that is kept from one run to the next.
#pragma once

#include "app/game_shape.h"
#include "engine/backend/game_services.h"
#include "progress/stored.h"

namespace lumenwick {

class Records {
 public:
  // Far beyond any play, and low enough for sums of them to fit an int.
  static constexpr int kLastLevel = 999'999'999;
  static constexpr int kLastLoop = 9'999;
  static constexpr Bounds<int> kCount{.min = 0};

  // By hero.
  SaveDataArray<int> chrlv{"chrlv", {0, kLastLevel}};  // shown as one more
  SaveDataArray<int> chrexp{"chrexp", {.min = 0}};     // towards the next level
  SaveDataArray<int> chrcleared{"chrcleared", {.min = 0}};
  SaveDataArray<int> latestchrskin{"latestchrskin",
                                   {.min = 0}};  // the furthest the skin dialog showed

  // By record id.
  SaveDataArray<std::int64_t> highscore{"newhs", {0, std::numeric_limits<std::int64_t>::max()}};
  SaveDataArray<int> oldhighscore{"highscore"};
  SaveDataArray<float> hightime{"hightime",
                                {0, std::numeric_limits<float>::max()}};  // seconds; 0 for none yet

  Stored<int> signin_mode{"signin_mode"};
  Stored<int> unlocked_stage{"unlocked_stage", 0, {0, LoopStage(kLastLoop, kStageCount - 1)}};
  Stored<int> latest_loop{"latest_loop", 0, {0, kLastLoop}};
  Stored<int> latest_stage{"latest_stage", 0, {0, kStageCount - 1}};
  Stored<int> latest_mode{"latest_mode", 0, {0, kModeCount - 1}};
  Stored<int> latest_chr{"latest_chr", 0, {0, kChrCount - 1}};
  Stored<int> latest_itemskin{"latest_itemskin", 0, {0, kItemSkinCount - 1}};

  Stored<int> gold{"gold", 0, kCount};
  Stored<int> total_played{"total_played", 0, kCount};
  Stored<int> total_cleared{"total_cleared", 0, kCount};
  Stored<int> total_kill{"total_kill", 0, kCount};
  Stored<int> total_item{"total_item", 0, kCount};
  Stored<int> total_xp{"total_xp", 0, kCount};
  Stored<int> total_gameover{"total_gameover", 0, kCount};

  Stored<bool> tutorial1{"tutorial1"};
  Stored<bool> tutorial2{"tutorial2"};
  Stored<bool> reviewrequest{"reviewrequest"};
  Stored<bool> pxclicked{"pxclicked"};

  Stored<bool> opt_sound{"opt_sound", true};
  Stored<bool> opt_music{"opt_music", true};
  // The ends of the option dialog's sliders. A float read from the store may also be infinite.
  static constexpr Bounds<float> kMoveSpeeds{0.5f, 4};     // times the finger's move
  static constexpr Bounds<float> kDoubleTaps{0.1f, 0.5f};  // seconds
  Stored<float> opt_movespeed{"opt_movespeed", 2, kMoveSpeeds};
  Stored<float> opt_doubletap{"opt_doubletap", 0.2f, kDoubleTaps};
  Stored<int> opt_itemskin{"opt_itemskin", 0, {0, kItemSkinCount - 1}};
  Stored<bool> opt_radius{"opt_radius"};
  Stored<bool> opt_invincible{"opt_invincible"};

  // The hero's default skin when the stored one is not among its own.
  int chrskin(int chrid) const;
  void SetChrSkin(int chrid, int skinid) { _chrskin[chrid] = skinid; }

  // A skin without a price is always owned.
  bool ownedchrskin(int chrskinid) const;
  void SetOwnedChrSkin(int chrskinid, bool val) { _ownedchrskin[chrskinid] = val; }

  static int LEVEL_MAX();
  static int required_exp(int level);
  int chr_required_exp(int chrid) const { return required_exp(chrlv[chrid]); }

  // Levelling goes on past LEVEL_MAX.
  void AddExp(int chrid, int exp);

  // Once for each store: takes over the best scores that were kept in 32 bits.
  void Migrate();

  static void ResetAllRecords() { Engine::store().EraseAll(); }

  // The type of the value under `key`, as the store's index of it; none for a key that is not one
  // of these records, nor a quest's step. A record added above goes into its list too.
  std::optional<std::size_t> TypeOf(std::string_view key) const;

  // Bytes. Over ten times the largest that this game can write, which a test measures: 19 kB.
  static constexpr std::size_t kLargestCloudBlob = GameServices::kLargestSnapshot;

  // All progress as one enciphered text, and back. A blob that is refused changes nothing: one
  // that is too large, that holds a member of another type than is written, a value beyond a
  // record's bounds, or more skins than there are.
  std::string SerializeCloud();
  bool DeserializeCloud(std::string_view str);

 private:
  SaveDataArray<int> _chrskin{"chrskin"};
  SaveDataArray<bool> _ownedchrskin{"ownedchrskin"};
  Stored<int> _ver{"ver"};
};

inline Records SaveData;

}  // namespace lumenwick
