#include "platform/failure_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace lumenwick {
namespace {

// Characters of a line of the box. In the X core font that SDL's box uses, a character is 7 pixels
// wide, and a box of 80-character lines is 590 pixels wide: it fits a screen of 640.
constexpr std::size_t kBoxColumns = 80;

// Characters, not bytes: a byte that continues a UTF-8 sequence adds none.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// How many bytes of `word` make up its first `columns` characters.
std::size_t BytesOf(std::string_view word, std::size_t columns) {
  std::size_t bytes = 0;
  for (std::size_t characters = 0; bytes < word.size(); ++bytes) {
    if ((word[bytes] & 0xC0) != 0x80 && characters++ == columns) break;
  }
  return bytes;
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
  std::size_t lineLength = 0;  // in characters
  while (!sentence.empty()) {
    const std::size_t space = sentence.find(' ');
    std::string_view word = sentence.substr(0, space);
    sentence = space == std::string_view::npos ? "" : sentence.substr(space + 1);
    if (word.empty()) continue;

    std::size_t length = Characters(word);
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
      word.remove_prefix(cut);
      length -= columns;
    }
    lines += word;
    lineLength += length;
  }
  return lines;
}

}  // namespace lumenwick
