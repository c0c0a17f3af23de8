#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "engine/log.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using enum KeyValueStore::eTrouble;
namespace fs = std::filesystem;

class SqliteStoreTest : public testing::Test {
 protected:
  static constexpr const char* kFile = SqliteStore::kFileName;

  // What a second program finds in the file.
  int Stored(std::string_view key = "gold") {
    Database database(folder / kFile, Database::eAccess::Inspect);
    Statement row = database.Query("SELECT value FROM entry WHERE key = ?", key);
    return row.Next() ? row.Integer(0) : 0;
  }

  // A file of two values, as a second program has left it after `sql`.
  std::string Tamper(const char* sql) {
    {
      SqliteStore store(folder.path());
      store.Set("gold", 1);
      store.Set("level", 3);
    }
    Database(folder / kFile).Run(sql);
    return folder.Read(kFile);
  }

  ScratchFolder folder;
  LogListener quiet{[](eLogLevel, std::string_view) {}};
};

TEST_F(SqliteStoreTest, KeepsTypesAndErasuresFromRunToRun) {
  StringMap<KeyValueStore::Value> kept;
  SqliteStore(folder / "new?/%41").Set("erased", 1);
  {
    SqliteStore store(folder / "new?/%41");
    EXPECT_EQ(store.Get("erased", 0), 1);
    store.Set("erased before its commit", 1);
    store.EraseAll();
    store.Set("int", -7);
    store.Set("long", std::int64_t{1} << 40);
    store.Set("'); DROP TABLE entry; --", 0.1f);
    store.Set("bool", true);
    kept = store.values();
  }
  SqliteStore store(folder / "new?/%41");
  EXPECT_EQ(store.values(), kept);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

TEST_F(SqliteStoreTest, WritesOnlyAtTheCommitOfAChange) {
  SqliteStore store(folder.path());
  store.Set("gold", 5);
  EXPECT_EQ(Stored(), 0);
  store.Commit();
  EXPECT_EQ(Stored(), 5);

  const std::string log = folder.Read("progress.db-wal");
  store.Set("gold", 5);
  store.Commit();
  EXPECT_EQ(folder.Read("progress.db-wal"), log);
}

TEST_F(SqliteStoreTest, HoldsAFrameWhollyOrNotAtAllWhenKilled) {
  int skins = 0;
  for (int round = 0; round < 200 || skins == 0; ++round) {
    const pid_t game = fork();
    if (game == 0) {
      for (SqliteStore store(folder.path());; store.Commit()) {
        store.Set("gold", store.Get("gold", 0) - 100);
        store.Set("skins", store.Get("skins", 0) + 1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    SqliteStore store(folder.path());
    ASSERT_EQ(store.TakeTrouble(), std::nullopt);
    ASSERT_GE(store.Get("skins", 0), skins);
    skins = store.Get("skins", 0);
    ASSERT_EQ(store.Get("gold", 0), skins * -100);
  }
}

TEST_F(SqliteStoreTest, SetsEachDamagedFileAsideUntouched) {
  SqliteStore(folder.path()).Set("gold", 5);
  const std::string sound = folder.Read(kFile);
  const std::string firstPage = sound.substr(0, sound.size() / 2);
  const std::array<std::string, 3> damaged{"This was never a database at all.", firstPage,
                                           firstPage + std::string(firstPage.size(), 'x')};
  for (const std::string& bytes : damaged) {
    folder.Write(kFile, bytes);
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_TRUE(store.values().empty());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(folder.Read(fmt::format("progress.db.damaged-{}", i + 1)), damaged[i]);
    EXPECT_FALSE(fs::exists(folder / fmt::format("progress.db.damaged-{}-wal", i + 1)));
  }
}

TEST_F(SqliteStoreTest, SetsAsideATableThatRefusesEveryWriteAndKeepsAllItsProgress) {
  const std::string before = Tamper("ALTER TABLE entry ADD COLUMN note");
  {
    SqliteStore store(folder.path());
    store.Set("gold", 6);
    store.Commit();
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_EQ(Stored(), 6);
    EXPECT_EQ(Stored("level"), 3);
  }
  EXPECT_EQ(folder.Read("progress.db.damaged-1"), before);
  EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1-wal"));
  EXPECT_EQ(SqliteStore(folder.path()).TakeTrouble(), std::nullopt);
}

TEST_F(SqliteStoreTest, ReportsAFailingWriteOnceAndMakesUpForIt) {
  SqliteStore store(folder.path());
  const auto play = [&] {
    for (int frame = 0; frame <= SqliteStore::kFramesBetweenRetries; ++frame) store.Commit();
  };
  Database intruder(folder / kFile);
  intruder.Run("BEGIN IMMEDIATE");
  store.Set("gold", 5);
  play();
  EXPECT_EQ(store.TakeTrouble(), Unwritable);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
  EXPECT_EQ(store.Get("gold", 0), 5);

  intruder.Run("ROLLBACK");
  play();
  EXPECT_EQ(Stored(), 5);
}

TEST_F(SqliteStoreTest, NeverWritesOverProgressThatItCouldNotRead) {
  SqliteStore(folder.path()).Set("gold", 5);
  {
    std::optional<Database> intruder(folder / kFile);
    intruder->RunScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Unreadable);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    intruder.reset();
    store.Set("gold", 1);
  }
  EXPECT_EQ(Stored(), 5);
}

// While it lives, no file of this process may grow: the disk is full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, SIG_IGN);  // a write that would grow a file fails instead
    const rlimit full{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

TEST_F(SqliteStoreTest, ShowsTheProgressOfAFileThatCannotBeWrittenAndSavesItLater) {
  const fs::path log = folder / "progress.db-wal";
  const auto untilClosed = [&] { SqliteStore(folder.path()).Set("gold", 5); };
  const auto untilKilled = [&] {  // the log has the last gold, and the index of the log is lost
    SqliteStore(folder.path()).Set("gold", 4);
    if (const pid_t game = fork(); game == 0) {
      SqliteStore store(folder.path());
      store.Set("gold", 5);
      store.Commit();
      _exit(0);
    } else {
      waitpid(game, nullptr, 0);
    }
    fs::remove(folder / "progress.db-shm");
    ASSERT_GT(fs::file_size(log), 0);
  };
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<std::shared_ptr<void>()> block;  // until it is let go
  };
  const Case cases[] = {
      {"a full disk", untilClosed, [] { return std::make_shared<FullDisk>(); }},
      {"a full disk after a kill", untilKilled, [] { return std::make_shared<FullDisk>(); }},
      {"a log that is a folder", untilClosed,
       [&] {
         fs::create_directory(log);
         return std::shared_ptr<void>(nullptr, [&](void*) { fs::remove(log); });
       }},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    trial.before();
    std::optional<SqliteStore> store;
    std::shared_ptr<void> blocked = trial.block();
    store.emplace(folder.path());
    EXPECT_EQ(store->Get("gold", 0), 5);
    EXPECT_EQ(store->TakeTrouble(), Unwritable);
    store->Set("gold", 6);
    store->Set("total_played", 1);
    for (int frame = 0; frame <= SqliteStore::kFramesBetweenRetries; ++frame) store->Commit();
    store->Set("total_played", 2);
    store->Commit();

    blocked.reset();
    for (int frame = 0; frame <= SqliteStore::kFramesBetweenRetries; ++frame) store->Commit();
    EXPECT_EQ(Stored(), 6);
    store->Set("total_played", 3);
    store.reset();
    const SqliteStore after(folder.path());
    EXPECT_EQ(after.Get("total_played", 0), 3);
    EXPECT_EQ(after.values().size(), 2);
  }
}

TEST_F(SqliteStoreTest, AValueOfTheWrongTypeAloneTakesItsDefault) {
  {
    SqliteStore store(folder.path());
    for (const char* key : {"gold", "level", "ratio", "seen", "odd", "best"}) store.Set(key, 1);
    store.Set("speed", 2.5f);
  }
  {
    Database intruder(folder / kFile);
    intruder.RunScript(R"(
      UPDATE entry SET value = 'lots' WHERE key = 'gold';
      UPDATE entry SET value = 9223372036854775807 WHERE key = 'level';
      UPDATE entry SET type = 2, value = 1e300 WHERE key = 'ratio';
      UPDATE entry SET type = 3, value = x'01' WHERE key = 'seen';
      UPDATE entry SET type = 7 WHERE key = 'odd';
      UPDATE entry SET type = 1, value = 9223372036854775807 WHERE key = 'best';
    )");
  }
  const std::string before = folder.Read(kFile);
  {
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    const StringMap<KeyValueStore::Value> rest{{"best", std::int64_t{9223372036854775807}},
                                               {"speed", 2.5f}};
    EXPECT_EQ(store.values(), rest);
  }
  EXPECT_EQ(folder.Read("progress.db.damaged-1"), before);
  SqliteStore store(folder.path());
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
  EXPECT_EQ(store.values().size(), 2);
}

TEST_F(SqliteStoreTest, KeepsTheCopyOfADamagedFileOnceThereIsRoomAndWritesNothingBefore) {
  const std::string before = Tamper("UPDATE entry SET value = 'lots' WHERE key = 'gold'");
  std::optional<FullDisk> full(std::in_place);
  SqliteStore store(folder.path());
  for (int frame = 0; frame <= SqliteStore::kFramesBetweenRetries; ++frame) store.Commit();
  EXPECT_EQ(store.TakeTrouble(), Unwritable);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
  EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1"));
  EXPECT_EQ(folder.Read(kFile), before);

  full.reset();
  for (int frame = 0; frame <= SqliteStore::kFramesBetweenRetries; ++frame) store.Commit();
  EXPECT_EQ(store.TakeTrouble(), Damaged);
  EXPECT_EQ(folder.Read("progress.db.damaged-1"), before);
  EXPECT_EQ(Stored("level"), 3);
  EXPECT_EQ(Database(folder / kFile).Query("SELECT 1 FROM entry WHERE key = 'gold'").Next(), false);
}

TEST_F(SqliteStoreTest, KeepsOneCopyOfAFileThatCannotBeMendedHoweverOftenItStarts) {
  SqliteStore(folder.path()).Set("gold", 1);
  Database intruder(folder / kFile);
  intruder.Run("UPDATE entry SET value = 'lots' WHERE key = 'gold'");
  intruder.Run("BEGIN IMMEDIATE");  // so that the value cannot be reset
  for (int start = 0; start < 3; ++start) {
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.Get("gold", 0), 0);
  }
  EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-1"));
  EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-2"));

  intruder.Run("ROLLBACK");
  SqliteStore(folder.path()).Set("gold", 2);
  EXPECT_EQ(Stored(), 2);
}

// Another program, a backup or a viewer, holds the file's lock over a whole session and its quit.
TEST_F(SqliteStoreTest, KeepsEveryPlayThatALockHeldUpAtQuitForTheNextStart) {
  SqliteStore(folder.path()).Set("gold", 5);
  std::optional<Database> intruder(folder / kFile);
  intruder->Run("BEGIN IMMEDIATE");
  const auto session = [&](int plays, int after) {
    std::vector<std::string> lines;
    const LogListener listen([&](eLogLevel, std::string_view line) { lines.emplace_back(line); });
    std::optional<SqliteStore> store(folder.path());
    EXPECT_EQ(store->Get("total_played", 0), after);
    for (int play = 1; play <= plays; ++play) {
      store->Set("total_played", after + play);
      for (int frame = 0; frame < 100; ++frame) store->Commit();
    }
    const auto quit = std::chrono::steady_clock::now();
    store.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(2));
    EXPECT_THAT(lines.back(), testing::HasSubstr(SqliteStore::kOwedName));
    EXPECT_EQ(Stored("total_played"), 0);
  };
  session(45, 0);
  session(5, 45);  // and the lock is still held at the next start

  intruder.reset();
  {
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Deferred);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_EQ(Stored("total_played"), 50);
    EXPECT_EQ(Stored(), 5);
    EXPECT_FALSE(fs::exists(folder / SqliteStore::kOwedName));
  }
  const SqliteStore store(folder.path());
  EXPECT_EQ(store.Get("total_played", 0), 50);
}

