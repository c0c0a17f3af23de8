// The least data on which the game starts, for tests that must not depend on its content.
#pragma once

#include <map>
#include <string>

namespace lumenwick {

// `cells`, followed by empty ones up to `count`, as a line.
inline std::string SampleRow(std::string cells, int count) {
  for (const char c : cells) count -= c == ',';
  return cells.append(count - 1, ',') + '\n';
}

inline std::string EnemyRow(std::string cells) { return SampleRow(std::move(cells), 19); }
inline std::string BulletRow(std::string cells) { return SampleRow(std::move(cells), 9); }
inline std::string ItemRow(std::string cells) { return SampleRow(std::move(cells), 12); }
inline std::string ChrRow(std::string cells) { return SampleRow(std::move(cells), 48); }
inline std::string SkinRow(std::string cells) { return SampleRow(std::move(cells), 15); }
inline std::string RewardRow(std::string cells) { return SampleRow(std::move(cells), 34); }
inline std::string EventRow(std::string cells) { return SampleRow(std::move(cells), 12); }

// Each required table's plain text, by name.
inline std::map<std::string, std::string> SampleTables() {
  return {{"exp", "level,exp\n1,100\n2,250\n3,400\n"},
          {"player", "id\n"},
          {"enemy", "id\n"},
          {"enemy2", "id\n"},
          {"bullet", "id\n"},
          {"item", "id\n"},
          {"reward", "id\n"},
          {"chrskin", "id\n"}};
}

}  // namespace lumenwick
