/*
 * Turns the lines of each art folder's sprites.txt into measured sprites. A line is expanded by
 * its name pattern, and each result is parsed, measured against its drawing and checked for a name
 * already taken. One SpriteList serves all the folders, so names must be unique across them and a
 * drawing is loaded once for all its sprites.
 */
#include "pack/art/sprite_list.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/text.h"
#include "pack/art/atlas.h"
#include "pack/art/drawing.h"
#include "pack/art/name_pattern.h"
#include "pack/failure.h"
#include "pack/text.h"

namespace lumenwick::pack {
namespace {

template <size_t N>
std::array<double, N> ParseNumbers(const std::string& key, const std::string& value) {
  const auto pieces = Split(value, ",");
  if (pieces.size() != N) Fail("{}= takes {} numbers", key, N);
  std::array<double, N> numbers{};
  std::ranges::transform(pieces, numbers.begin(), ParseNumber);
  return numbers;
}

// Names are relative to the folder of the sprites.txt that holds the line.
fs::path Neighbour(const Location& where, const std::string& name) {
  fs::path file = where.file.parent_path() / name;
  if (!fs::is_regular_file(file)) Fail("there is no file {}", name);
  return file;
}

void ApplyOption(Sprite& sprite, const std::string& option) {
  const auto sides = Split(option, "=");
  if (sides.size() != 2) Fail("\"{}\" is not of the form OPTION=VALUE", option);
  const std::string key(sides[0]);
  const std::string value(sides[1]);
  if (key == "style") {
    for (const std::string_view name : Split(value, ",")) {
      // Styles add up in the order given, even over repeated options, whereas a repeated pivot,
      // slice, density or page replaces the earlier value.
      sprite.styles.push_back(Neighbour(sprite.where, std::string(name)));
    }
  } else if (key == "pivot") {
    sprite.pivot = ParseNumbers<2>(key, value);
  } else if (key == "slice") {
    sprite.slice = ParseNumbers<4>(key, value);
  } else if (key == "density") {
    sprite.density = ParseNumber(value);
  } else if (key == "page") {
    // The name becomes part of a file name such as atlas/NAME.0.png, and an empty one would mean
    // the resident atlas.
    if (value.empty() || value.find_first_of("/.") != value.npos) {
      Fail("\"{}\" cannot name a page", value);
    }
    sprite.page = value;
  } else {
    Fail("unknown option \"{}\"", key);
  }
}

Sprite ParseSprite(const Location& where, const std::string& line) {
  const std::vector<std::string> words = Words(line);
  if (words.size() < 2) Fail("a sprite needs a name and a drawing");
  // Without a # the search gives npos, and the minimum turns that into the length: the whole word
  // is the file and the element stays empty. "bat.svg#wing" splits into "bat.svg" and "#wing".
  const size_t hash = std::min(words[1].find('#'), words[1].size());
  Sprite sprite{.where = where,
                .name = words[0],
                .drawing = Neighbour(where, words[1].substr(0, hash)),
                .element = words[1].substr(hash),
                .palette = Neighbour(where, "../palette.css")};
  for (size_t i = 2; i < words.size(); ++i) ApplyOption(sprite, words[i]);
  return sprite;
}

void Measure(Sprite& sprite, const Drawing& drawing) {
  if (!sprite.element.empty() && !drawing.Has(sprite.element)) {
    Fail("{} has no element {}", sprite.drawing.filename().string(), sprite.element);
  }
  // The borders are compared in units, before density counts: 30 on the left and 30 on the right
  // do not fit a drawing 50 wide.
  const auto [left, top, right, bottom] = sprite.slice;
  if (std::ranges::min(sprite.slice) < 0 || left + right > drawing.Width() ||
      top + bottom > drawing.Height()) {
    Fail("the slice's borders do not fit in {} x {}", drawing.Width(), drawing.Height());
  }
  const double width = std::round(drawing.Width() * sprite.density);
  const double height = std::round(drawing.Height() * sprite.density);
  // Checked as doubles, so that a huge size fails here before the casts to int. A density of zero
  // or less fails too, as it gives less than 1 pixel.
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSprite) {
    Fail("{} x {} pixels is not within 1 to {}", width, height, kLargestSprite);
  }
  sprite.width = static_cast<int>(width);
  sprite.height = static_cast<int>(height);
}

class SpriteList {
 public:
  void Add(const SourceLine& line) {
    for (const std::string& expanded : ExpandNamePattern(line.text)) {
      Sprite sprite = ParseSprite(line.where, expanded);
      // The Drawing is built only for a path not seen before, and without the sprite's styles or
      // palette, as only its size and elements matter here.
      Measure(sprite, _drawings.try_emplace(sprite.drawing, sprite.drawing).first->second);
      // Comes after Measure, so a sprite that fails there does not claim its name.
      if (const auto [first, fresh] = _names.emplace(sprite.name, line.where); !fresh) {
        Fail("the sprite \"{}\" is already named at {}:{}", sprite.name,
             first->second.file.string(), first->second.line);
      }
      _sprites.push_back(std::move(sprite));
    }
  }

  // Empties the list, so it is the last call.
  std::vector<Sprite> Take() { return std::move(_sprites); }

 private:
  std::map<fs::path, Drawing> _drawings;
  std::map<std::string, Location> _names;
  std::vector<Sprite> _sprites;
};

}  // namespace

std::vector<Sprite> ReadSprites(const fs::path& art, Problems& problems,
                                std::string_view onlyFolder) {
  SpriteList list;
  for (const fs::path& folder : ListFolder(art)) {
    if (!onlyFolder.empty() && folder.filename() != onlyFolder) continue;
    if (!fs::exists(folder / "sprites.txt")) continue;
    for (const SourceLine& line : ReadLines(folder / "sprites.txt")) {
      problems.Try(line.where, [&] { list.Add(line); });
    }
  }
  return list.Take();
}

}  // namespace lumenwick::pack
