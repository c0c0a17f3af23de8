/*
 * Sorts the entries by key, joins them into one string of bytes and cuts its SHA-256 down to 64
 * bits.
 */
#include "platform/value_digest.h"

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

using Values = StringMap<KeyValueStore::Value>;

// An entry as its key, a zero byte, its type and its value's bytes.
void Append(std::string& text, std::string_view key, const KeyValueStore::Value& value) {
  text += key;
  text += '\0';
  text += static_cast<char>(value.index());
  std::visit(
      [&](auto plain) {
        // The raw bits count, so 0.0f and -0.0f give different digests though they compare equal.
        const auto bytes = std::bit_cast<std::array<char, sizeof(plain)>>(plain);
        text.append(bytes.begin(), bytes.end());
      },
      value);
}

}  // namespace

std::uint64_t DigestOf(const Values& values) {
  // Pointers spare a copy of each entry, and stay valid because the map does not change here.
  std::vector<const Values::value_type*> entries;
  entries.reserve(values.size());
  for (const auto& entry : values) entries.push_back(&entry);
  std::ranges::sort(entries, {}, [](const auto* entry) { return std::string_view(entry->first); });
  std::string text;
  for (const auto* entry : entries) Append(text, entry->first, entry->second);

  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  std::uint64_t first = 0;
  // Takes the first 8 of the 32 bytes, in the machine's own byte order.
  std::memcpy(&first, digest.data(), sizeof(first));
  return first;
}

}  // namespace lumenwick
