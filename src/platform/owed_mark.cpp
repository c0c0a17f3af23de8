#include "platform/owed_mark.h"

#include <bit>
#include <string_view>
#include <type_traits>

namespace lumenwick {
namespace {

// The one table that the progress keeps beside its entries, with one row.
constexpr const char* kMakeTakenIn = R"(
  CREATE TABLE IF NOT EXISTS taken_in (owed INTEGER NOT NULL);
)";

// Of the 64-bit FNV-1a digest.
constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;
constexpr int kBitsInAByte = 8;

class Digest {
 public:
  void Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) Mix(byte);
  }

  void Add(std::uint64_t word, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
      Mix(static_cast<unsigned char>(word >> (byte * kBitsInAByte)));
  }

  std::uint64_t value() const { return _value; }

 private:
  void Mix(unsigned char byte) { _value = (_value ^ byte) * kPrime; }

  std::uint64_t _value = kOffsetBasis;
};

std::uint64_t BitsOf(const KeyValueStore::Value& value) {
  return std::visit(
      [](auto plain) -> std::uint64_t {
        if constexpr (std::is_same_v<decltype(plain), float>) {
          return std::bit_cast<std::uint32_t>(plain);
        } else {
          return static_cast<std::uint64_t>(plain);
        }
      },
      value);
}

}  // namespace

std::int64_t OwedMark(const StringMap<KeyValueStore::Value>& owed) {
  std::uint64_t sum = 0;  // of the digests of the entries, which no order changes
  for (const auto& [key, value] : owed) {
    Digest entry;
    entry.Add(key);  // the type and the value take a fixed length after it
    entry.Add(value.index(), 1);
    entry.Add(BitsOf(value), sizeof(std::uint64_t));
    sum += entry.value();
  }
  return std::bit_cast<std::int64_t>(sum);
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
  progress.RunScript(kMakeTakenIn);
  progress.Run("DELETE FROM taken_in");
  progress.Run("INSERT INTO taken_in VALUES (?)", mark);
}

}  // namespace lumenwick
