#include "platform/owed_mark.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lumenwick {
namespace {

// Each entry as its key, a zero byte that no key holds, its type and its value's bytes.
void Append(std::string& text, const std::string& key, const KeyValueStore::Value& value) {
  text += key;
  text += '\0';
  text += static_cast<char>(value.index());
  std::visit(
      [&](auto plain) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(plain)>>(plain);
        text.append(bytes.begin(), bytes.end());
      },
      value);
}

}  // namespace

std::int64_t OwedMark(const StringMap<KeyValueStore::Value>& owed) {
  std::vector<const StringMap<KeyValueStore::Value>::value_type*> entries;
  entries.reserve(owed.size());
  for (const auto& entry : owed) entries.push_back(&entry);
  std::ranges::sort(entries, {}, [](const auto* entry) { return std::string_view(entry->first); });
  std::string text;
  for (const auto* entry : entries) Append(text, entry->first, entry->second);

  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  std::int64_t mark = 0;
  std::memcpy(&mark, digest.data(), sizeof(mark));
  return mark;
}

std::optional<std::int64_t> TakenIn(Database& progress) {
  try {
    if (!progress.Query("SELECT 1 FROM sqlite_schema WHERE name = 'taken_in'").Next()) {
      return std::nullopt;
    }
    Statement mark = progress.Query("SELECT owed FROM taken_in");
    if (mark.Next() && mark.IsInteger(0)) return mark.Integer(0);
  } catch (const DatabaseError&) {
    // A damaged file that has lost the mark takes in what is owed again, in the place of what of
    // it still reads.
  }
  return std::nullopt;
}

void MarkTakenIn(Database& progress, std::int64_t mark) {
  progress.RunScript(fmt::format(kTakenInTable, "main").c_str());
  progress.Run("DELETE FROM taken_in");
  progress.Run("INSERT INTO taken_in VALUES (?)", mark);
}

}  // namespace lumenwick
