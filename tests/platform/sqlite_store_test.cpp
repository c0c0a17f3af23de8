#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "engine/log.h"
#include "support/fuse.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using enum KeyValueStore::eTrouble;
namespace fs = std::filesystem;
using Values = StringMap<KeyValueStore::Value>;

// Another program's view that never ends, in the place of the table.
constexpr const char* kEndlessView = R"(
  CREATE VIEW entry (key, type, value) AS
    WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT 'k' || i, 0, i FROM n;
)";

// Fails a test that does not end within its time, rather than let it fill the memory.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  ~Watchdog() { alarm(0); }
};

// Runs `act` in a process of its own, which it must kill.
bool IsKilled(const std::function<void()>& act) {
  const pid_t child = fork();
  if (child == 0) {
    act();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// While it lives, this thread opens files as a user without privilege would, so that the modes of
// folders bind a test run by root too. That user owns all that `folder` holds but `theirs`, and may
// pass through `folder`, which remains another's.
class AsAPlainUser {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit AsAPlainUser(const fs::path& folder, const std::vector<fs::path>& theirs = {})
      : _root(geteuid() == 0) {
    if (!_root) return;
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (std::ranges::find(theirs, entry.path()) != theirs.end()) continue;
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    setfsgid(kNobody);
    setfsuid(kNobody);
  }
  AsAPlainUser(const AsAPlainUser&) = delete;
  AsAPlainUser& operator=(const AsAPlainUser&) = delete;
  ~AsAPlainUser() {
    if (!_root) return;
    setfsuid(0);
    setfsgid(0);
  }

 private:
  bool _root;
};

class SqliteStoreTest : public testing::Test {
 protected:
  static constexpr const char* kFile = SqliteStore::kFileName;
  static constexpr const char* kOwed = SqliteStore::kOwedName;

  // As the game knows them: of the keys of these tests, only these two.
  static std::optional<std::size_t> TypeOf(std::string_view key) {
    if (key == "gold" || key == "total_played") return KeyValueStore::Value(0).index();
    return std::nullopt;
  }

  // Every value of a file, all of them ints, as a second program finds them.
  static Values Held(const fs::path& file) {
    Database database(file, Database::eAccess::Inspect);
    Values values;
    for (Statement row = database.Query("SELECT key, value FROM entry"); row.Next();) {
      values[row.Bytes(0)] = static_cast<int>(row.Integer(1));
    }
    return values;
  }

  // A run that cannot save as it quits, since another program holds the file: it owes its plays.
  void Owe(int played) {
    Database intruder(folder / kFile);
    intruder.Run("BEGIN IMMEDIATE");
    SqliteStore(folder.path(), TypeOf).Set("total_played", played);
  }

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
    Database(folder / kFile).RunScript(sql);
    return folder.Read(kFile);
  }

  // A run on `profile` that makes `writes` and is killed before its log is checkpointed; then a
  // byte of its first frame flips. The log, as it is left.
  std::string KillAndDamageTheLog(const fs::path& profile,
                                  const std::function<void(SqliteStore&)>& writes) {
    if (const pid_t game = fork(); game == 0) {
      SqliteStore store(profile);
      writes(store);
      _exit(0);  // and the log is left as it was
    } else {
      waitpid(game, nullptr, 0);
    }
    std::string log = folder.Read("progress.db-wal");
    log[32 + 24 + 100] ^= 1;  // in the page of the first frame
    folder.Write("progress.db-wal", log);
    return log;
  }

  // Progress over two leaves of the table below its root, saved by a clean quit.
  Values SaveAVeteran() {
    constexpr int kSkins = 200;
    Values saved{{"gold", 18000}, {"total_played", 63}};
    for (int skin = 0; skin < kSkins; ++skin) saved[fmt::format("ownedchrskin{:03}", skin)] = skin;
    SqliteStore store(folder.path(), TypeOf);
    for (const auto& [key, value] : saved) store.Set(key, value);
    return saved;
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
    EXPECT_EQ(store.values(), (Values{{"gold", 5}}));  // as the last quit kept it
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

// Another program's trigger would undo every write, and its view would never end. With no copy
// kept at a quit, what is kept is what the file's own table still reads.
TEST_F(SqliteStoreTest, SetsAsideAFileThatHoldsMoreThanOurTableAndKeepsWhatItsTableHolds) {
  const Watchdog watchdog(60);
  const Values all{{"gold", 1}, {"level", 3}};
  struct Case {
    const char* name;
    std::string sql;
    Values kept;
  };
  const Case cases[] = {
      {"a trigger that undoes every write",
       "CREATE TRIGGER undo AFTER INSERT ON entry BEGIN DELETE FROM entry WHERE key = new.key; END",
       all},
      {"an index", "CREATE INDEX by_value ON entry (value)", all},
      {"another table", "CREATE TABLE note (text); INSERT INTO note VALUES ('hello')", all},
      {"our table made again, with a check that refuses a gold of 6", R"(
         CREATE TABLE copy (key TEXT PRIMARY KEY, type INTEGER, value CHECK (value < 5))
           WITHOUT ROWID;
         INSERT INTO copy SELECT * FROM entry;
         DROP TABLE entry;
         ALTER TABLE copy RENAME TO entry;
       )",
       all},
      {"a key held as bytes, beside which a save would add its text",
       "UPDATE entry SET key = CAST(key AS BLOB) WHERE key = 'level'",
       {{"gold", 1}}},
      {"a view that never ends in the place of the table",
       std::string("DROP TABLE entry;") + kEndlessView,
       {}},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    const std::string before = Tamper(trial.sql.c_str());
    fs::remove(folder / "progress.db.kept");
    {
      SqliteStore store(folder.path());
      EXPECT_EQ(store.TakeTrouble(), Damaged);
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      EXPECT_EQ(store.values(), trial.kept);
      store.Set("gold", 6);
    }
    const fs::path aside = folder / "progress.db.damaged-1";
    EXPECT_TRUE(fs::exists(aside) && folder.Read(aside.filename().string()) == before) << "no copy";
    Values after = trial.kept;
    after["gold"] = 6;
    EXPECT_EQ(Held(folder / kFile), after);
    Database fresh(folder / kFile, Database::eAccess::Inspect);
    Statement schema = fresh.Query("SELECT group_concat(type || ' ' || name) FROM sqlite_schema");
    EXPECT_TRUE(schema.Next() && schema.Bytes(0) == "table entry");
    EXPECT_EQ(SqliteStore(folder.path()).TakeTrouble(), std::nullopt);
  }
}

// The marks beside the progress, of what was owed that it took in and of the copy that a quit kept,
// are read at every start: another program's view under either name would never end.
TEST_F(SqliteStoreTest, StartsPastAViewThatNeverEndsUnderTheNameOfAMark) {
  const Watchdog watchdog(60);
  constexpr const char* kEndless =
      "AS WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i)";
  struct Case {
    const char* file;
    std::string sql;
    std::optional<KeyValueStore::eTrouble> told;
  };
  const Case cases[] = {
      {kFile, fmt::format("CREATE VIEW taken_in (owed) {} FROM n", kEndless), Damaged},
      {"progress.db.kept",
       fmt::format("DROP TABLE kept; CREATE VIEW kept (generation, digest) {}, 0 FROM n", kEndless),
       std::nullopt},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.file);
    fs::remove_all(folder.path());
    {
      SqliteStore store(folder.path());
      store.Set("gold", 1);
    }
    Database(folder / trial.file).RunScript(trial.sql.c_str());
    {
      SqliteStore store(folder.path());
      EXPECT_EQ(store.TakeTrouble(), trial.told);
      EXPECT_EQ(store.values(), (Values{{"gold", 1}}));
    }
    // The next quit keeps a copy of its own in the place of another program's.
    Database kept(folder / "progress.db.kept", Database::eAccess::Inspect);
    EXPECT_TRUE(kept.Query("SELECT 1 FROM kept").Next());
  }
}

TEST_F(SqliteStoreTest, SetsAsideAFileToWhichATriggerIsAddedWhileItPlaysAndLosesNoWrite) {
  SqliteStore store(folder.path());
  store.Set("level", 3);
  store.Commit();
  Database(folder / kFile)
      .Run(
          "CREATE TRIGGER undo AFTER INSERT ON entry BEGIN DELETE FROM entry WHERE key = new.key; "
          "END");
  store.Set("gold", 6);
  store.Commit();
  EXPECT_EQ(store.TakeTrouble(), Damaged);
  EXPECT_EQ(Held(folder / kFile), (Values{{"gold", 6}, {"level", 3}}));
  EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-1"));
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
  EXPECT_EQ(store.TakeTrouble(), InUse) << "the folder can be written to, and the disk has room";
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
  fs::remove(folder / "progress.db.kept");  // which would bring back every value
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
  EXPECT_EQ(Stored(), 1);  // as the last quit kept it
}

TEST_F(SqliteStoreTest, KeepsOneCopyOfAFileThatCannotBeMendedHoweverOftenItStarts) {
  SqliteStore(folder.path()).Set("gold", 1);
  Database intruder(folder / kFile);
  intruder.Run("UPDATE entry SET value = 'lots' WHERE key = 'gold'");
  intruder.Run("BEGIN IMMEDIATE");  // so that the value cannot be reset
  for (int start = 0; start < 3; ++start) {
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.Get("gold", 0), 1);  // as the last quit kept it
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
    EXPECT_EQ(Held(folder / SqliteStore::kBeforeOwedName), (Values{{"gold", 5}}));
  }
  const SqliteStore store(folder.path());
  EXPECT_EQ(store.Get("total_played", 0), 50);
}

