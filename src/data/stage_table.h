// The stage scripts: a timed list of enemy waves for each stage and mode.
#pragma once

#include <map>

#include "data/data_text.h"
#include "engine/string_map.h"
#include "engine/vec2.h"

namespace lumenwick {

struct StageEventData {
  float time = 0;  // seconds from the script's start
  std::string enemyid;
  std::string ainame;
  std::string atkname;
  Vec2 pos;
  float dir = 0;
  float speed = 0;
  int num = 1;  // enemies in a row, `width` apart
  float width = 0;
  int times = 1;  // rows, `interval` seconds apart
  float interval = 0;

  static StageEventData Read(const Row& row, float time);
};

struct StageTableData {
  std::vector<StageEventData> eventlist;  // the last is the boss

  static StageTableData Read(const DataText& text);
};

class StageCatalog {
 public:
  // By record id; null when there is no such script. Each is read when it is first asked for.
  const StageTableData* TryGet(int id);
  static std::optional<StageTableData> Load(int id);

  // Only a script that has been read already.
  const StageTableData* Get(int id) const { return Lookup(_data, id); }

 private:
  std::map<int, StageTableData> _data;
};

inline StageCatalog StageTable;

}  // namespace lumenwick
