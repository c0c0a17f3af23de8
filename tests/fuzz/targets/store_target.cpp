// The store of the data folder, opened as a start opens it. An input is the files that the start
// finds there, each after a heading that names it; a file without one is not there.

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <fstream>

#include "app/system_root.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/database.h"
#include "platform/kept_copy.h"
#include "platform/sqlite_store.h"
#include "playtest/harness.h"
#include "playtest/on_screen.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

using Values = StringMap<KeyValueStore::Value>;
using eTrouble = KeyValueStore::eTrouble;

constexpr std::string_view kFolderPrefix = "lumenwick-store-";
constexpr int kLongCampaign = 987'654'321;

const std::string kFiles[] = {SqliteStore::kFileName, std::string(SqliteStore::kFileName) + "-wal",
                              SqliteStore::kOwedName,
                              std::string(SqliteStore::kFileName) + KeptCopy::kSuffix};

std::string HeadingOf(std::string_view file) { return fmt::format("--- {}\n", file); }

struct Heading {
  std::size_t at = std::string_view::npos;
  const std::string* file = nullptr;
};

Heading NextHeading(std::string_view input, std::size_t from) {
  Heading first;
  for (const std::string& file : kFiles) {
    if (const std::size_t at = input.find(HeadingOf(file), from); at < first.at) {
      first = {at, &file};
    }
  }
  return first;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder as an input.
std::string InputOf(const fs::path& folder, std::initializer_list<const std::string*> files) {
  std::string input;
  for (const std::string* file : files) {
    if (fs::exists(folder / *file)) input += HeadingOf(*file) + Contents(folder / *file);
  }
  return input;
}

std::optional<std::size_t> TypeOf(std::string_view key) { return SaveData.TypeOf(key); }

// Another value than it held.
template <class T>
T Flipped(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return !value;
  } else {
    return value == T{1} ? T{2} : T{1};
  }
}

// Where it can, in memory: every run writes the files anew.
fs::path ScratchRoom() {
  std::error_code missing;
  return fs::is_directory("/dev/shm", missing) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// A crash ends the fuzzer before it can remove its folder, so each one removes those of the
// fuzzers that have gone.
void RemoveTheFoldersOfTheGone(const fs::path& room) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(room, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFolderPrefix)) continue;
    pid_t owner = 0;
    const char* digits = name.data() + kFolderPrefix.size();
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), owner);
    if (error == std::errc() && *end == '\0' && kill(owner, 0) != 0 && errno == ESRCH) {
      fs::remove_all(entry.path(), ignored);
    }
  }
}

class StoreTarget final : public FuzzTarget {
 public:
  StoreTarget() : _folder(ScratchRoom() / fmt::format("{}{}", kFolderPrefix, getpid())) {
    RemoveTheFoldersOfTheGone(_folder.parent_path());
    fs::create_directories(_folder);
  }

  ~StoreTarget() override {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }

  // Made as the game makes them.
  std::vector<std::string> Seeds() override {
    const auto& [file, log, owed, kept] = kFiles;
    std::vector<std::string> seeds;
    Empty();
    {
      Harness game({.dataFolder = _folder});
      game.StartPlay({.emptyStage = true});
    }
    seeds.push_back(InputOf(_folder, {&file, &log, &owed, &kept}));  // of a first start

    {
      Harness game({.dataFolder = _folder});
      Win(game);
      // After the play's checkpoint, each in a frame of its own: a cloud load of the records of a
      // long campaign, which writes every record of the blob, and choices in the menu.
      for (const int id : kRecordIds) {
        SaveData.highscore[id] = std::int64_t{kLongCampaign} * 1000 + id;
        SaveData.hightime[id] = 40.25f + static_cast<float>(id);
      }
      for (int chrid = 0; chrid < kChrCount; ++chrid) SaveData.chrexp[chrid] = kLongCampaign;
      Require(SaveData.DeserializeCloud(SaveData.SerializeCloud()), "the cloud load is taken");
      game.Step();
      for (const int choice : {1, 2, 3}) {
        SaveData.latest_chr = SaveData.latest_stage = choice;
        game.Step();
      }
      seeds.push_back(InputOf(_folder, {&file, &log, &owed, &kept}));  // what a kill leaves
    }
    seeds.push_back(InputOf(_folder, {&file, &log, &owed, &kept}));  // after the quit

    {
      // Another program's lock outlasts the store, which then keeps what it owes beside the file.
      Database holder(_folder / file);
      SqliteStore store(_folder, TypeOf);
      holder.Run("BEGIN IMMEDIATE");
      store.Set(SaveData.gold.key(), 12345);
      store.Commit();
    }
    seeds.push_back(InputOf(_folder, {&file, &log, &owed, &kept}));
    seeds.push_back(InputOf(_folder, {&owed}));
    return seeds;
  }