TEST_F(SqliteStoreTest, SetsAsideWhatIsOwedWhenItIsDamaged) {
  SqliteStore(folder.path()).Set("gold", 5);
  folder.Write(SqliteStore::kOwedName, "This was never a database at all.");
  SqliteStore store(folder.path());
  EXPECT_EQ(store.TakeTrouble(), NotTakenIn);
  EXPECT_EQ(store.Get("gold", 0), 5);
  EXPECT_EQ(folder.Read("progress-owed.db.damaged-1"), "This was never a database at all.");
  EXPECT_FALSE(fs::exists(folder / SqliteStore::kOwedName));
}

// What a database viewer leaves there as it opens the file, and what is ours but not all there.
TEST_F(SqliteStoreTest, SetsAsideAnythingOwedThatDoesNotProveWholeAndLeavesTheProgressAsItWas) {
  const Watchdog watchdog(60);
  {
    SqliteStore store(folder.path(), TypeOf);
    store.Set("gold", 18000);
    store.Set("total_played", 63);
  }
  Owe(64);
  const std::string profile = folder.Read(kFile);
  const std::string ours = folder.Read(kOwed);
  constexpr const char* kTable =
      "CREATE TABLE entry (key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID;";
  const auto made = [](const std::string& sql) {
    return [sql](const fs::path& owed) { Database(owed).RunScript(sql.c_str()); };
  };
  const auto tampered = [&](const char* sql) {
    return [&, sql](const fs::path& owed) {
      folder.Write(kOwed, ours);
      Database(owed).Run(sql);
    };
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"an empty file", [&](const fs::path&) { folder.Write(kOwed, ""); }},
      {"the table alone", made(kTable)},
      {"one key", made(std::string(kTable) + "INSERT INTO entry VALUES ('gold', 0, 5);")},
      {"not a database", [&](const fs::path&) { folder.Write(kOwed, "gold = 5"); }},
      {"ours, a row short", tampered("DELETE FROM entry WHERE key = 'gold'")},
      {"ours, with a long under a key of an int",
       tampered("UPDATE entry SET type = 1, value = 4611686018427387904 WHERE key = 'gold'")},
      {"ours, with a trigger",
       tampered("CREATE TRIGGER undo AFTER INSERT ON entry BEGIN SELECT 1; END")},
      {"a mark beside a view that never ends",
       made(std::string("CREATE TABLE owed (rows INTEGER); INSERT INTO owed VALUES (2);") +
            kEndlessView)},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    folder.Write(kFile, profile);
    trial.make(folder / kOwed);
    const std::string owed = folder.Read(kOwed);
    {
      SqliteStore store(folder.path(), TypeOf);
      EXPECT_EQ(store.TakeTrouble(), NotTakenIn);
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      EXPECT_EQ(store.values(), (Values{{"gold", 18000}, {"total_played", 63}}));
    }
    EXPECT_TRUE(folder.Read(kFile) == profile) << "the progress has changed";
    const fs::path aside = folder / "progress-owed.db.damaged-1";
    EXPECT_TRUE(fs::exists(aside) && folder.Read(aside.filename().string()) == owed) << "no copy";
    EXPECT_FALSE(fs::exists(folder / kOwed));
    EXPECT_EQ(SqliteStore(folder.path(), TypeOf).TakeTrouble(), std::nullopt);
  }
}

