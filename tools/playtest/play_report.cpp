/*
 * Runs a started stage frame by frame until it ends, a limit is reached or the caller's `until`
 * says stop. In each frame stories and tutorials are dealt with first, then the bot acts, the game
 * steps, and the report is brought up to date from the new state. Scores and counts are read once,
 * after the loop.
 */
#include "playtest/play_report.h"

#include "playtest/dodge_bot.h"
#include "playtest/sight.h"
#include "playtest/story_reader.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr float kTimeLimit = 600;
constexpr int kFrameLimit = 3 * 600 * Harness::kFramesPerSecond;  // should game time stand still
constexpr int kSecondsPerShot = 5;

// The dialog that the player is left with.
std::string_view Outcome() {
  for (const std::string_view dialog : {"result", "bossresult", "gameover"}) {
    if (SystemRoot::IsShown(dialog)) return dialog;
  }
  return "timeout";
}

// The time of the script at which the boss is announced.
float EndOfWaves() {
  const StageTableData* script = StageTable.TryGet(UserData.stagemodeindex());
  // Zero means no waves to time, which keeps waveSeconds and longestLull at zero as well.
  if (UserData.bossattack || !script || script->eventlist.empty()) return 0;
  return script->eventlist.back().time;
}

}  // namespace

PlayReport PlayOut(Harness& game, const PlayStyle& style) {
  UIPageGame& page = *UIPageGame::instance;
  page._playerobj._invincible = style.invincible;
  DodgeBot bot(game);
  PlayReport report;
  const float start = SystemRoot::time();
  // The sound's count runs on from before this play, so hits are the difference: 7 before and 10
  // after make 3.
  const int earlierHits = game.TimesPlayed("miss");
  const float endOfWaves = EndOfWaves();
  float lastBusy = 0;
  int nextShot = kSecondsPerShot;

  for (int frame = 0; frame < kFrameLimit && report.seconds < kTimeLimit; ++frame) {
    if (page._status() == eStageStatus::Result || page._status() == eStageStatus::GameOver) break;
    if (style.until && style.until()) break;
    // The bot's finger must be up before the reader begins to touch the screen.
    if (IsStoryOpen() || IsTutorialOpen()) bot.LetGo();
    ReadStory(game);
    FollowTutorial(game);
    if (!style.idle) bot.Act();
    game.Step();

    report.seconds = SystemRoot::time() - start;
    report.waveSeconds = std::min(report.seconds, endOfWaves);
    if (report.seconds < endOfWaves && !Sight::OfField().targets.empty()) lastBusy = report.seconds;
    // With enemies seen until 20 s and again from 32 s, this grows to just under 12. The time
    // before the first enemy counts too, but waveSeconds stops at the end of the waves, and the
    // lull with it.
    report.longestLull = std::max(report.longestLull, report.waveSeconds - lastBusy);
    if (page.bossattackstart && page.IsPlaying()) report.bossSeconds += SystemRoot::deltaTime();
    report.peakBullets = std::max(report.peakBullets, ObjRoot::instance->_bulletpool.Count());
    if (!style.shots.empty() && report.seconds >= static_cast<float>(nextShot)) {
      // Named for the second at which it was due, not the one at which it was taken. A jump in
      // game time past two marks gives two pictures, in successive frames.
      game.Screenshot(style.shots / fmt::format("{:03}.png", nextShot));
      nextShot += kSecondsPerShot;
    }
  }
  bot.LetGo();
  page._playerobj._invincible = false;

  report.outcome = Outcome();
  report.score = UserData.score;
  report.kills = UserData.kills;
  report.coins = UserData.stagegold;
  report.maxCounter = UserData.maxcounter;
  report.hits = game.TimesPlayed("miss") - earlierHits;
  return report;
}

}  // namespace lumenwick
