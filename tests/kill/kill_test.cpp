// The real game is killed in the middle of writing a result, a purchase or a cloud load to the
// disk. Each test kills it five times, and --gtest_repeat goes on to new moments.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "app/system_root.h"
#include "data/chr_skin_table.h"
#include "platform/sqlite_store.h"
#include "playtest/harness.h"
#include "playtest/on_screen.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "support/fuse.h"
#include "support/scratch_folder.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

using Values = StringMap<KeyValueStore::Value>;

// Something that a player does, which the store must hold wholly or not at all.
struct Deed {
  std::function<void(Harness&)> prepare;
  std::function<void(Harness&)> perform;
  std::vector<std::string> records;  // some of those that it changes
};

struct Course {
  Values before;
  Values after;
  int bytes = 0;
};

Course Play(const Deed& deed, const fs::path& profile, int fuseLength) {
  Harness game({.dataFolder = profile});
  game.StartPlay({.emptyStage = true});
  deed.prepare(game);
  game.Step();

  Course course{.before = Engine::store().values()};
  const Fuse fuse(fuseLength);
  deed.perform(game);
  course.after = Engine::store().values();
  course.bytes = fuse.burnt();
  return course;
}

bool IsKilledPlaying(const Deed& deed, const fs::path& profile, int fuseLength) {
  const pid_t child = fork();
  if (child == 0) {
    [&]() noexcept { Play(deed, profile, fuseLength); }();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Whatever a kill leaves behind is for the next game to find, so the test itself only opens copies.
void ExpectWhollyOrNotAtAll(const Deed& deed) {
  constexpr int kKills = 5;
  static Random random(1);
  const ScratchFolder profile;
  for (int kill = 0; kill < kKills; ++kill) {
    const Course course = Play(deed, CopyOf(profile).path(), std::numeric_limits<int>::max());
    for (const std::string& key : deed.records) {
      ASSERT_THAT(course.before,
                  testing::Not(testing::Contains(testing::Pair(key, course.after.at(key)))));
    }

    // One in five comes right after the last byte, before SQLite knows that it is out.
    const int moment = std::min(random.Int(0, course.bytes * 5 / 4), course.bytes);
    SCOPED_TRACE(fmt::format("killed after {} of {} bytes", moment, course.bytes));
    ASSERT_TRUE(IsKilledPlaying(deed, profile.path(), moment));

    const CopyOf remains(profile);
    SqliteStore store(remains.path(), [](std::string_view key) { return SaveData.TypeOf(key); });
    ASSERT_EQ(store.TakeTrouble(), std::nullopt);
    const Values& least = moment == course.bytes ? course.after : course.before;
    ASSERT_THAT(store.values(), testing::AnyOf(least, course.after));
  }
}

void Press(Harness& game, std::initializer_list<std::string_view> buttons) {
  for (const std::string_view name : buttons) {
    game.StepSeconds(1);
    const Node* button = FindOnScreen(name);
    if (!button) throw FatalError("{} is not on the screen", name);
    game.Tap(button->ToCanvas().origin);
  }
  game.StepSeconds(1);
}

void PlayWell(Harness& game, bool bossAttack) {
  SaveData.highscore[0] = SaveData.hightime[0] = 0;
  SaveData.unlocked_stage = SaveData.chrexp[0] = 0;
  game.StartPlay({.bossAttack = bossAttack, .emptyStage = true});
  UserData.score = 900'000;
  UserData.kills = UserData.stagegold = 300;
  UserData.bosscleartime = 20;
}

void ClearAndCountUp(Harness& game) {
  UIPageGame::ClearStage();
  game.StepUntil([] { return FindOnScreen("result_continue"); }, 100);
}

void FillRecords(int value) {
  for (const int id : kRecordIds) SaveData.highscore[id] = SaveData.hightime[id] = value;
  for (int chrid = 0; chrid < kChrCount; ++chrid) SaveData.chrlv[chrid] = value;
  SaveData.gold = value;
  SaveData.SetOwnedChrSkin(1, value % 2 != 0);
}

TEST(Killed, DuringAResult) {
  ExpectWhollyOrNotAtAll({[](Harness& game) { PlayWell(game, /*bossAttack=*/false); },
                          ClearAndCountUp,
                          {"newhs0", "unlocked_stage", "chrlv0", "total_xp", "gold"}});
}

TEST(Killed, DuringABossResult) {
  ExpectWhollyOrNotAtAll({[](Harness& game) { PlayWell(game, /*bossAttack=*/true); },
                          ClearAndCountUp,
                          {"hightime0", "total_kill", "total_xp", "gold"}});
}

TEST(Killed, DuringAPurchase) {
  const auto chooseASkin = [](Harness& game) {
    SaveData.gold = ChrSkinTable.Get(1)->_price + 5;
    SaveData.SetOwnedChrSkin(1, false);
    SaveData.SetChrSkin(0, 0);
    SystemRoot::GoPageImmediately("start");
    Press(game, {"menu_chrskin", "buy1"});
  };
  ExpectWhollyOrNotAtAll({chooseASkin,
                          [](Harness& game) { Press(game, {"msg_yes"}); },
                          {"gold", "ownedchrskin1", "chrskin0"}});
}

TEST(Killed, DuringACloudLoad) {
  const auto saveAndMoveOn = [](Harness& game) {
    GPGSUtil::SignIn();
    SystemRoot::GoPageImmediately("start");
    FillRecords(7);
    Press(game, {"menu_option", "option_cloudsave", "msg_yes", "msg_ok"});
    FillRecords(8);
    Press(game, {"option_cloudload"});
  };
  ExpectWhollyOrNotAtAll({saveAndMoveOn,
                          [](Harness& game) { Press(game, {"msg_yes"}); },
                          {"chrlv0", "ownedchrskin1", "hightime209", "gold"}});
}

// The game quits after a result, and is killed while it keeps its copy of the progress: the next
// start finds the result, and a file emptied after that comes back as one of the last two quits
// left it.
TEST(Killed, WhileTheQuitKeepsItsCopy) {
  constexpr int kKills = 5;
  static Random random(2);
  const auto typeOf = [](std::string_view key) { return SaveData.TypeOf(key); };
  const ScratchFolder profile;
  {
    Harness game({.dataFolder = profile.path()});
    game.StartPlay({.emptyStage = true});
    game.Step();
  }
  const Values before = SqliteStore(CopyOf(profile).path(), typeOf).values();
  const auto quitAfterAResult = [](const fs::path& folder, int fuseLength) {
    std::optional<Harness> game(std::in_place, Harness::Options{.dataFolder = folder});
    PlayWell(*game, /*bossAttack=*/false);
    ClearAndCountUp(*game);
    game->Step();
    Course course{.after = Engine::store().values()};
    const Fuse fuse(fuseLength);
    game.reset();
    course.bytes = fuse.burnt();
    return course;
  };
  const Course course = quitAfterAResult(CopyOf(profile).path(), std::numeric_limits<int>::max());
  ASSERT_GT(course.bytes, 0);
  ASSERT_NE(before, course.after);
  for (int kill = 0; kill < kKills; ++kill) {
    const int moment = random.Int(0, course.bytes);
    SCOPED_TRACE(fmt::format("killed after {} of {} bytes", moment, course.bytes));
    const CopyOf killed(profile);
    const pid_t child = fork();
    if (child == 0) {
      [&]() noexcept { quitAfterAResult(killed.path(), moment); }();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(SqliteStore(CopyOf(killed).path(), typeOf).values(), course.after);
    const CopyOf emptied(killed);
    emptied.Write(SqliteStore::kFileName, "");
    SqliteStore store(emptied.path(), typeOf);
    EXPECT_EQ(store.TakeTrouble(), KeyValueStore::eTrouble::Damaged);
    EXPECT_THAT(store.values(), testing::AnyOf(before, course.after));
  }
}

}  // namespace
}  // namespace lumenwick
