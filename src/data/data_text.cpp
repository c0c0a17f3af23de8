/*
 * Deciphers an asset and cuts it first into numbered lines, then into cells. Load() runs
 * DecTextAsset() and Of(), and Require() turns a missing asset into an error. A Row only points
 * into its DataLine, so the DataText has to outlive the rows made from it, including those that
 * KeyedRows() returns.
 */
#include "data/data_text.h"

#include "app/text.h"
#include "app/util.h"
#include "data/encryptor.h"
#include "engine/backend/assets.h"
#include "engine/engine.h"

namespace lumenwick {

std::optional<std::string> DecTextAsset(std::string_view path) {
  const std::optional<std::string> cipher = Engine::assets().Load(path);
  if (!cipher) return std::nullopt;
  // The password is the last part of the path: "data/101" opens with "101", so a renamed asset
  // must be enciphered again.
  std::optional<std::string> plain = Encryptor::Decrypt(*cipher, Split(path, "/").back());
  if (!plain) throw FatalError("damaged asset {}", path);
  return plain;
}

DataText DataText::Of(std::string_view name, std::string_view plain) {
  DataText text{.name = std::string(name)};
  // Otherwise a CR LF would count as two line ends, and the numbers in error messages would run
  // ahead.
  const std::string unified = Replace(plain, "\r\n", "\n");
  int number = 0;
  for (const std::string_view line : Split(unified, "\r\n")) {
    ++number;
    if (!line.empty()) text.lines.push_back({std::string(line), text.name, number});
  }
  return text;
}

std::optional<DataText> DataText::Load(std::string_view path) {
  const std::optional<std::string> plain = DecTextAsset(path);
  if (!plain) return std::nullopt;
  return Of(path, *plain);
}

DataText DataText::Require(std::string_view path) {
  std::optional<DataText> text = Load(path);
  if (!text) throw FatalError("missing asset {}", path);
  return std::move(*text);
}

Row::Row(const DataLine& line) : Row(line, Split(line.text, ",\t")) {}

// "1,,3" has two cells here, and "3" is cell 1; the public constructor keeps the gap, so that "3"
// is cell 2.
Row Row::WithoutEmptyCells(const DataLine& line) { return {line, SplitNonEmpty(line.text, ",")}; }

int Row::Int(int cell, int fallback) const { return Util::Str2Int(Cell(cell), fallback); }

float Row::Float(int cell, float fallback) const { return Util::Str2Float(Cell(cell), fallback); }

void Row::FailAsRepeated() const { Fail(fmt::format("the key '{}' is repeated", Cell(0))); }

std::string_view Row::Cell(int cell) const {
  if (cell >= size()) Fail(fmt::format("the row is too short: it ends after cell {}", size()));
  return _cells[cell];
}

std::vector<Row> KeyedRows(const DataText& text) {
  std::vector<Row> rows;
  for (const DataLine& line : text.body()) {
    if (Row row(line); row.Flag(0)) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace lumenwick