TEST_F(SqliteStoreTest, SavesOnPastAFolderInThePlaceOfWhatIsOwedAndSaysSoOnce) {
  SqliteStore(folder.path()).Set("gold", 5);
  fs::create_directory(folder / kOwed);
  std::vector<std::string> lines;
  {
    const LogListener listen([&](eLogLevel, std::string_view line) { lines.emplace_back(line); });
    SqliteStore store(folder.path());
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    for (int frame = 1; frame <= SqliteStore::kFramesBetweenRetries; ++frame) {
      store.Set("gold", frame);
      store.Commit();
    }
  }
  EXPECT_EQ(Stored(), SqliteStore::kFramesBetweenRetries);
  EXPECT_TRUE(fs::is_directory(folder / kOwed));
  EXPECT_EQ(
      std::ranges::count_if(
          lines, [](const std::string& line) { return line.find(kOwed) != std::string::npos; }),
      1);
}

// A file of what was owed that stays once it is taken in, here one that another user made in a
// folder that lets each user remove only their own, is taken in once: every later run plays on from
// the run before it, and so does the run after one that found the file damaged and started afresh,
// or found it emptied and filled it from the copy kept at quit, which must keep the mark too.
TEST_F(SqliteStoreTest, TakesInWhatIsOwedOnceThoughItCannotBeRemoved) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a file that the game cannot remove";
  SqliteStore(folder.path(), TypeOf).Set("gold", 5);
  Owe(63);
  fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
  const AsAPlainUser plain(folder.path(), {folder / kOwed});
  int played = 63;
  for (const int plays : {19, 12, 7}) {
    SqliteStore store(folder.path(), TypeOf);
    EXPECT_EQ(store.TakeTrouble(), played == 63 ? std::optional(Deferred) : std::nullopt);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_EQ(store.Get("total_played", 0), played);
    store.Set("total_played", played += plays);
  }
  ASSERT_TRUE(fs::exists(folder / kOwed)) << "the folder let it go";
  EXPECT_EQ(Held(folder / SqliteStore::kBeforeOwedName), (Values{{"gold", 5}}));

  {
    SqliteStore store(folder.path(), TypeOf);
    Database(folder / kFile).Run("ALTER TABLE entry ADD COLUMN note");  // so it refuses every write
    store.Set("total_played", ++played);
    store.Commit();
    EXPECT_EQ(store.TakeTrouble(), Damaged);
  }
  EXPECT_EQ(SqliteStore(folder.path(), TypeOf).Get("total_played", 0), played);

  SqliteStore(folder.path(), TypeOf).Set("total_played", ++played);
  folder.Write(kFile, "");
  {
    SqliteStore store(folder.path(), TypeOf);
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt) << "taken in again";
    EXPECT_EQ(store.Get("total_played", 0), played);
  }
  EXPECT_EQ(SqliteStore(folder.path(), TypeOf).Get("total_played", 0), played);
}

