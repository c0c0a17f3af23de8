#include "pack/build.h"

#include <fmt/core.h>
#include <zlib.h>

#include <map>

#include "app/text.h"
#include "pack/parallel.h"

namespace lumenwick::pack {
namespace {

// The files that the packer has made in a folder, each with the fingerprint of its inputs.
using Ledger = std::map<std::string, std::string>;

constexpr const char* kLedgerFile = ".ledger";
constexpr const char* kChecksumsFile = "checksums.txt";
constexpr const char* kUnfinished = "unfinished";

Ledger ReadLedger(const fs::path& out) {
  Ledger ledger;
  if (!fs::exists(out / kLedgerFile)) return ledger;
  for (const SourceLine& line : ReadLines(out / kLedgerFile)) {
    const auto cells = Split(line.text, "\t");
    if (cells.size() == 2) ledger.emplace(cells[0], cells[1]);
  }
  return ledger;
}

void WriteLedger(const fs::path& out, const Ledger& ledger) {
  std::string text;
  for (const auto& [file, stamp] : ledger) text += fmt::format("{}\t{}\n", file, stamp);
  WriteFile(out / kLedgerFile, text);
}

// Every asset, the data texts too: their cipher misses much damage, and a stage is read only when
// it is played, long after the start.
void WriteChecksums(const fs::path& out, const Ledger& ledger) {
  std::string text;
  for (const auto& [file, stamp] : ledger) {
    const std::string bytes = ReadFile(out / file);
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    text += fmt::format("{:08x} {}\n", crc, file);
  }
  WriteFile(out / kChecksumsFile, text);
}

}  // namespace

std::vector<std::string> Build(const Plan& plan, const fs::path& out, Fingerprint packer,
                               Problems& problems) {
  const auto stamp = [&](const Asset& asset) {
    return Fingerprint(packer).Add(asset.inputs).Text();
  };
  Ledger before = ReadLedger(out);
  Ledger ledger;
  const auto outOfDate = [&](const std::vector<Asset>& assets) {
    std::vector<const Asset*> due;
    for (const Asset& asset : assets) {
      const bool fresh = before[asset.file] == stamp(asset) && fs::exists(out / asset.file);
      ledger[asset.file] = fresh ? stamp(asset) : kUnfinished;
      if (!fresh) due.push_back(&asset);
    }
    return due;
  };
  const std::vector rounds{outOfDate(plan.assets), outOfDate(plan.indexes)};

  for (const auto& [file, oldStamp] : before) {
    if (!ledger.contains(file)) fs::remove(out / file);
  }
  // Written now as well, so that a build that is cut short leaves nothing half made as fresh.
  WriteLedger(out, ledger);

  std::vector<std::string> made;
  for (const auto& round : rounds) {
    if (problems.Any()) break;
    for (const Asset* asset : round) fs::create_directories((out / asset->file).parent_path());
    ParallelFor(round.size(), [&](size_t index) {
      const Asset& asset = *round[index];
      if (problems.Try(asset.source, [&] { asset.make(out / asset.file); })) {
        ledger.at(asset.file) = stamp(asset);
      }
    });
    for (const Asset* asset : round) {
      if (ledger.at(asset->file) != kUnfinished) made.push_back(asset->file);
    }
  }
  WriteLedger(out, ledger);
  if (!problems.Any()) WriteChecksums(out, ledger);
  return made;
}

}  // namespace lumenwick::pack
