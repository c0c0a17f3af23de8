/*
 * Reads the data sources into the plan, lets the game's own readers judge them, and makes an
 * enciphered asset of each. The readers fill global tables, which must start empty and stay filled
 * for the cross-check that follows. A reader's DataError becomes a problem at the line it names,
 * and the remaining sources are still read.
 */
#include "pack/data/plan_data.h"

#include "app/resource_mgr.h"
#include "data/encryptor.h"
#include "data/tables.h"

namespace lumenwick::pack {
namespace {

struct TableReader {
  std::string_view name;
  void (*read)(const DataText&);
  bool required = true;
};

// Both enemy texts go into the one EnemyTable. A missing ani or text table is passed over without
// a report.
constexpr TableReader kReaders[] = {
    {"ani", [](const DataText& text) { ResourceMgr.ReadAniData(text); }, false},
    {"text", [](const DataText& text) { ResourceMgr.ReadTextData(text); }, false},
    {"exp", [](const DataText& text) { ExpTable.Read(text); }},
    {"player", [](const DataText& text) { ChrTable.Read(text); }},
    {"enemy", [](const DataText& text) { EnemyTable.Read(text); }},
    {"enemy2", [](const DataText& text) { EnemyTable.Read(text); }},
    {"bullet", [](const DataText& text) { BulletTable.Read(text); }},
    {"item", [](const DataText& text) { ItemTable.Read(text); }},
    {"reward", [](const DataText& text) { RewardTable.Read(text); }},
    {"chrskin", [](const DataText& text) { ChrSkinTable.Read(text); }},
};

void TryReading(const DataSource& source, auto read, Problems& problems) {
  try {
    read(source.text);
  } catch (const DataError& error) {
    // A text without lines has none to blame, so the problem goes to the source's path. The reader
    // stops at its first DataError, so a source shows at most one such problem in a run.
    problems.Report(source.text.lines.empty() ? Location{source.path} : LocationOf(error.line),
                    error.problem);
  }
}

void ReadAsTheGameDoes(const fs::path& content, const Plan& plan, Problems& problems) {
  // The game only warns of a repeated enemy or bullet. CrossCheck says where it is.
  const LogListener quiet([](eLogLevel, std::string_view) {});
  ClearTables();
  ResourceMgr = {};
  for (const auto& [name, read, required] : kReaders) {
    if (const DataSource* table = FindTable(plan.texts, name)) {
      TryReading(*table, read, problems);
    } else if (required) {
      problems.Report({content / "tables" / fmt::format("{}.csv", name)}, "this table is missing");
    }
  }
  for (const DataSource& source : plan.texts) {
    if (source.kind == DataSource::eKind::Script) {
      TryReading(source, StageTableData::Read, problems);
    }
  }
}

}  // namespace

void PlanData(const fs::path& content, Plan& plan, Problems& problems) {
  plan.texts = ReadDataSources(content, problems);
  ReadAsTheGameDoes(content, plan, problems);

  std::set<std::string> names;
  for (const DataSource& source : plan.texts) {
    const std::string& name = source.text.name;
    const Location where{source.path};
    // All kinds share the one data/ folder: tables/enemy.csv and story/enemy.txt would both become
    // data/enemy. The asset is still planned, but RunBuild stops at the problem before anything is
    // made.
    if (!names.insert(name).second) {
      problems.Report(where, fmt::format("another data text is named \"{}\" too", name));
    }
    problems.Try(where, [&] {
      // The name goes into the cipher as well as the path, so deciphering must be given the same
      // name.
      plan.assets.push_back(
          ReadyAsset("data/" + name, where, Encryptor::Encrypt(source.Plain(), name)));
    });
  }
}

}  // namespace lumenwick::pack
