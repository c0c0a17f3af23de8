/*
 * Runs game services that keep their data in a local database file, with several clients on one
 * file standing in for several games. Requests only queue work: the answer comes from a later
 * DeliverCompletions on the same client. Most tests use lockstep clients, for which one such call
 * is enough to bring the answer; the tests of a busy file leave lockstep off, since there the
 * frames or the quit must not wait. Clearing the clients stands for quitting, after which the file
 * can be examined, damaged or opened again.
 */
#include "platform/local_services.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/log.h"
#include "platform/damaged_file.h"
#include "platform/database.h"
#include "platform/services_file.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LocalServicesTest : public testing::Test {
 protected:
  LocalServices& Connect(LocalServices::Options options) {
    // Overrides whatever file the caller gave, so that every client made here shares the one in
    // the scratch folder.
    options.file = folder / "services.db";
    LocalServices& client = clients.emplace_back(std::move(options));
    // On "time" the lowest value is the best one, on "score" the highest. The tests rely on these
    // names and on the order of the two achievements.
    client.Activate({{{"score"}, {"time", true}}, {"first", "second"}});
    return client;
  }

  // Takes a turn of its own: the sign-in is answered before this returns, so games that must sign
  // in at the same moment use Connect instead.
  LocalServices& SignIn(std::string player) {
    LocalServices& client = Connect({.player = std::move(player), .lockstep = true});
    client.SignIn([](bool success) { EXPECT_TRUE(success); });
    client.DeliverCompletions();
    return client;
  }

  // The answer to a request, which must not come inside the call.
  template <class Answer>
  Answer Ask(LocalServices& client, auto request, auto... arguments) {
    std::optional<Answer> answer;
    (client.*request)(arguments..., [&](Answer given) { answer = std::move(given); });
    EXPECT_FALSE(answer.has_value());
    client.DeliverCompletions();
    // Throws if that one delivery brought no answer, so this is for lockstep clients only. The
    // callback refers to the local above and must have run by now.
    return answer.value();
  }

  bool Report(LocalServices& client, const char* board, std::int64_t value) {
    return Ask<bool>(client, &LocalServices::ReportScore, board, value);
  }
  GameServices::Standings Scores(LocalServices& client, const char* board, int rows) {
    return Ask<GameServices::Standings>(client, &LocalServices::LoadScores, board, rows);
  }

  // Declared before the clients, and so destroyed after them: their file's folder outlives every
  // client.
  ScratchFolder folder;
  // A deque, since adding at its end leaves the references that Connect has handed out valid.
  std::deque<LocalServices> clients;
  LogListener quiet{[](eLogLevel, std::string_view) {}};
};

TEST_F(LocalServicesTest, BoardsRankEachPlayersBest) {
  LocalServices& ann = SignIn("ann");
  // A quote in the name would end an SQL string early if the name were pasted into a statement. It
  // must come back unchanged.
  LocalServices& bob = SignIn("bob'); --");
  LocalServices& cy = SignIn("cy");
  for (const char* board : {"score", "time"}) {
    // The best value is neither the first nor the last on either board: 30 for "score", 10 for
    // "time". Keeping just the first or the latest report would fail.
    for (const int value : {20, 30, 10, 25}) Report(cy, board, value);
    Report(bob, board, 30);
    Report(ann, board, 15);
  }

  // cy and bob tie at 30, and cy, who reported first, ranks above bob despite signing in later.
  // Ann falls outside the two rows asked for, yet still gets her own rank, 3.
  const auto scores = Scores(ann, "score", 2);
  EXPECT_THAT(scores.top, ElementsAre(FieldsAre("cy", 1, 30), FieldsAre("bob'); --", 2, 30)));
  EXPECT_THAT(scores.own, Optional(FieldsAre("ann", 3, 15)));
  EXPECT_THAT(Scores(ann, "time", 2).top,
              ElementsAre(FieldsAre("cy", 1, 10), FieldsAre("ann", 2, 15)));

  EXPECT_FALSE(Report(ann, "no such board", 1));
  // Signing out closes even a board that exists, and hides scores that the file still holds.
  ann.SignOut();
  EXPECT_FALSE(Report(ann, "score", 99));
  EXPECT_TRUE(Scores(ann, "score", 2).top.empty());
}

