// A record of the key-value store that reads and writes like a variable.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "app/saturating.h"
#include "engine/backend/key_value_store.h"
#include "engine/engine.h"

namespace lumenwick {

// A store or a cloud blob may hold anything, so a record that is read is brought into its bounds.
template <class T>
struct Bounds {
  T min = std::numeric_limits<T>::lowest();
  T max = std::numeric_limits<T>::max();
};

// Never for a NaN.
template <class T>
bool Within(const Bounds<T>& bounds, T value) {
  return value >= bounds.min && value <= bounds.max;
}

// It keeps no copy: every read and every write goes to the store.
template <class T>
class Stored {
 public:
  explicit Stored(std::string key, T fallback = {}, Bounds<T> bounds = {})
      : _key(std::move(key)), _fallback(fallback), _bounds(bounds) {}
  Stored(const Stored&) = delete;

  const std::string& key() const { return _key; }
  const Bounds<T>& bounds() const { return _bounds; }

  T Get() const { return Clamp(Engine::store().Get(_key, _fallback), _bounds.min, _bounds.max); }
  operator T() const { return Get(); }

  Stored& operator=(T value) {
    Engine::store().Set(_key, value);
    return *this;
  }
  Stored& operator=(const Stored& other) { return *this = other.Get(); }

  // These stop at the ends of the type's range.
  Stored& operator+=(std::int64_t amount) { return *this = SaturatingAdd(Get(), amount); }
  Stored& operator-=(int amount) { return *this += -std::int64_t{amount}; }
  Stored& operator++() { return *this += 1; }

 private:
  std::string _key;
  T _fallback;
  Bounds<T> _bounds;
};

// A record for each id, under the prefix followed by the id.
template <class T>
class SaveDataArray {
 public:
  explicit SaveDataArray(const char* prefix, Bounds<T> bounds = {})
      : _prefix(prefix), _bounds(bounds) {}

  Stored<T> operator[](int id) const {
    return Stored<T>(_prefix + std::to_string(id), {}, _bounds);
  }

  // Whether `key` is that of one of its records.
  bool Holds(std::string_view key) const {
    const std::string_view prefix(_prefix);
    return key.size() > prefix.size() && key.starts_with(prefix) &&
           std::all_of(key.begin() + prefix.size(), key.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  }

 private:
  const char* _prefix;
  Bounds<T> _bounds;
};

}  // namespace lumenwick
