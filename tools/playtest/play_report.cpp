#include "playtest/play_report.h"

#include "playtest/dodge_bot.h"
#include "playtest/story_reader.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr float kTimeLimit = 600;
constexpr int kFrameLimit = 3 * 600 * Harness::kFramesPerSecond;  // should game time stand still
constexpr int kSecondsPerShot = 5;

std::string_view Outcome(eStageStatus status) {
  if (status == eStageStatus::GameOver) return "gameover";
  if (status != eStageStatus::Result) return "timeout";
  return UserData.bossattack ? "bossresult" : "result";
}

}  // namespace

PlayReport PlayOut(Harness& game, const PlayStyle& style) {
  UIPageGame& page = *UIPageGame::instance;
  page._playerobj._invincible = style.invincible;
  DodgeBot bot(game);
  PlayReport report;
  const float start = SystemRoot::time();
  const int earlierHits = game.TimesPlayed("miss");
  int nextShot = kSecondsPerShot;

  for (int frame = 0; frame < kFrameLimit && report.seconds < kTimeLimit; ++frame) {
    if (page._status() == eStageStatus::Result || page._status() == eStageStatus::GameOver) break;
    if (IsStoryOpen()) bot.LetGo();
    ReadStory(game);
    if (!style.idle) bot.Act();
    game.Step();

    report.seconds = SystemRoot::time() - start;
    if (page.bossattackstart && page.IsPlaying()) report.bossSeconds += SystemRoot::deltaTime();
    report.peakBullets = std::max(report.peakBullets, ObjRoot::instance->_bulletpool.Count());
    if (!style.shots.empty() && report.seconds >= static_cast<float>(nextShot)) {
      game.Screenshot(style.shots / fmt::format("{:03}.png", nextShot));
      nextShot += kSecondsPerShot;
    }
  }
  bot.LetGo();
  page._playerobj._invincible = false;

  report.outcome = Outcome(page._status());
  report.score = UserData.score;
  report.kills = UserData.kills;
  report.coins = UserData.stagegold;
  report.hits = game.TimesPlayed("miss") - earlierHits;
  return report;
}

}  // namespace lumenwick
