/*
 * Starts a new game on an empty stage for each fault, lets the watchdog check it after every
 * frame, commits the fault and expects a FatalError with the matching complaint within 20 seconds.
 */
#include "playtest/watchdog.h"

#include <gmock/gmock.h>

#include "app/system_root.h"
#include "progress/quest.h"
#include "progress/save_data.h"

namespace lumenwick {
namespace {

TEST(Watchdog, NoticesEachKindOfFault) {
  const std::pair<void (*)(), std::string> cases[] = {
      {[] { SystemRoot::IncPause(); }, "paused without a dialog"},
      {[] { SystemRoot::ShowUI("pause"), SystemRoot::ResetPause(); }, "lost its pause"},
      {[] { SystemRoot::ShowUI("help"), SystemRoot::PopDlg(*SystemRoot::TopDlg()); }, "stack"},
      {[] { SystemRoot::BlockInput(true); }, "blocked"},
      {[] { SaveData.gold = -1; }, "negative"},
      {[] { ++SaveData.gold; }, "gold has changed"},
      {[] { ++SaveData.total_xp; }, "experience"},
      {[] { Quest.list().front().Complete(); }, "claim"}};
  for (const auto& [fault, complaint] : cases) {
    Harness game;
    game.StartPlay({.emptyStage = true});
    Watchdog watchdog(game);
    game.afterFrame = [&] { watchdog.Check(); };
    // The watchdog first sees two frames without the fault; a complaint here would be thrown
    // outside EXPECT_THAT and fail the test.
    game.Step(2);
    fault();
    EXPECT_THAT([&] { game.StepSeconds(20); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace lumenwick
