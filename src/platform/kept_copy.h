// A copy of the progress as the last clean quit left it, made whole or not at all, from which a
// start fills in what a damaged or emptied progress file no longer holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/backend/key_value_store.h"

namespace lumenwick {

// What a copy says of itself, which reads without reading its values.
struct KeptMark {
  std::int64_t generation = 0;  // that the progress file bore when the copy was made
  std::uint64_t digest = 0;     // of its values
  // That of the last file of what was owed that the progress had taken in, which a file filled from
  // the copy must not take in again.
  std::optional<std::int64_t> takenIn;

  bool operator==(const KeptMark&) const = default;
};

// The generation that a progress file takes as it moves on from `generation`: a positive 32-bit
// number, as the file's header keeps it.
std::int64_t NextGeneration(std::int64_t generation);

class KeptCopy {
 public:
  static constexpr const char* kSuffix = ".kept";

  // The copy of `file`, which lies beside it.
  explicit KeptCopy(const std::filesystem::path& file);

  const std::filesystem::path& path() const { return _path; }

  // None when there is no copy, or its mark does not read.
  std::optional<KeptMark> mark() const;

  // All of it; throws DatabaseError when the values that read are not those that were kept.
  StringMap<KeyValueStore::Value> Read() const;

  // Replaces the copy by one of `values` once that is whole on the disk; throws DatabaseError, and
  // leaves the older one, when it cannot.
  void Make(const StringMap<KeyValueStore::Value>& values, std::int64_t generation,
            std::optional<std::int64_t> takenIn) const;

  // Brings the copy up to `values` by writing only the keys that changed, in one transaction that
  // survives a cut of the power; throws DatabaseError, leaving it as it was, when it cannot.
  void Update(const StringMap<KeyValueStore::Value>& values, const std::set<std::string>& changed,
              std::int64_t generation, std::optional<std::int64_t> takenIn) const;

 private:
  std::filesystem::path _path;
};

}  // namespace lumenwick
