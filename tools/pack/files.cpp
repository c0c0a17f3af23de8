/*
 * Reads and writes files whole, as raw bytes, and cuts a text file into numbered lines. Whatever
 * cannot be read or written ends in Fail, which leaves it to the caller to add the place.
 */
#include "pack/files.h"

#include <algorithm>
#include <fstream>

#include "app/text.h"
#include "pack/failure.h"

namespace lumenwick::pack {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Opening a folder as a stream can succeed on some systems, hence the second test.
  if (!stream || !fs::is_regular_file(file)) Fail("cannot read {}", file.string());
  std::string bytes(fs::file_size(file), '\0');
  if (!stream.read(bytes.data(), std::ssize(bytes))) Fail("cannot read {}", file.string());
  return bytes;
}

std::vector<SourceLine> ReadLines(const fs::path& file) {
  std::vector<SourceLine> lines;
  int number = 0;
  const std::string whole = ReadFile(file);
  for (std::string_view text : Split(whole, "\n")) {
    // Skipped lines are counted too, so that a reported number matches the line in an editor.
    ++number;
    if (text.ends_with('\r')) text.remove_suffix(1);
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos || text[first] == '#') continue;
    lines.push_back({{file, number}, std::string(text)});
  }
  return lines;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings a late write error, such as a full disk, to light; the destructor would
  // swallow it.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
    Fail("cannot write {}", file.string());
  }
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) return {};
  std::vector<fs::path> paths(fs::directory_iterator(folder), {});
  std::ranges::sort(paths);
  return paths;
}

}  // namespace lumenwick::pack
