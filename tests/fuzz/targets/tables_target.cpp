// The table readers. An input is a data text, whose header line is the name of its table.

#include <algorithm>

#include "app/format.h"
#include "app/resource_mgr.h"
#include "data/tables.h"
#include "fuzz/targets/fuzz_target.h"
#include "playtest/harness.h"
#include "progress/save_data.h"

namespace lumenwick {
namespace {

// Hands an input to the reader in kReaders whose name begins it, and mostly goes on to use what
// was parsed, as a value can be read without complaint and still fail in use. A DataError is an
// accepted outcome if it blames a line of the input; other exceptions pass out of Run. Catalogs
// read through Read are locals, but the curve goes into ExpTable and SaveData, which outlive the
// run.
constexpr int kLevels[] = {0, 50, Records::kLastLevel};

template <class Catalog>
Catalog Read(const DataText& text) {
  Catalog table;
  table.Read(text);
  return table;
}

void ReadAnimations(const DataText& text) {
  Resources resources;
  resources.ReadAniData(text);
  for (const Row& row : KeyedRows(text)) {
    // Asks for one past m_totalframe, 5 where it is 4, to try the lookup beyond the count; an id
    // that yields no animation is skipped.
    if (const SprAniData* ani = resources.Ani(row.Text(0))) ani->Spr(ani->m_totalframe + 1);
  }
}

void ReadTexts(const DataText& text) {
  Resources resources;
  resources.ReadTextData(text);
  // The text itself is the format string, so its placeholders meet an int, a float and a string.
  for (const Row& row : KeyedRows(text)) Format(resources.LocalText(row.Text(0)), -1234, 0.5f, "x");
}

void ReadCurve(const DataText& text) {
  ExpTable.Read(text);
  for (const int level : kLevels) {
    // Set anew on each turn, since AddExp may have moved it on the turn before.
    SaveData.chrlv[0] = level;
    SaveData.AddExp(0, std::numeric_limits<int>::max());
  }
}

void ReadHeroes(const DataText& text) {
  const auto table = Read<ChrCatalog>(text);
  for (const auto& [id, hero] : table.rows()) {
    for (const int level : kLevels) Format("{0:n0} {1}", hero.hp(level), hero.range(level));
  }
}

void ReadSkins(const DataText& text) {
  const auto table = Read<ChrSkinCatalog>(text);
  for (const auto& [id, skin] : table.rows()) skin.BonusText();
}

void ReadRewards(const DataText& text) {
  const auto table = Read<RewardCatalog>(text);
  for (const auto& [id, row] : table.rows()) {
    Format("{0} {1}", row._score.GetXp(id), row._time.GetTimeXp(id));
  }
}

constexpr std::pair<std::string_view, void (*)(const DataText&)> kReaders[] = {
    {"ani", ReadAnimations},
    {"text", ReadTexts},
    {"exp", ReadCurve},
    {"player", ReadHeroes},
    {"chrskin", ReadSkins},
    {"reward", ReadRewards},
    {"enemy", [](const DataText& text) { Read<EnemyCatalog>(text).SetBulletType(); }},
    {"bullet", [](const DataText& text) { Read<BulletCatalog>(text).SetBulletType(); }},
    {"item", [](const DataText& text) { Read<ItemCatalog>(text); }},
    {"209", [](const DataText& text) { StageTableData::Read(text); }},
};

class TablesTarget final : public FuzzTarget {
 public:
  TablesTarget() { _game.StartPlay(); }

  std::vector<std::string> Seeds() override {
    constexpr std::size_t kRowsInASeed = 3;
    std::vector<std::string> seeds;
    for (const auto& [name, read] : kReaders) {
      const DataText text = DataText::Require(fmt::format("data/{}", name));
      for (std::size_t row = 0; row < text.body().size(); ++row) {
        // Row 0 opens a seed, so back() has one to append to; 7 rows give seeds of 3, 3 and 1.
        if (row % kRowsInASeed == 0) seeds.emplace_back(name);
        seeds.back() += '\n' + text.body()[row].text;
      }
    }
    return seeds;
  }

  void Run(std::string_view input) override {
    const DataText text = DataText::Of("fuzzed", input);
    try {
      for (const auto& [name, read] : kReaders) {
        // Matches a prefix, not the whole header line: a header of "textual" also goes to the
        // "text" reader. An input that no name begins is read by none and passes.
        if (input.starts_with(name)) read(text);
      }
    } catch (const DataError& error) {
      const auto blamed = [&error](const DataLine& line) {
        return line.number == error.line.number && line.text == error.line.text;
      };
      Require(std::ranges::any_of(text.lines, blamed), "an error names a line of the text");
    }
  }

 private:
  Harness _game;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTablesTarget() { return std::make_unique<TablesTarget>(); }

}  // namespace lumenwick