// The copy of what the newest take-in replaced is the only one kept, so it must not be lost to a
// disk too full for the next one, nor stop every save when a folder has its name.
TEST_F(SqliteStoreTest, KeepsTheCopyOfWhatWasOwedReplacedPastAFullDiskOrAFolder) {
  const fs::path copy = folder / SqliteStore::kBeforeOwedName;
  SqliteStore(folder.path(), TypeOf).Set("gold", 5);
  Owe(1);
  EXPECT_EQ(SqliteStore(folder.path(), TypeOf).TakeTrouble(), Deferred);
  const std::string older = folder.Read(copy.filename().string());
  Owe(2);
  {
    const FullDisk full;
    SqliteStore store(folder.path(), TypeOf);
    EXPECT_EQ(store.Get("total_played", 0), 2);
  }
  EXPECT_TRUE(folder.Read(copy.filename().string()) == older) << "the older copy is lost";
  EXPECT_EQ(Stored("total_played"), 1);

  fs::remove(copy);
  fs::create_directories(copy / "kept");
  EXPECT_EQ(SqliteStore(folder.path(), TypeOf).TakeTrouble(), Deferred);
  EXPECT_EQ(Stored("total_played"), 2);
  EXPECT_EQ(Held(copy), (Values{{"gold", 5}, {"total_played", 1}}));
  EXPECT_TRUE(fs::exists(folder / "progress.db.before-owed.damaged-1/kept"));
}

// The rows that still read of a damaged file were to be written afresh when what was owed, which
// lacks one of them, took their place.
TEST_F(SqliteStoreTest, TakesInWhatIsOwedOverADamagedFileThatHoldsAKeyThatItLacks) {
  constexpr std::size_t kLeaf = 4096;  // the second page, the table's only one
  constexpr std::size_t kFragmentedBytes = 7;
  {
    SqliteStore store(folder.path(), TypeOf);
    store.Set("gold", 18000);
    store.Set("total_played", 63);
  }
  Owe(64);
  fs::remove(folder / "progress.db.kept");  // which would replace every row that reads
  Database(folder / kFile).Run("INSERT INTO entry VALUES ('aaa_extra', 0, 1)");
  std::string bytes = folder.Read(kFile);
  ASSERT_EQ(bytes.size(), 2 * kLeaf);
  bytes[kLeaf + kFragmentedBytes] += 4;  // which fails the file's check, while every row reads
  folder.Write(kFile, bytes);
  {
    SqliteStore store(folder.path(), TypeOf);
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_EQ(store.TakeTrouble(), Deferred);
    EXPECT_EQ(store.values(), (Values{{"gold", 18000}, {"total_played", 64}}));
  }
  EXPECT_EQ(Held(folder / kFile), (Values{{"gold", 18000}, {"total_played", 64}}));
  EXPECT_TRUE(folder.Read("progress.db.damaged-1") == bytes) << "not kept as it was";
  EXPECT_FALSE(fs::exists(folder / kOwed));
}

