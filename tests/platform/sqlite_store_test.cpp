#include "platform/sqlite_store.h"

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
  int StoredGold() {
    Database database(folder / kFile, Database::eAccess::Inspect);
    Statement row = database.Query("SELECT value FROM entry WHERE key = 'gold'");
    return row.Next() ? row.Integer(0) : 0;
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
  EXPECT_EQ(StoredGold(), 0);
  store.Commit();
  EXPECT_EQ(StoredGold(), 5);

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
  }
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
  EXPECT_EQ(StoredGold(), 5);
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
  EXPECT_EQ(StoredGold(), 5);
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
    EXPECT_EQ(StoredGold(), 6);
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
  EXPECT_EQ(StoredGold(), 2);
}

TEST_F(SqliteStoreTest, RefusesAFolderThatIsInUse) {
  const SqliteStore first(folder.path());
  EXPECT_THROW(SqliteStore{folder.path()}, FatalError);
}

}  // namespace
}  // namespace lumenwick
