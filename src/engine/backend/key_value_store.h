// Typed values under string keys, which a back end may keep from one run to the next.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/string_map.h"

namespace lumenwick {

// By itself it forgets everything when it dies. All values are held in memory, so reading is cheap.
class KeyValueStore {
 public:
  using Value = std::variant<int, std::int64_t, float, bool>;

  // The type that the game keeps under a key, as the index of its value: none for a key that the
  // game does not know, which may hold any.
  using TypeOfKey = std::function<std::optional<std::size_t>(std::string_view key)>;

  enum class eTrouble {
    Damaged,     // what was kept could not be read and has been set aside
    Unwritable,  // changes are not being kept for now
    InUse,       // another program holds what is kept: changes wait until it lets go
    Unreadable,  // what was kept is out of reach, so nothing of this run is written over it
    Deferred,    // what the last run could not keep as it ended was held aside, and is back now
    NotTakenIn,  // what was found held aside is not whole: it is kept apart, and nothing changed
  };

  virtual ~KeyValueStore() = default;

  // `fallback` for a key that is absent or holds another type.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Lookup(_values, key));
    return value ? *value : fallback;
  }

  void Set(std::string_view key, Value value) {
    if (const Value* old = Lookup(_values, key); old && *old == value) return;
    OnChange(_values.insert_or_assign(std::string(key), value).first->first);
  }

  void EraseAll() {
    _values.clear();
    OnEraseAll();
  }

  const StringMap<Value>& values() const { return _values; }

  // Makes all changes since the last call permanent, wholly or not at all. Called once a frame.
  virtual void Commit() {}

  // Asks that what has been committed reach its lasting place soon, so that a crash finds little
  // left to take in. Called at the end of a play.
  virtual void Checkpoint() {}

  void Report(eTrouble trouble) { _troubles.push_back(trouble); }

  // What the player has yet to be told, oldest first.
  std::optional<eTrouble> TakeTrouble() {
    if (_troubles.empty()) return std::nullopt;
    const eTrouble oldest = _troubles.front();
    _troubles.erase(_troubles.begin());
    return oldest;
  }

 protected:
  virtual void OnChange(const std::string& /*key*/) {}
  virtual void OnEraseAll() {}

  StringMap<Value> _values;

 private:
  std::vector<eTrouble> _troubles;
};

}  // namespace lumenwick