// A run that cannot save as it quits is killed while it keeps what it owes, and the start after it
// while it takes that in: the progress is what it was before the run or after it, whole, and the
// copy of what the run's progress replaced is never replaced by the run's progress itself.
TEST_F(SqliteStoreTest, LosesNothingToAKillWhileWhatIsOwedIsKeptOrTakenIn) {
  const Values before{{"gold", 5}, {"total_played", 1}};
  const Values after{{"gold", 25}, {"total_played", 2}};
  {
    SqliteStore store(folder.path(), TypeOf);
    store.Set("gold", 5);
    store.Set("total_played", 1);
  }
  std::optional<Database> intruder(folder / kFile);
  intruder->Run("BEGIN IMMEDIATE");
  const auto owe = [&](int fuseLength) {
    std::optional<SqliteStore> store(std::in_place, folder.path(), TypeOf);
    store->Set("gold", 25);
    store->Set("total_played", 2);
    const Fuse fuse(fuseLength);
    store.reset();
    return fuse.burnt();
  };
  const int oweBytes = owe(std::numeric_limits<int>::max());
  fs::remove(folder / kOwed);
  for (const int moment : {0, oweBytes / 3, oweBytes * 2 / 3, oweBytes}) {
    SCOPED_TRACE(fmt::format("killed after {} of the {} bytes of what is owed", moment, oweBytes));
    ASSERT_TRUE(IsKilled([&] { owe(moment); }));
    const CopyOf remains(folder);
    EXPECT_FALSE(fs::exists(remains / kOwed));
    const SqliteStore store(remains.path(), TypeOf);
    EXPECT_EQ(store.values(), before);
  }
  owe(std::numeric_limits<int>::max());
  intruder.reset();

  const auto start = [](const fs::path& profile, int fuseLength) {
    const Fuse fuse(fuseLength);
    SqliteStore(profile, TypeOf).TakeTrouble();
    return fuse.burnt();
  };
  int commitBytes = 0;
  {
    const CopyOf profile(folder);
    const Fuse fuse(std::numeric_limits<int>::max());
    {
      const SqliteStore store(profile.path(), TypeOf);
      commitBytes = fuse.burnt();  // and then it forgets what was owed
      ASSERT_EQ(store.values(), after);
    }
  }
  for (const int moment : {0, commitBytes / 2, commitBytes - 1, commitBytes}) {
    SCOPED_TRACE(
        fmt::format("killed after {} of the {} bytes of taking it in", moment, commitBytes));
    const CopyOf profile(folder);
    ASSERT_TRUE(IsKilled([&] { start(profile.path(), moment); }));
    const CopyOf remains(profile);
    const Values found = Held(remains / kFile);
    if (found == before) {
      EXPECT_TRUE(fs::exists(remains / kOwed));
    } else {
      EXPECT_EQ(found, after);
    }
    const SqliteStore store(remains.path(), TypeOf);
    EXPECT_EQ(store.values(), after);
    EXPECT_EQ(Held(remains / SqliteStore::kBeforeOwedName), before);
    EXPECT_FALSE(fs::exists(remains / kOwed));
  }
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
    std::function<std::size_t()> where;              // the byte that is changed
    std::optional<KeyValueStore::eTrouble> trouble;  // only where it is certainly damage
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
      }
      EXPECT_EQ(folder.Read("progress.db.damaged-1"), file);
      EXPECT_EQ(folder.Read("progress.db.damaged-1-wal"), bytes);
      EXPECT_EQ(fs::file_size(log), 0);
    }
    EXPECT_EQ(SqliteStore(folder.path()).TakeTrouble(), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-2"));
  }
}

