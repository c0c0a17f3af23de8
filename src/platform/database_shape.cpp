#include "platform/database_shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>

namespace lumenwick {
namespace {

// Where our tables are made to be compared with the file's.
constexpr const char* kOurs = "ours";

// A line for each entry of the schema. SQLite keeps the statement that made it, without the
// schema's name, so that two made alike read alike wherever they are.
std::set<std::string> Describe(Database& database, std::string_view schema) {
  const std::string entries =
      fmt::format("SELECT type, name, tbl_name, sql FROM {}.sqlite_schema", schema);
  std::set<std::string> shape;
  for (Statement entry = database.Query(entries.c_str()); entry.Next();) {
    shape.insert(fmt::format("{} {} of {}: {}", entry.Bytes(0), entry.Bytes(1), entry.Bytes(2),
                             entry.Bytes(3)));
  }
  return shape;
}

}  // namespace

bool HoldsOnly(Database& database, std::string_view tables) {
  database.RunScript(fmt::format("ATTACH ':memory:' AS {}", kOurs).c_str());
  database.RunScript(fmt::format(fmt::runtime(tables), kOurs).c_str());
  const std::set<std::string> found = Describe(database, "main");
  const std::set<std::string> ours = Describe(database, kOurs);
  database.RunScript(fmt::format("DETACH {}", kOurs).c_str());
  return std::ranges::includes(ours, found);
}

}  // namespace lumenwick