TEST_F(LocalServicesTest, AchievementsAndSnapshotsBelongToTheirPlayer) {
  using Achievements = std::vector<GameServices::Achievement>;
  using Bytes = std::optional<std::string>;
  // The length is given because the literal would otherwise end at its zero byte, and a snapshot
  // must keep what follows it.
  const std::string bytes("a\0b", 3);
  LocalServices& first = SignIn("ann");
  // No completions are delivered after these two requests, so destroying the client has to see
  // them both written.
  first.ReportAchievement("second");
  first.CommitSnapshot("save", {bytes}, [](bool) {});
  clients.clear();  // quitting loses no report

  LocalServices& ann = SignIn("ann");
  EXPECT_THAT(Ask<Achievements>(ann, &LocalServices::LoadAchievements),
              ElementsAre(FieldsAre("first", false), FieldsAre("second", true)));
  EXPECT_EQ(Ask<Bytes>(ann, &LocalServices::ReadSnapshot, "save"), bytes);

  LocalServices& bob = SignIn("bob");
  EXPECT_FALSE(Ask<Achievements>(bob, &LocalServices::LoadAchievements).at(1).completed);
  EXPECT_EQ(Ask<Bytes>(bob, &LocalServices::ReadSnapshot, "save"), std::nullopt);
}

TEST_F(LocalServicesTest, GamesThatStartAtOnceShareANewFile) {
  constexpr int kGames = 6;
  for (int game = 0; game < kGames; ++game) {
    // Every sign-in is under way before any is awaited, so the games compete to create the file.
    // The long patience lets each wait for its turn.
    LocalServices& client =
        Connect({.player = std::to_string(game), .lockstep = true, .patience = 60s});
    client.SignIn([&client, game](bool) { client.ReportScore("score", game, [](bool) {}); });
  }
  // The first pass answers the sign-ins, whose callbacks report the scores; the second answers
  // those reports.
  for (int frame = 0; frame < 2; ++frame) {
    for (LocalServices& client : clients) client.DeliverCompletions();
  }
  EXPECT_EQ(Scores(clients[0], "score", 10).top.size(), kGames);
}

