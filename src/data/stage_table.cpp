/*
 * Reads stage scripts on demand and keeps them by id. TryGet() looks in the map first and goes to
 * Load() only for an id it does not hold; a missing script is not remembered, so the next call
 * looks for it again.
 */
#include "data/stage_table.h"

#include "app/format.h"

namespace lumenwick {

StageEventData StageEventData::Read(const Row& row, float time) {
  return {
      .time = time,
      .enemyid = row.Text(1),
      .ainame = row.Flag(2) ? row.Text(2) : "AttackBase",
      .atkname = row.Text(3),
      .pos = {row.Float(4), row.Float(5, 480)},
      .dir = row.Float(6, 180),
      .speed = row.Float(7, 300),
      .num = row.Int(8, 1),
      .width = row.Float(9, 100),
      .times = row.Int(10, 1),
      .interval = row.Float(11, 1),
  };
}

StageTableData StageTableData::Read(const DataText& text) {
  StageTableData script;
  float time = 0;
  for (const DataLine& line : text.body()) {
    const Row row(line);
    // The first cell is the wait since the row before: 2 and then 3 put waves at 2 and 5 seconds.
    // A row without an enemy still moves the clock, and a blank wait adds 0, so KeyedRows(), which
    // skips such rows, would not do here.
    time += row.Float(0);
    if (row.Flag(1)) script.eventlist.push_back(StageEventData::Read(row, time));
  }
  return script;
}

const StageTableData* StageCatalog::TryGet(int id) {
  if (const StageTableData* known = Get(id)) return known;
  std::optional<StageTableData> script = Load(id);
  return script ? &(_data[id] = std::move(*script)) : nullptr;
}

std::optional<StageTableData> StageCatalog::Load(int id) {
  const std::optional<DataText> text = DataText::Load(Format("data/{0:d3}", id));
  // A text with nothing but a header counts as no script.
  if (!text || text->body().empty()) return std::nullopt;
  return StageTableData::Read(*text);
}

}  // namespace lumenwick
