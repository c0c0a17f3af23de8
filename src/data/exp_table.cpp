/*
 * Reads the curve into a local list and replaces the old one only once every check has passed.
 */
#include "data/exp_table.h"

namespace lumenwick {

void ExpCurve::Read(const DataText& text) {
  std::vector<int> values;
  for (const Row& row : KeyedRows(text)) {
    // A cell without a number repeats the level before: 10, blank, 30 reads as 10, 10, 30. In the
    // first row it gives 0 and fails.
    values.push_back(row.Int(1, values.empty() ? 0 : values.back()));
    if (values.back() < 1) row.Fail("a level must take at least 1 experience");
  }
  if (values.size() < 2) {
    throw DataError(
        text.lines.empty() ? DataLine{.file = text.name, .number = 1} : text.lines.back(),
        "the experience curve needs at least two rows");
  }
  _data = std::move(values);
  _lvmax = static_cast<int>(_data.size()) - 1;
  _expmax = _data.back();
}

}  // namespace lumenwick