// The copy of a file found damaged, and of its log, is there whole or not at all, wherever a kill
// stops it: a copy cut short would take the number of the whole one that the next start makes.
TEST_F(SqliteStoreTest, KeepsTheCopyOfADamagedFileWholeOrNotAtAllWhenKilled) {
  constexpr int kSkins = 4000;
  constexpr int kPlays = 60;
  {
    SqliteStore store(folder.path());
    for (int skin = 0; skin < kSkins; ++skin) store.Set(fmt::format("ownedchrskin{:04}", skin), 1);
  }
  const std::string log = KillAndDamageTheLog(folder.path(), [&](SqliteStore& store) {
    for (int play = 1; play <= kPlays; ++play) {
      store.Set(fmt::format("ownedchrskin{:04}", play * kSkins / kPlays), 2);
      store.Commit();
    }
  });
  const std::string file = folder.Read(kFile);
  constexpr std::size_t kLogIndex = 32768;  // the first file that a start makes, and may not cut
  ASSERT_GT(file.size(), 2 * kLogIndex);
  ASSERT_GT(log.size(), 2 * file.size());
  for (const std::size_t moment : {file.size() / 2, file.size() + log.size() / 4}) {
    SCOPED_TRACE(fmt::format("killed as a file grows past {} bytes", moment));
    const CopyOf profile(folder);
    ASSERT_TRUE(IsKilled([&] {
      std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      const rlimit full{moment, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &full);
      const SqliteStore store(profile.path());
    }));
    using Copy = std::pair<const char*, const std::string*>;
    for (const auto& [name, bytes] :
         {Copy{"progress.db.damaged-1", &file}, Copy{"progress.db.damaged-1-wal", &log}}) {
      EXPECT_TRUE(!fs::exists(profile / name) || profile.Read(name) == *bytes) << name << " cut";
    }
    SqliteStore store(profile.path());
    EXPECT_EQ(store.TakeTrouble(), Damaged);
    EXPECT_TRUE(profile.Read("progress.db.damaged-1") == file);
    EXPECT_TRUE(profile.Read("progress.db.damaged-1-wal") == log);
    EXPECT_FALSE(fs::exists(profile / "progress.db.damaged-2"));
  }
}

// A player may keep the progress elsewhere and link it into the data folder.
TEST_F(SqliteStoreTest, FindsTheLogOfALinkedFileBesideTheFileThatItNames) {
  const fs::path profile = folder / "profile";
  SqliteStore(folder.path()).Set("gold", 5);
  fs::create_directories(profile);
  fs::create_symlink(folder / kFile, profile / kFile);
  const std::string log = KillAndDamageTheLog(profile, [](SqliteStore& store) {
    for (const int gold : {6, 7}) {
      store.Set("gold", gold);
      store.Commit();
    }
  });

  SqliteStore store(profile);
  EXPECT_EQ(store.TakeTrouble(), Damaged);
  EXPECT_EQ(store.Get("gold", 0), 5);
  EXPECT_EQ(folder.Read("progress.db.damaged-1-wal"), log);
  EXPECT_TRUE(fs::is_symlink(profile / kFile));
}

// A flipped byte in the header of a page fails the file's check while every row still reads. Noise
// over a page of the table stops the reading there, and the rows before it are kept.
TEST_F(SqliteStoreTest, KeepsWhatStillReadsOfADamagedFile) {
  constexpr std::size_t kPage = 4096;
  constexpr int kSkins = 200;
  Values sound{{"gold", 18000}, {"total_played", 63}};
  for (int skin = 0; skin < kSkins; ++skin) sound[fmt::format("ownedchrskin{:03}", skin)] = skin;
  {
    SqliteStore store(folder.path(), TypeOf);
    for (const auto& [key, value] : sound) store.Set(key, value);
  }
  const std::string file = folder.Read(kFile);
  constexpr char kLeaf = 0x0a;  // the first byte of a leaf of the table
  const auto leafOf = [&](std::string_view key) {
    std::size_t page = 0;
    for (std::size_t at = file.find(key); at != std::string::npos; at = file.find(key, at + 1)) {
      if (file[page = at / kPage * kPage] == kLeaf) break;
    }
    return page;
  };
  const std::size_t firstLeaf = leafOf("gold");
  const std::size_t lastLeaf = leafOf("total_played");
  ASSERT_NE(firstLeaf, lastLeaf);
  constexpr std::size_t kFragmentedBytes = 7;  // within the page's header
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    std::function<void(const Values&)> expect;
  };
  const Case cases[] = {
      {"a count of free bytes",
       [&](std::string& bytes) { bytes[firstLeaf + kFragmentedBytes] += 4; },
       [&](const Values& kept) { EXPECT_EQ(kept, sound); }},
      {"a leaf of noise", [&](std::string& bytes) { bytes.replace(lastLeaf, kPage, kPage, 'x'); },
       [&](const Values& kept) {
         EXPECT_EQ(kept.at("gold"), KeyValueStore::Value(18000));
         EXPECT_FALSE(kept.contains("total_played"));
         EXPECT_GT(kept.size(), kSkins / 4);
       }},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    std::string bytes = file;
    trial.damage(bytes);
    folder.Write(kFile, bytes);
    Values kept;
    {
      SqliteStore store(folder.path(), TypeOf);
      EXPECT_EQ(store.TakeTrouble(), Damaged);
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      kept = store.values();
      trial.expect(kept);
    }
    EXPECT_TRUE(folder.Read("progress.db.damaged-1") == bytes) << "no copy as it was";
    EXPECT_EQ(Held(folder / kFile), kept);
    EXPECT_EQ(SqliteStore(folder.path(), TypeOf).TakeTrouble(), std::nullopt);
  }
}

