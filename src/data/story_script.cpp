/*
 * Reads a scene by position: the header's fields first, then one line of pages per language.
 */
#include "data/story_script.h"

#include <algorithm>

#include "app/text.h"

namespace lumenwick {
namespace {

std::vector<std::string> PagesOf(std::string_view line) {
  // Each mark becomes a single character to cut at: "A/nB/pC" gives the pages "A", line break, "B"
  // and "C". Empty pages are dropped.
  const std::string text = Replace(Replace(line, "/n", "\n"), "/p", "\f");
  const std::vector<std::string_view> pages = SplitNonEmpty(text, "\f");
  return {pages.begin(), pages.end()};
}

}  // namespace

std::optional<StoryScript> StoryScript::Read(const DataText& text) {
  StoryScript script;
  // This also guarantees the header that the next line takes.
  if (text.body().size() < script.pages.size()) return std::nullopt;
  const Row header = Row::WithoutEmptyCells(text.lines.front());
  if (header.size() < kFields) return std::nullopt;

  script.position = {header.Float(kX), header.Float(kY)};
  script.size = {header.Float(kWidth), header.Float(kHeight)};
  script.frame = header.Int(kFrame) != 0;
  // Out-of-range anchors move to the nearest end: 12 becomes 8.
  script.anchor = std::clamp(header.Int(kAnchor), 0, kAnchors - 1);
  script.charwait = header.Float(kCharWait);
  for (std::size_t language = 0; language < script.pages.size(); ++language) {
    // The whole line is used, not its cells, so commas in the dialogue survive.
    script.pages[language] = PagesOf(text.body()[language].text);
  }
  return script;
}

}  // namespace lumenwick
