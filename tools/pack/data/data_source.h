// The tables, stages, stories and help topics under content/, in the form that the game reads.
#pragma once

#include "data/data_text.h"
#include "pack/files.h"

namespace lumenwick::pack {

struct DataSource {
  enum class eKind { Table, Script, Story, Help };

  eKind kind;
  fs::path path;                  // a file, or a folder of them
  DataText text;                  // named as its asset; each line knows its source file
  std::vector<DataLine> headers;  // of a table: one from each of its files

  std::string Plain() const;
};

std::vector<DataSource> ReadDataSources(const fs::path& content, Problems& problems);

// Null when there is none.
const DataSource* FindTable(const std::vector<DataSource>& sources, std::string_view name);

inline Location LocationOf(const DataLine& line) { return {line.file, line.number}; }

}  // namespace lumenwick::pack
