// A hash map from names that is searched by string_view, without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace lumenwick {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

// The value that any map holds under `key`, or null.
template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace lumenwick
