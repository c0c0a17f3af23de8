#include "platform/sqlite_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/log.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using enum KeyValueStore::eTrouble;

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
    EXPECT_EQ(store.TakeTrouble(), Unwritable);
    intruder.reset();
    store.Set("gold", 1);
  }
  EXPECT_EQ(StoredGold(), 5);
}

TEST_F(SqliteStoreTest, RefusesAFolderThatIsInUse) {
  const SqliteStore first(folder.path());
  EXPECT_THROW(SqliteStore{folder.path()}, FatalError);
}

}  // namespace
}  // namespace lumenwick
