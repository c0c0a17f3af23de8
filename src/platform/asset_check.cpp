/*
 * Loads each file that the packer's list names and compares its CRC-32 with the listed one.
 */
#include "platform/asset_check.h"

#include <zlib.h>

#include <sstream>

#include "engine/backend/assets.h"
#include "engine/log.h"

namespace lumenwick {

void CheckAssets(const Assets& assets) {
  constexpr const char* kChecksums = "checksums.txt";
  const auto damaged = [&](std::string_view asset) {
    return FatalError("damaged asset {}", assets.FileOf(asset).string());
  };

  const std::string text = assets.Require(kChecksums);
  // A list cut off inside its last line shows by the missing newline.
  if (!text.ends_with('\n')) throw damaged(kChecksums);
  std::istringstream list(text);
  // Skipping white space first lets the final newline end the loop, rather than pass for a broken
  // entry.
  for (std::string asset; !(list >> std::ws).eof();) {
    uLong crc = 0;
    if (!(list >> std::hex >> crc >> asset)) throw damaged(kChecksums);
    const std::string bytes = assets.Require(asset);
    if (crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != crc) {
      throw damaged(asset);
    }
  }
}

}  // namespace lumenwick
