// Rows under keys, read from a data text. A row stays where it is for as long as its table lives.
#pragma once

#include <map>
#include <type_traits>

#include "data/data_text.h"
#include "engine/string_map.h"

namespace lumenwick {

// `Key` is int or std::string_view.
template <class Key, class Data>
class TableBase {
 public:
  using Map = std::conditional_t<std::is_same_v<Key, int>, std::map<int, Data>, StringMap<Data>>;

  // Null when there is no such row. Game thread only.
  const Data* Get(Key key) const {
    if constexpr (std::is_same_v<Key, int>) {
      return Lookup(_data, key);
    } else {
      // Spawns ask for one id many times in a row, which then costs no hashing.
      if (_lastFound.row && _lastFound.row->first == key) return &_lastFound.row->second;
      const auto found = _data.find(key);
      if (found == _data.end()) return nullptr;
      _lastFound.row = &*found;
      return &found->second;
    }
  }
  const Map& rows() const { return _data; }

  // Both add to what the table holds, and throw DataError at the first row that is wrong.
  void LoadData(std::string_view path) { Read(DataText::Require(path)); }
  void Read(const DataText& text) {
    for (const Row& row : KeyedRows(text)) Add(row);
  }

 protected:
  virtual void Add(const Row& row) = 0;

  // Under the number in the row's first cell.
  const Data& AddNumbered(const Row& row, Data data) {
    const auto [place, added] = _data.emplace(row.Int(0), std::move(data));
    if (!added) row.FailAsRepeated();
    return place->second;
  }

  Map _data;

 private:
  // Rows never move or go, so the last one found stays good; a copy starts afresh.
  struct LastFound {
    const typename Map::value_type* row = nullptr;

    LastFound() = default;
    LastFound(const LastFound& /*other*/) {}
    LastFound& operator=(const LastFound& other) {
      if (this != &other) row = nullptr;
      return *this;
    }
  };

  mutable LastFound _lastFound;
};

}  // namespace lumenwick