TEST_F(SqliteStoreTest, SetsAsideWhatIsOwedWhenItIsDamaged) {
  SqliteStore(folder.path()).Set("gold", 5);
  folder.Write(SqliteStore::kOwedName, "This was never a database at all.");
  SqliteStore store(folder.path());
  EXPECT_EQ(store.TakeTrouble(), Damaged);
  EXPECT_EQ(store.Get("gold", 0), 5);
  EXPECT_EQ(folder.Read("progress-owed.db.damaged-1"), "This was never a database at all.");
  EXPECT_FALSE(fs::exists(folder / SqliteStore::kOwedName));
}

// The log that a session left when it died, with the plays since the last checkpoint.
TEST_F(SqliteStoreTest, KeepsALogThatItCannotTakeInAndSaysSo) {
  constexpr int kPlays = 22;
  const fs::path log = folder / "progress.db-wal";
  const auto crash = [&] {
    SqliteStore(folder.path()).Set("gold", 5);
    if (const pid_t game = fork(); game == 0) {
      SqliteStore store(folder.path());
      for (int play = 1; play <= kPlays; ++play) {
        store.Set("total_played", play);
        store.Set("gold", 5 + play * 10);
        store.Commit();
      }
      _exit(0);
    } else {
      waitpid(game, nullptr, 0);
    }
  };
  struct Case {
    const char* name;
    std::function<std::size_t()> where;  // the byte that is changed
    std::optional<KeyValueStore::eTrouble> trouble;
    int played;
  };
  const Case cases[] = {
      {"a byte of the header", [] { return 12; }, Damaged, 0},
      {"a byte of the first frame", [] { return 32 + 24 + 100; }, Damaged, 0},
      {"a byte of the last frame, which a crash may cut short",
       [&] { return fs::file_size(log) - 100; }, std::nullopt, kPlays - 1},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    crash();
    ASSERT_GT(fs::file_size(log), 32 + 24 + 4096);
    std::string bytes = folder.Read("progress.db-wal");
    bytes[trial.where()] ^= 1;
    folder.Write("progress.db-wal", bytes);
    const std::string file = folder.Read(kFile);
    {
      SqliteStore store(folder.path());
      EXPECT_EQ(store.TakeTrouble(), trial.trouble);
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      EXPECT_EQ(store.Get("total_played", 0), trial.played);
      if (trial.trouble) {
        EXPECT_EQ(store.Get("gold", 0), 5);
        EXPECT_EQ(folder.Read("progress.db.damaged-1"), file);
        EXPECT_EQ(folder.Read("progress.db.damaged-1-wal"), bytes);
        EXPECT_EQ(fs::file_size(log), 0);
      }
    }
    EXPECT_EQ(SqliteStore(folder.path()).TakeTrouble(), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-2"));
  }
}

TEST_F(SqliteStoreTest, LeavesNothingInTheLogAfterACheckpoint) {
  if (const pid_t game = fork(); game == 0) {
    SqliteStore store(folder.path());
    store.Set("gold", 7);
    store.Commit();
    store.Set("gold", 8);
    store.Checkpoint();
    store.Commit();
    _exit(0);
  } else {
    waitpid(game, nullptr, 0);
  }
  EXPECT_EQ(fs::file_size(folder / "progress.db-wal"), 0);
  Database blind(folder / kFile, Database::eAccess::Frozen);
  Statement row = blind.Query("SELECT value FROM entry WHERE key = 'gold'");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.Integer(0), 8);
}

TEST_F(SqliteStoreTest, RefusesAFolderThatIsInUse) {
  const SqliteStore first(folder.path());
  EXPECT_THROW(SqliteStore{folder.path()}, FatalError);
}

}  // namespace
}  // namespace lumenwick