  void Run(std::string_view input) override {
    Lay(input);
    _errors.clear();
    std::vector<eTrouble> troubles;
    Values saved;
    {
      SqliteStore store(_folder, TypeOf);
      Play(store);
      while (const std::optional<eTrouble> trouble = store.TakeTrouble()) {
        troubles.push_back(*trouble);
      }
      saved = store.values();
    }
    Require(_errors.empty(), "nothing logs an error");
    // The player has been told that what they did may not have been kept.
    for (const eTrouble kept : {eTrouble::Unwritable, eTrouble::InUse, eTrouble::Unreadable}) {
      if (std::ranges::find(troubles, kept) != troubles.end()) return;
    }
    SqliteStore next(_folder, TypeOf);
    Require(next.values() == saved, "the next start finds what the last one saved");
    Require(!next.TakeTrouble(), "the next start has nothing to tell");
  }

 private:
  void Empty() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
      fs::remove_all(entry.path());
    }
  }

  void Lay(std::string_view input) const {
    Empty();
    for (Heading heading = NextHeading(input, 0); heading.file;) {
      const std::size_t begin = heading.at + HeadingOf(*heading.file).size();
      const Heading next = NextHeading(input, begin);
      std::ofstream(_folder / *heading.file, std::ios::binary)
          << input.substr(begin, next.at - begin);
      heading = next;
    }
  }

  // Reads, changes and saves a record of each type, as a play does, frame by frame; then a cloud
  // load, which writes every record of the game that the store holds.
  static void Play(SqliteStore& store) {
    const auto flip = [&store]<class T>(const Stored<T>& record) {
      store.Set(record.key(), Flipped(store.Get(record.key(), T{})));
    };
    flip(SaveData.total_played);
    store.Commit();
    flip(SaveData.gold);
    flip(SaveData.highscore[3]);
    flip(SaveData.hightime[3]);
    flip(SaveData.tutorial1);
    store.Checkpoint();  // the play has ended
    store.Commit();
    flip(SaveData.latest_stage);
    store.Commit();

    std::vector<std::pair<std::string, KeyValueStore::Value>> load;
    for (const auto& [key, value] : store.values()) {
      const auto flipped = [](auto held) { return KeyValueStore::Value(Flipped(held)); };
      if (TypeOf(key)) load.emplace_back(key, std::visit(flipped, value));
    }
    for (const auto& [key, value] : load) store.Set(key, value);
    store.Commit();
  }

  static void Win(Harness& game) {
    game.StartPlay({.emptyStage = true});
    UserData.score = UserData.kills = UserData.stagegold = 5000;
    UIPageGame::ClearStage();
    const auto hurry = [] {
      SystemRoot::timeScale = Harness::kFramesPerSecond;  // a second in every frame
      return FindOnScreen("result_continue") != nullptr;
    };
    Require(game.StepUntil(hurry, 10), "the result comes to an end");
  }

  std::vector<std::string> _errors;
  LogListener _log{[this](eLogLevel level, std::string_view line) {
    if (level == eLogLevel::Error) _errors.emplace_back(line);
  }};
  fs::path _folder;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeStoreTarget() { return std::make_unique<StoreTarget>(); }

}  // namespace lumenwick
