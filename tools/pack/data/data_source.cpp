/*
 * Turns the folders tables, stages, story and help into data texts whose lines remember the file
 * and line they came from. Table and script rows are split at commas, trimmed and joined again,
 * while prose goes through DataText::Of. A script file is read once for each mode, so one stage
 * file yields kModeCount sources. The helpers simply throw; Problems::Try catches around a source,
 * a table file or a script row, so one fault does not hide the next.
 */
#include "pack/data/data_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/game_shape.h"
#include "app/text.h"
#include "app/util.h"
#include "pack/failure.h"

namespace lumenwick::pack {
namespace {

using enum DataSource::eKind;
using Cells = std::vector<std::string>;

// A letter's position is its mode's index, so e is mode 0, n is 1 and h is 2.
constexpr std::string_view kModeLetters = "enh";

Cells TrimmedPieces(std::string_view text, std::string_view separator) {
  Cells pieces;
  for (const std::string_view piece : Split(text, separator)) pieces.emplace_back(Trim(piece));
  return pieces;
}

DataLine LineOf(const Cells& cells, const Location& where) {
  return {fmt::format("{}", fmt::join(cells, ",")), where.file, where.line};
}

void RequireExtension(const fs::path& file, std::string_view extension) {
  if (file.extension() != extension) Fail("only {} files belong here", extension);
}

void AppendFragment(DataSource& table, const fs::path& file) {
  RequireExtension(file, ".csv");
  // The first line of each file is its header. All the headers are kept for later comparison by
  // place, but just one enters the text: two files of a header and three rows each give two
  // headers and seven lines.
  for (bool first = true; const SourceLine& source : ReadLines(file)) {
    const DataLine line = LineOf(TrimmedPieces(source.text, ","), source.where);
    if (first) table.headers.push_back(line);
    if (!first || table.text.lines.empty()) table.text.lines.push_back(line);
    first = false;
  }
}

DataSource ReadTable(const fs::path& path, Problems& problems) {
  DataSource table{Table, path, {.name = path.stem()}};
  // Each file of a folder is tried by itself, so a bad one is reported and the others still join
  // the table.
  for (const fs::path& file : fs::is_directory(path) ? ListFolder(path) : std::vector{path}) {
    problems.Try({file}, [&] { AppendFragment(table, file); });
  }
  return table;
}

// Each field of a spec chooses by itself.
std::string ChooseForMode(const std::string& cell, int mode) {
  // With three modes, "3|4|5;7" becomes "4;7" in mode 1: the first field offers a value for each
  // mode, the second has one for all.
  Cells fields = TrimmedPieces(cell, ";");
  for (std::string& field : fields) {
    const Cells choices = TrimmedPieces(field, "|");
    if (choices.size() == kModeCount) {
      field = choices[mode];
    } else if (choices.size() > 1) {
      Fail("\"{}\" needs one value, or one for each mode", field);
    }
  }
  return fmt::format("{}", fmt::join(fields, ";"));
}

// One mode's script row, from a row that begins with the modes that have its wave.
Cells ScriptRow(Cells cells, int mode) {
  if (cells.size() < 2) Fail("a row needs its modes and a delay");
  const std::string modes = cells.front();
  cells.erase(cells.begin());
  // The modes are gone from the front by now, so cell 0 is the delay and cell 1 the wave. A row
  // without a wave may leave its modes empty.
  const bool wave = cells.size() > 1 && !cells[1].empty();
  if (modes.find_first_not_of(kModeLetters) != modes.npos || (wave && modes.empty())) {
    Fail("\"{}\" is not a choice of the modes e, n and h", modes);
  }
  // The choices are made before the modes are looked at, since the delay counts even where the
  // wave is left out. From "en,2|3|4,wave", mode 0 gets "2,wave" and mode 2 gets "4,".
  for (std::string& cell : cells) cell = ChooseForMode(cell, mode);
  if (wave && modes.find(kModeLetters[mode]) != modes.npos) return cells;
  return {cells.front(), ""};
}

DataSource ReadScript(const fs::path& file, int mode, Problems& problems) {
  RequireExtension(file, ".csv");
  const int number = Util::Str2Int(file.stem().string(), 0);
  if (number < 1 || number > kStageCount) Fail("a stage is named 01 to {}", kStageCount);

  DataSource script{Script, file, {.name = fmt::format("{:03}", RecordId(number - 1, mode))}};
  std::vector<DataLine>& lines = script.text.lines;
  for (const SourceLine& source : ReadLines(file)) {
    const Cells cells = TrimmedPieces(source.text, ",");
    problems.Try(source.where, [&] {
      // The header loses its first cell just as ScriptRow takes the modes off a row, so that the
      // columns still match.
      const bool header = lines.empty();
      lines.push_back(LineOf(
          header ? Cells(cells.begin() + 1, cells.end()) : ScriptRow(cells, mode), source.where));
    });
  }
  return script;
}

DataSource ReadProse(DataSource::eKind kind, const fs::path& file) {
  RequireExtension(file, ".txt");
  DataSource prose{kind, file, DataText::Of(file.string(), ReadFile(file))};
  prose.text.name = file.stem();
  return prose;
}

}  // namespace

std::string DataSource::Plain() const {
  // Prose is read from its file again, so its blank lines and its own spacing survive. This can
  // throw, unlike the joining of lines below.
  if (kind == Story || kind == Help) return ReadFile(path);
  std::string plain;
  for (const DataLine& line : text.lines) plain += line.text + '\n';
  return plain;
}

std::vector<DataSource> ReadDataSources(const fs::path& content, Problems& problems) {
  std::vector<DataSource> sources;
  const auto addEach = [&](const char* folder, auto read) {
    for (const fs::path& path : ListFolder(content / folder)) {
      problems.Try({path}, [&] { sources.push_back(read(path)); });
    }
  };
  addEach("tables", [&](const fs::path& path) { return ReadTable(path, problems); });
  // A fault that reads the same in every mode is shown once, because Problems keeps distinct
  // entries.
  for (int mode = 0; mode < kModeCount; ++mode) {
    addEach("stages", [&](const fs::path& file) { return ReadScript(file, mode, problems); });
  }
  addEach("story", [](const fs::path& file) { return ReadProse(Story, file); });
  addEach("help", [](const fs::path& file) { return ReadProse(Help, file); });
  return sources;
}

const DataSource* FindTable(const std::vector<DataSource>& sources, std::string_view name) {
  // The kind counts too, since a story may share a table's name. The pointer leads into the vector
  // and holds until that changes.
  const auto found = std::ranges::find_if(sources, [name](const DataSource& source) {
    return source.kind == Table && source.text.name == name;
  });
  return found == sources.end() ? nullptr : &*found;
}

}  // namespace lumenwick::pack
