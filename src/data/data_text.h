// The lines and cells of a data text, each knowing where it came from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace lumenwick {

// The plain text of an enciphered asset, whose password is its own name. None when there is no
// such asset; throws FatalError when it is damaged.
std::optional<std::string> DecTextAsset(std::string_view path);

struct DataLine {
  std::string text;
  std::string file;  // the asset in the game, the source file in the packer
  int number = 0;    // from 1
};

// Reads "FILE:LINE: PROBLEM".
class DataError : public FatalError {
 public:
  DataError(const DataLine& line, std::string_view problem)
      : FatalError("{}:{}: {}", line.file, line.number, problem), line(line), problem(problem) {}

  DataLine line;
  std::string problem;
};

struct DataText {
  std::string name;
  std::vector<DataLine> lines;  // none of them empty; the first is the header

  // Any mix of CR LF, CR and LF ends the lines.
  static DataText Of(std::string_view name, std::string_view plain);
  static std::optional<DataText> Load(std::string_view path);
  static DataText Require(std::string_view path);  // throws FatalError when it is missing

  std::span<const DataLine> body() const { return std::span(lines).subspan(!lines.empty()); }
};

// The cells of a line, which outlives it. Reading past the last cell throws DataError.
class Row {
 public:
  // Cut at commas and tabs.
  explicit Row(const DataLine& line);

  // Cut at commas only.
  static Row WithoutEmptyCells(const DataLine& line);

  const DataLine& line() const { return *_line; }
  int size() const { return static_cast<int>(_cells.size()); }

  std::string Text(int cell) const { return std::string(Cell(cell)); }
  int Int(int cell, int fallback = 0) const;
  float Float(int cell, float fallback = 0) const;
  bool Flag(int cell) const { return !Cell(cell).empty(); }

  [[noreturn]] void Fail(std::string_view problem) const { throw DataError(*_line, problem); }
  [[noreturn]] void FailAsRepeated() const;

 private:
  Row(const DataLine& line, std::vector<std::string_view> cells)
      : _line(&line), _cells(std::move(cells)) {}

  std::string_view Cell(int cell) const;

  const DataLine* _line;
  std::vector<std::string_view> _cells;
};

// The rows after the header that have something in their first cell.
std::vector<Row> KeyedRows(const DataText& text);

}  // namespace lumenwick