// What a fault leaves of the file after a clean quit, or after a run that saved more since and was
// killed, the copy kept at that quit fills in: all of it while the file has not been written
// since, and only what no longer reads once it has, since the rows that read are newer.
TEST_F(SqliteStoreTest, LosesNothingThatTheLastQuitSavedToADamagedOrEmptiedFile) {
  constexpr std::size_t kPage = 4096;
  const Values saved = SaveAVeteran();
  const CopyOf quit(folder);
  const std::string file = folder.Read(kFile);
  ASSERT_EQ(file.size(), 4 * kPage);
  ASSERT_EQ(file[kPage], 0x02) << "the second page is not the root of the table";
  const std::size_t gold = file.find("gold");  // followed by its value, 18000 in two bytes
  ASSERT_EQ(file.substr(gold + 4, 2), "\x46\x50");
  const auto killedRun = [&] {
    if (const pid_t game = fork(); game == 0) {
      SqliteStore store(folder.path(), TypeOf);
      store.Set("gold", 19000);
      store.Set("total_played", 64);
      store.Checkpoint();
      store.Commit();
      store.Set("gold", 19500);  // which the log holds
      store.Commit();
      _exit(0);
    } else {
      waitpid(game, nullptr, 0);
    }
    ASSERT_GT(fs::file_size(folder / "progress.db-wal"), 0);
  };
  Values newerGold = saved;
  newerGold["gold"] = 19500;
  struct Case {
    const char* name;
    bool killed;
    std::function<void(std::string&)> damage;
    const Values& expected;
  };
  const Case cases[] = {
      {"cut to nothing", false, [](std::string& bytes) { bytes.clear(); }, saved},
      {"cut to nothing beside its log", true, [](std::string& bytes) { bytes.clear(); }, saved},
      {"cut to its first byte, which reads as a file never set up", false,
       [](std::string& bytes) { bytes.resize(1); }, saved},
      {"a byte at the root of the table", false, [&](std::string& bytes) { bytes[kPage] ^= 1; },
       saved},
      {"a byte of a value", false, [&](std::string& bytes) { bytes[gold + 5] ^= 1; }, saved},
      {"a leaf of noise", true,
       [&](std::string& bytes) { bytes.replace(3 * kPage, kPage, kPage, 'x'); }, newerGold},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    fs::copy(quit.path(), folder.path());
    if (trial.killed) killedRun();
    std::string bytes = folder.Read(kFile);
    trial.damage(bytes);
    folder.Write(kFile, bytes);
    const std::string log = trial.killed ? folder.Read("progress.db-wal") : "";
    {
      SqliteStore store(folder.path(), TypeOf);
      EXPECT_EQ(store.TakeTrouble(), Damaged);
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      EXPECT_EQ(store.values(), trial.expected);
    }
    EXPECT_TRUE(folder.Read("progress.db.damaged-1") == bytes) << "no copy as it was";
    if (trial.killed) {
      EXPECT_TRUE(folder.Read("progress.db.damaged-1-wal") == log) << "no copy of the log";
    }
    EXPECT_EQ(Held(folder / kFile), trial.expected);
    const SqliteStore after(folder.path(), TypeOf);
    EXPECT_EQ(after.values(), trial.expected);
  }

  SCOPED_TRACE("a first start cut short, which leaves an empty file and nothing else");
  fs::remove_all(folder.path());
  folder.Write(kFile, "");
  SqliteStore store(folder.path(), TypeOf);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

// A flipped byte, a zeroed run of 512 bytes or a cut, at offsets all over the file after a clean
// quit: not one of them loses a value.
TEST_F(SqliteStoreTest, LosesNoValueToOneFaultAnywhereInTheFileAfterACleanQuit) {
  constexpr std::size_t kStride = 251;  // a prime, to land in every part of a header and a cell
  constexpr std::size_t kRun = 512;
  const Values saved = SaveAVeteran();
  const std::string file = folder.Read(kFile);
  const std::string kept = folder.Read("progress.db.kept");
  struct Fault {
    const char* name;
    std::function<void(std::string&, std::size_t)> apply;
  };
  const Fault faults[] = {
      {"a flipped byte", [](std::string& bytes, std::size_t at) { bytes[at] ^= 0xff; }},
      {"a zeroed run",
       [](std::string& bytes, std::size_t at) { bytes.replace(at, kRun, kRun, '\0'); }},
      {"a cut", [](std::string& bytes, std::size_t at) { bytes.resize(at); }},
  };
  for (const Fault& fault : faults) {
    for (std::size_t at = 0; at < file.size(); at += kStride) {
      SCOPED_TRACE(fmt::format("{} at {}", fault.name, at));
      fs::remove_all(folder.path());
      std::string bytes = file;
      fault.apply(bytes, at);
      folder.Write(kFile, bytes);
      folder.Write("progress.db.kept", kept);
      const SqliteStore store(folder.path(), TypeOf);
      ASSERT_EQ(store.values(), saved);
    }
  }
}

// A quit that is killed while it keeps its copy leaves the older one as it was, so that a file cut
// to nothing afterwards still comes back as one of the two quits left it: whether the copy is
// brought up to date with what the run changed, or made afresh, as after a run that was killed.
TEST_F(SqliteStoreTest, KeepsTheCopyWholeOrAsItWasWhenAQuitIsKilled) {
  const Values before{{"gold", 5}, {"total_played", 1}};
  const Values after{{"gold", 25}, {"total_played", 2}};
  const auto quit = [&](const fs::path& profile, int fuseLength) {
    std::optional<SqliteStore> store(std::in_place, profile, TypeOf);
    for (const auto& [key, value] : after) store->Set(key, value);
    store->Commit();
    const Fuse fuse(fuseLength);
    store.reset();
    return fuse.burnt();
  };
  for (const bool afresh : {false, true}) {
    SCOPED_TRACE(afresh ? "made afresh" : "brought up to date");
    fs::remove_all(folder.path());
    {
      SqliteStore store(folder.path(), TypeOf);
      for (const auto& [key, value] : before) store.Set(key, value);
    }
    if (afresh) {
      ASSERT_TRUE(IsKilled([&] {
        SqliteStore store(folder.path(), TypeOf);
        store.Set("gold", 15);
        store.Commit();
        raise(SIGKILL);
      }));
    }
    const int copyBytes = quit(CopyOf(folder).path(), std::numeric_limits<int>::max());
    ASSERT_GT(copyBytes, 0);
    for (const int moment : {0, copyBytes / 3, copyBytes * 2 / 3, copyBytes}) {
      SCOPED_TRACE(fmt::format("killed after {} of the {} bytes of the copy", moment, copyBytes));
      const CopyOf profile(folder);
      ASSERT_TRUE(IsKilled([&] { quit(profile.path(), moment); }));
      const CopyOf remains(profile);
      EXPECT_EQ(SqliteStore(CopyOf(remains).path(), TypeOf).values(), after);
      remains.Write(kFile, "");
      SqliteStore store(remains.path(), TypeOf);
      EXPECT_EQ(store.TakeTrouble(), Damaged);
      EXPECT_THAT(store.values(), testing::AnyOf(before, after));
    }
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

// Two games on one progress file would each write over the plays of the other, so the second is
// refused, however it reaches the file; once the first has gone, it starts.
TEST_F(SqliteStoreTest, RefusesASecondGameOnTheSameProgressWhateverPathReachesIt) {
  const fs::path profile = folder / "profile";
  const fs::path other = folder / "other";
  const auto linkTheFile = [&] {
    fs::create_directories(other);
    fs::create_symlink(profile / kFile, other / kFile);
  };
  struct Case {
    const char* name;
    fs::path first;
    fs::path second;
    std::function<void()> make = [] {};
    bool plain = false;  // run as a user whom the modes of folders bind
  };
  const Case cases[] = {
      {"the same folder", profile, profile},
      {"a relative path", profile, fs::relative(profile)},
      {"a linked folder", profile, other, [&] { fs::create_symlink(profile, other); }},
      {"a link to the file", profile, other, linkTheFile},
      {"a link to a file that is yet to be made", other, profile, linkTheFile},
      {"a file that the first sets aside and starts afresh", profile, profile,
       [&] { folder.Write("profile/progress.db", "This was never a database at all."); }},
      {"a folder that can be written but not read", profile, profile,
       [&] { fs::permissions(profile, fs::perms::owner_write | fs::perms::owner_exec); }, true},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder.path());
    fs::create_directories(profile);
    trial.make();
    std::optional<AsAPlainUser> plain;
    if (trial.plain) plain.emplace(folder.path());
    {
      const SqliteStore first(trial.first);
      try {
        const SqliteStore second(trial.second);
        ADD_FAILURE() << "a second game started";
      } catch (const FatalError& refused) {
        EXPECT_THAT(refused.what(), testing::HasSubstr("already running"));
      }
    }
    EXPECT_NO_THROW(SqliteStore{trial.second});
    fs::permissions(profile, fs::perms::owner_all);  // so that it can be cleared
  }
}

}  // namespace
}  // namespace lumenwick
