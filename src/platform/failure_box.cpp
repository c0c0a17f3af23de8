#include "platform/failure_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/log.h"

namespace lumenwick {
namespace {

// Columns of a line of the box. In the X core font that SDL's box uses, a column is 7 pixels wide,
// and a box of 80-column lines is 590 pixels wide: it fits a screen of 640.
constexpr std::size_t kBoxColumns = 80;

bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

// Hangul, kana and the ideographs, and the full-width forms: the box's fonts draw them twice as
// wide as a letter.
bool IsWide(char32_t character) {
  return (character >= 0x1100 && character <= 0x115F) ||
         (character >= 0x2E80 && character <= 0xA4CF) ||
         (character >= 0xAC00 && character <= 0xD7A3) ||
         (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0xFE30 && character <= 0xFE4F) ||
         (character >= 0xFF00 && character <= 0xFF60) ||
         (character >= 0xFFE0 && character <= 0xFFE6) || character >= 0x20000;
}

// The character that begins `text`, which is not empty, and how many bytes it takes.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t bytes = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t character = bytes == 1 ? lead : lead & (0x7F >> bytes);
  std::size_t taken = 1;
  for (; taken < bytes && taken < text.size() && Continues(text[taken]); ++taken) {
    character = (character << 6) | (static_cast<unsigned char>(text[taken]) & 0x3F);
  }
  return {character, taken};
}

std::size_t ColumnsOf(char32_t character) { return IsWide(character) ? 2 : 1; }

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  while (!text.empty()) {
    const auto [character, bytes] = FirstCharacter(text);
    columns += ColumnsOf(character);
    text.remove_prefix(bytes);
  }
  return columns;
}

// How many bytes of `word` fill at most `columns`, and at least one character of it.
std::size_t BytesOf(std::string_view word, std::size_t columns) {
  std::size_t bytes = 0;
  for (std::size_t filled = 0; bytes < word.size();) {
    const auto [character, length] = FirstCharacter(word.substr(bytes));
    filled += ColumnsOf(character);
    if (filled > columns && bytes > 0) break;
    bytes += length;
  }
  return bytes;
}

// One line of the sentence, which holds no line break.
void BreakLine(std::string_view sentence, std::size_t columns, std::string& lines) {
  std::size_t lineLength = 0;  // in columns
  while (!sentence.empty()) {
    const std::size_t space = sentence.find(' ');
    std::string_view word = sentence.substr(0, space);
    sentence = space == std::string_view::npos ? "" : sentence.substr(space + 1);
    if (word.empty()) continue;

    std::size_t length = Columns(word);
    if (lineLength > 0 && lineLength + 1 + length <= columns) {
      lines += ' ';
      ++lineLength;
    } else if (lineLength > 0) {
      lines += '\n';
      lineLength = 0;
    }
    while (length > columns) {
      const std::size_t cut = BytesOf(word, columns);
      lines.append(word.substr(0, cut)) += '\n';
      length -= Columns(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    lines += word;
    lineLength += length;
  }
}

}  // namespace

void ShowFailureBox(const char* title, const char* sentence) {
  // Without a display SDL would only fail to open one, and a test has no one to close the box.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  const std::string lines = BreakIntoLines(sentence, kBoxColumns);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, lines.c_str(), nullptr) != 0) {
    LogWarning("cannot show the failure box: {}", SDL_GetError());
  }
}

std::string BreakIntoLines(std::string_view sentence, std::size_t columns) {
  std::string lines;
  for (std::size_t start = 0; start <= sentence.size();) {
    const std::size_t end = std::min(sentence.find('\n', start), sentence.size());
    if (start > 0) lines += '\n';
    BreakLine(sentence.substr(start, end - start), columns, lines);
    start = end + 1;
  }
  return lines;
}

}  // namespace lumenwick
