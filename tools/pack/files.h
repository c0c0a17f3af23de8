// Whole files and folders, read and written at once. Every failure throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/problems.h"

namespace lumenwick::pack {

namespace fs = std::filesystem;

struct SourceLine {
  Location where;
  std::string text;
};

std::string ReadFile(const fs::path& file);

// The lines that are neither blank nor comments, which begin with `#`.
std::vector<SourceLine> ReadLines(const fs::path& file);

// Makes the file's folder if need be.
void WriteFile(const fs::path& file, std::string_view bytes);

// What a folder holds, in the order of the names; nothing if there is no such folder.
std::vector<fs::path> ListFolder(const fs::path& folder);

}  // namespace lumenwick::pack