TEST_F(LocalServicesTest, FramesGoOnWhileTheFileIsBusy) {
  Database intruder(folder / "services.db");
  intruder.Run("BEGIN EXCLUSIVE");
  LocalServices& client = Connect({.player = "ann", .patience = 60s});
  std::optional<bool> answer;
  client.SignIn([&](bool success) { answer = success; });
  for (int frame = 0; frame < 20; ++frame) {
    // Without lockstep this must return at once, though the sign-in cannot finish while the
    // intruder holds its lock.
    client.DeliverCompletions();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(answer, std::nullopt);

  intruder.Run("ROLLBACK");
  while (!answer) client.DeliverCompletions();
  EXPECT_TRUE(client.IsSignedIn());
}

TEST_F(LocalServicesTest, AnyFailureIsAnsweredAsOne) {
  // A file named from the current folder after that folder has gone cannot even be named.
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::create_directory(folder / "gone");
  std::filesystem::current_path(folder / "gone");
  std::filesystem::remove(folder / "gone");
  std::optional<bool> answer;
  {
    // Built directly, because Connect would replace the relative name. The inner block ends the
    // client while the current folder is still missing.
    LocalServices client({.file = "services.db", .player = "ann", .lockstep = true});
    client.SignIn([&](bool success) { answer = success; });
    client.DeliverCompletions();
  }
  // The current folder belongs to the whole process, so it is restored before anything else runs.
  std::filesystem::current_path(home);
  // An empty optional does not equal false, so a request left unanswered fails here too.
  EXPECT_EQ(answer, false);
}

// Once, sign-in said "try again later" for as long as the file stayed what it was, and a file
// that was a database got our tables added before it was set aside.
TEST_F(LocalServicesTest, AFileThatIsNotOursIsSetAsideAsItWasFoundAndAFreshOneStarted) {
  const fs::path file = folder / "services.db";
  const std::pair<const char*, std::function<void()>> forgeries[] = {
      {"not a database",
       [&] { std::ofstream(file) << "not a database, though as long as the header of one"; }},
      {"another program's",
       [&] { Database(file).RunScript("CREATE TABLE note (text); INSERT INTO note VALUES (1)"); }},
      {"ours with other columns",
       [&] { Database(file).RunScript("CREATE TABLE player (name TEXT, since INTEGER)"); }},
      {"ours with a check that refuses every other player",
       [&] {
         // The column has the right name, yet no row for ann could be added.
         Database(file).RunScript(
             "CREATE TABLE player (name TEXT PRIMARY KEY CHECK (name = 'bob'))");
       }},
      {"ours and another",
       [&] {
         // The temporary closes the file at the end of this statement, before the foreign table is
         // added.
         ServicesFile(file, "bob", {}).AddPlayer();
         Database(file).RunScript("CREATE TABLE note (text)");
       }},
  };
  for (int number = 1; const auto& [forgery, make] : forgeries) {
    make();
    const std::string found = Contents(file);
    LocalServices& ann = SignIn("ann");
    EXPECT_TRUE(ann.IsSignedIn()) << forgery;
    EXPECT_TRUE(Report(ann, "score", 5)) << forgery;
    // The number runs on from case to case because earlier copies stay in the folder: the fifth
    // forgery becomes services.db.damaged-5.
    const fs::path aside = folder / fmt::format("services.db.damaged-{}", number++);
    EXPECT_TRUE(Contents(aside) == found) << forgery << " is not kept as it was";
    // The client has to let go of the file before the next case puts another in its place.
    clients.clear();
    fs::remove(file);
  }
}

// A file with none of our tables is fresh, and another game may be making them as this one looks.
TEST_F(LocalServicesTest, AFileWithNoneOrSomeOfOurTablesIsOurs) {
  const fs::path file = folder / "services.db";
  const std::pair<const char*, std::function<void()>> beginnings[] = {
      {"empty", [&] { std::ofstream{file}; }},
      {"a database with no tables", [&] { Database(file).RunScript("PRAGMA user_version = 7"); }},
      {"the players alone",
       [&] {
         Database(file).RunScript(
             "CREATE TABLE player (name TEXT PRIMARY KEY);"
             "INSERT INTO player VALUES ('bob')");
       }},
  };
  for (const auto& [beginning, make] : beginnings) {
    make();
    LocalServices& ann = SignIn("ann");
    EXPECT_TRUE(Report(ann, "score", 5)) << beginning;
    // The number stays 1 in every case, since no case may set anything aside.
    EXPECT_FALSE(fs::exists(folder / "services.db.damaged-1")) << beginning;
    clients.clear();
    fs::remove(file);
  }
}

// Two games that share the file both found it damaged, and the other one has set it aside already.
TEST_F(LocalServicesTest, SetsAsideOnlyTheFileThatWasFoundDamaged) {
  const fs::path file = folder / "services.db";
  std::ofstream(file) << "not a database, though as long as the header of one";
  const std::optional<FileIdentity> found = IdentityOf(file);
  // This sign-in plays the other game: it moves the damaged file to damaged-1 and starts a fresh
  // one under the old name.
  ASSERT_TRUE(SignIn("ann").IsSignedIn());
  clients.clear();

  EXPECT_EQ(SetAsideDamaged(file, found), std::nullopt);
  EXPECT_FALSE(fs::exists(folder / "services.db.damaged-2"));
  EXPECT_TRUE(ServicesFile(file, "ann", {}).HasPlayer("ann"));
  // With the identity of the file that is there now, the same call does set it aside, so it was
  // the stale identity that held it back above.
  EXPECT_TRUE(SetAsideDamaged(file, IdentityOf(file)));
}

// A forged row of many megabytes is refused without being taken into memory.
TEST_F(LocalServicesTest, ASnapshotTooLargeIsRefusedUnread) {
  constexpr std::size_t kForged = 8 << 20;
  ServicesFile file(folder / "services.db", "ann", {});
  // Exactly the largest size is still read; the limit itself is allowed.
  file.WriteSnapshot("save", {std::string(GameServices::kLargestSnapshot, 'a')});
  EXPECT_EQ(file.ReadSnapshot("save")->size(), GameServices::kLargestSnapshot);
  file.WriteSnapshot("save", {std::string(kForged, 'a')});

  const std::int64_t before = sqlite3_memory_used();
  // Resets the peak to the present use, so that the difference below covers this one read.
  // Fetching the 8 MiB row would push it past the limit.
  sqlite3_memory_highwater(/*resetFlag=*/1);
  EXPECT_THROW(file.ReadSnapshot("save"), std::length_error);
  EXPECT_LT(sqlite3_memory_highwater(0) - before, std::int64_t{GameServices::kLargestSnapshot});
}

// The game is gone within 2 s of the player's quitting, of which all but the services take a few
// tenths of a second.
TEST_F(LocalServicesTest, QuittingTakesUnderTwoSecondsWhateverIsLeft) {
  Database intruder(folder / "services.db");
  intruder.Run("BEGIN EXCLUSIVE");
  LocalServices& client = Connect({.player = "ann", .patience = 60s});
  // Each of these could wait 60 s for the lock, so quitting must give up both the request in
  // progress and those queued behind it.
  for (int request = 0; request < 100; ++request) client.SignIn([](bool) {});
  std::this_thread::sleep_for(100ms);  // so that the first one is waiting for the file
  const auto begun = std::chrono::steady_clock::now();
  clients.clear();
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 2s - 300ms);
  // Released only after the measurement, so the quit cannot have been quick because the file came
  // free.
  intruder.Run("ROLLBACK");
}

}  // namespace
}  // namespace lumenwick
