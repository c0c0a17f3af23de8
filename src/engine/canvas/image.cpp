/*
 * Turns a sprite, a colour, a fit and a fill into entries of a draw list. The fit lays pieces out
 * over the full bounds, and each goes through Piece, which cuts it to the filled part and moves
 * its texture coordinates to match. A partial fill therefore uncovers the picture without
 * squashing it.
 */
#include "engine/canvas/image.h"

#include <array>

#include "engine/draw_list.h"

namespace lumenwick {
namespace {

// Draws pieces of one sprite, each cut down to the part of the image that shows.
struct Painter {
  DrawList& list;
  const DrawState& state;
  const Sprite& sprite;
  Color color;
  Rect shown;

  // `source` is in the sprite's own units, from its lower left.
  void Piece(const Rect& area, const Rect& source) const {
    const Rect cut = area.Intersection(shown);
    if (cut.IsEmpty()) return;
    const auto uv = [&](Vec2 point) {
      // If an area 100 wide shows only its first 40 units, a source 50 wide is read up to 20.
      const Vec2 texel = source.At(area.ShareOf(point));
      return sprite.uv.At(Rect{{}, sprite.size}.ShareOf(texel));
    };
    list.Add(state, sprite.texture, cut, {uv(cut.min), uv(cut.max)}, color);
  }

  void Whole(const Rect& area) const { Piece(area, {{}, sprite.size}); }

  void Sliced(const Rect& area) const {
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};

    // Borders that would overlap in a small image give way.
    const auto squeeze = [](float room, float borders) {
      // Borders of 30 and 30 in a room of 40 shrink by 2/3 to 20 each. The second test avoids
      // dividing by zero when the room is negative and there are no borders.
      return borders > room && borders > 0 ? room / borders : 1;
    };
    const Vec2 kept{squeeze(area.size().x, low.x + high.x), squeeze(area.size().y, low.y + high.y)};

    const std::array to{area.min, area.min + low.Scaled(kept), area.max - high.Scaled(kept),
                        area.max};
    // Source borders are not squeezed, so corners shrink whole. Without borders the middle piece
    // covers everything, which is a plain stretch.
    const std::array from{Vec2{}, low, sprite.size - high, sprite.size};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Piece({{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}},
              {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}});
      }
    }
  }

  void Tiled(const Rect& area) const {
    const Vec2 tiles = Rect{{}, sprite.size}.ShareOf(area.size());
    // An area 2.5 sprites high takes 3 rows, and Piece cuts the last one.
    for (int y = 0; y < CeilToInt(tiles.y); ++y) {
      for (int x = 0; x < CeilToInt(tiles.x); ++x) {
        const Vec2 corner = area.min + Vec2{sprite.size.x * x, sprite.size.y * y};
        Whole({corner, corner + sprite.size});
      }
    }
  }

  void Contained(const Rect& area) const {
    const Vec2 room = Rect{{}, sprite.size}.ShareOf(area.size());
    // The smaller ratio fits both ways: a 100 by 50 sprite in 200 by 200 has ratios 2 and 4, and
    // is drawn 200 by 100.
    Whole(Rect::Around(area.centre(), sprite.size * std::min(room.x, room.y)));
  }
};

}  // namespace

void Image::SetNativeSize() {
  if (sprite) size = sprite->size;
}

void Image::Draw(DrawList& list, const DrawState& state) const {
  DrawAs(list, state, sprite, color);
}

void Image::DrawAs(DrawList& list, const DrawState& state, const Sprite* look, Color tint) const {
  // Without a sprite the filled part is a plain rectangle.
  if (!look) return list.Fill(state, FilledPart(), tint);
  const Painter painter{list, state, *look, tint, FilledPart()};
  switch (fit) {
    case eFit::Stretch: return painter.Sliced(bounds());
    case eFit::Tile: return painter.Tiled(bounds());
    case eFit::Contain: return painter.Contained(bounds());
  }
}

Rect Image::FilledPart() const {
  // NaN fails the comparison and counts as empty.
  const float share = fillAmount > 0 ? std::min(fillAmount, 1.0f) : 0;
  const Rect whole = bounds();
  return {whole.min, whole.At(fillMethod == eFill::Horizontal ? Vec2{share, 1} : Vec2{1, share})};
}

}  // namespace lumenwick
