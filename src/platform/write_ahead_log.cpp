#include "platform/write_ahead_log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace lumenwick {
namespace {

// The layout of the log, in bytes: a header, then frames of a header and one page each.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // its lowest bit says how the checksums read words
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

using Checksum = std::array<std::uint32_t, 2>;

// SQLite's running checksum of `size` bytes, a multiple of 8, from `at`.
Checksum Add(Checksum sum, const std::string& bytes, std::size_t at, std::size_t size,
             bool bigEndian) {
  for (std::size_t word = at; word < at + size; word += 8) {
    sum[0] += (bigEndian ? BigEndian(bytes, word) : LittleEndian(bytes, word)) + sum[1];
    sum[1] += (bigEndian ? BigEndian(bytes, word + 4) : LittleEndian(bytes, word + 4)) + sum[0];
  }
  return sum;
}

Checksum Stored(const std::string& bytes, std::size_t at) {
  return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

}  // namespace

eLogEnd ExamineLog(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The header is written before any frame, and alone: one that was cut short is all there is.
  if (bytes.size() <= kHeaderSize) return eLogEnd::Whole;

  const std::uint32_t magic = BigEndian(bytes, 0);
  const std::uint32_t pageSize = BigEndian(bytes, 8);
  const bool bigEndian = (magic & 1) != 0;
  Checksum sum = Add({0, 0}, bytes, 0, kHeaderSize - 8, bigEndian);
  if ((magic & ~1u) != kMagic || BigEndian(bytes, 4) != kVersion || pageSize < 512 ||
      pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || sum != Stored(bytes, 24)) {
    return eLogEnd::Damaged;
  }

  const auto ofThisLog = [&](std::size_t frame) {
    return BigEndian(bytes, frame + 8) == BigEndian(bytes, 16) &&
           BigEndian(bytes, frame + 12) == BigEndian(bytes, 20);
  };
  const auto isCommit = [&](std::size_t frame) { return BigEndian(bytes, frame + 4) != 0; };
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  std::size_t frame = kHeaderSize;
  std::size_t takenUpTo = kHeaderSize;  // the end of the last commit that passes
  for (; frame + frameSize <= bytes.size(); frame += frameSize) {
    if (!ofThisLog(frame) || BigEndian(bytes, frame) == 0) break;
    sum = Add(sum, bytes, frame, 8, bigEndian);
    sum = Add(sum, bytes, frame + kFrameHeaderSize, pageSize, bigEndian);
    if (sum != Stored(bytes, frame + 16)) break;
    if (isCommit(frame)) takenUpTo = frame + frameSize;
  }
  for (std::size_t later = frame + frameSize; later + frameSize <= bytes.size();
       later += frameSize) {
    if (ofThisLog(later) && isCommit(later)) return eLogEnd::Damaged;
  }
  // A frame that a write cut short may lack even the header that would tell whose it is.
  for (frame = takenUpTo; frame < bytes.size(); frame += frameSize) {
    if (frame + kFrameHeaderSize > bytes.size() || ofThisLog(frame)) return eLogEnd::Unfinished;
  }
  return eLogEnd::Whole;
}

}  // namespace lumenwick
