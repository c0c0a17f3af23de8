// The bridge to the game services: sign-in, achievements, boards and the cloud save.
#pragma once

#include <functional>
#include <string_view>

#include "engine/backend/game_services.h"
#include "engine/string_map.h"

namespace lumenwick {

// The values of SaveData.signin_mode. Any other counts as kNeverAsked.
enum eSignInMode { kNeverAsked = 0, kSignInAtStart = 1, kSignInDeclined = 3 };

class GPGSUtil {
 public:
  static inline bool lbposted = false;  // the service has confirmed the last score or time

  explicit GPGSUtil(GameServices& client);
  GPGSUtil(const GPGSUtil&) = delete;
  ~GPGSUtil() { _instance = nullptr; }

  static GameServices& client() { return _instance->_client; }
  static bool IsSignedIn() { return client().IsSignedIn(); }
  static bool IsSigningIn() { return _instance->_signInsUnderWay > 0; }

  static void Init();

  // `callback` runs after a sign-in that succeeds, and not for a player who is signed in already.
  static void SignIn(std::function<void()> callback = {});
  static void SignOut();

  // `id` comes from AchievementId. Before the first sign-in the call is lost.
  static void CompleteAchievement(std::string_view id);
  static void CheckAchievements();
  static void CheckStageAchievements(int loopstage, int mode);

  // The ids of a stage's score board and boss-time board, the same in every loop.
  static std::string lbid(int stage, int mode);
  static std::string lbid2(int stage, int mode);

  static void PostScore(std::int64_t score, int stage, int mode);
  static void PostTime(float time, int stage, int mode);  // seconds, kept as hundredths

  static void ShowLeaderboard(int stage, int mode, bool bosstime);
  static void ShowAchievements();

  // Each ends with a message box, and with the connecting indicator off.
  static void SaveToCloud();
  static void LoadFromCloud();

 private:
  void cbSignIn(bool result);
  void LoadAchievements();
  void HandleAchievementsLoaded(const std::vector<GameServices::Achievement>& achievements);

  // In cloud_save.cpp. An open snapshot is known by its name.
  static void OpenSavedGame(const std::string& filename, bool bSave);
  static void OnSavedGameOpenedToSave(bool status, const std::string& snapshot);
  static void SaveGame(const std::string& snapshot, std::string savedData);
  static void OnSavedGameWritten(bool status);
  static void OnSavedGameOpenedToRead(bool status, const std::string& snapshot);
  static void LoadGameData(const std::string& snapshot);
  static void OnSavedGameDataRead(const std::optional<std::string>& data);

  static inline GPGSUtil* _instance = nullptr;

  GameServices& _client;
  std::function<void()> actionsignin;
  int _signInsUnderWay = 0;
  bool _achievementsinitialized = false;
  StringMap<bool> _mapachievements;  // whether each was completed when the list was last loaded
};

}  // namespace lumenwick
