// The experience that each level takes.
#pragma once

#include "data/data_text.h"

namespace lumenwick {

class ExpCurve {
 public:
  int _lvmax = 99;      // the last level index of the text, 1 or more
  int _expmax = 99999;  // what that level and every later one takes, 1 or more

  // Both throw DataError for a curve of fewer than two rows or with a value below 1.
  void LoadData(std::string_view path) { Read(DataText::Require(path)); }
  void Read(const DataText& text);

  // From level index `lv` to the next.
  int Exp(int lv) const { return lv < _lvmax ? Get(lv) : _expmax; }

  // A row of the text; 0 when there is none.
  int Get(int key) const { return key >= 0 && key < std::ssize(_data) ? _data[key] : 0; }

 private:
  std::vector<int> _data;
};

inline ExpCurve ExpTable;

}  // namespace lumenwick
