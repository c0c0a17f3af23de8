// The pieces that screens are laid out with, all in the theme. Each adds itself to `parent` with
// its centre at `at`, and later pieces lie over earlier ones.
//
//   Node& panel = Panel(*this, {0, 40}, {540, 420});
//   Ribbon(panel, Localized("gameover"));
//   TextButton(panel, {0, -120}, theme::kButtonSize, Localized("restart"), [this] { Restart(); });
#pragma once

#include <span>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/theme.h"

namespace lumenwick {

class ScrollView;
class Slider;

// What a label says: the text itself, or the key of a localized one.
struct Caption {
  Caption(const char* text) : text(text) {}
  Caption(std::string_view text, bool isKey = false) : text(text), isKey(isKey) {}

  std::string_view text;
  bool isKey = false;
};

inline Caption Localized(std::string_view key) { return {key, true}; }

using Action = std::function<void()>;

// Any kind of node.
template <class T = Node, class... Args>
T& Place(Node& parent, Vec2 at, Args&&... args) {
  T& node = parent.Add<T>(std::forward<Args>(args)...);
  node.position = at;
  return node;
}

// Logs an error, and is null, when there is no such sprite.
const Sprite* ThemeSprite(std::string_view name);

// A frame of an animation, or null when there is none of that name.
const Sprite* AniFrame(std::string_view ani, int frame);

// Without a size, at the sprite's own.
Image& Picture(Node& parent, Vec2 at, std::string_view sprite, Vec2 size = {});
Image& Icon(Node& parent, Vec2 at, std::string_view sprite, float side);

// Boards: the gilded panel, a dark well in it, and a raised row of a list.
Image& Panel(Node& parent, Vec2 at, Vec2 size);
Image& Inset(Node& parent, Vec2 at, Vec2 size);
Image& Card(Node& parent, Vec2 at, Vec2 size);

// Dims all that lies under it.
Image& Shade(Node& parent);

// Whatever is added to it springs up each time it appears.
Node& PopIn(Node& parent, Vec2 at = {});

// The title across a panel's upper edge. The ribbon itself is the label's parent.
Label& Ribbon(Node& panel, Caption title);

void Dress(Label& label, Vec2 size, const theme::TextLook& look);

// It wraps within `size`, and shrinks if it must.
Label& Text(Node& parent, Vec2 at, Vec2 size, Caption caption,
            const theme::TextLook& look = theme::kBody);

// A kind of label that writes itself, such as a counter.
template <class T>
T& Text(Node& parent, Vec2 at, Vec2 size, const theme::TextLook& look) {
  T& label = Place<T>(parent, at);
  Dress(label, size, look);
  return label;
}

// A capsule with an icon and a number. Returns the number's label.
Label& Readout(Node& parent, Vec2 at, float width, std::string_view icon);

// A button with an empty face. A button made with a caption is named after it.
Button& BlankButton(Node& parent, Vec2 at, Vec2 size, Action onClick,
                    const theme::ButtonLook& look = theme::kBlueButton);
Button& TextButton(Node& parent, Vec2 at, Vec2 size, Caption caption, Action onClick,
                   const theme::ButtonLook& look = theme::kBlueButton);
Button& IconTextButton(Node& parent, Vec2 at, Vec2 size, std::string_view icon, Caption caption,
                       Action onClick, const theme::ButtonLook& look = theme::kBlueButton);

// A button that cannot be seen, and is silent.
Button& TouchArea(Node& parent, Vec2 at, Vec2 size, Action onClick);

// Round, and named after its icon.
Button& IconButton(Node& parent, Vec2 at, std::string_view icon, Action onClick,
                   std::string_view sound = "click");
Button& CloseButton(Node& panel, Action onClick);  // on the upper right corner

// Of a group of choice buttons, only the others can be pressed.
void MarkChosen(std::span<Button* const> group, int chosen);

// The "new" mark on a button's upper right corner.
Node& NewBadge(Node& button);

// Golden rays that turn slowly.
Node& Sunburst(Node& parent, Vec2 at, float side);

// A wheel that turns while something is awaited.
Node& Spinner(Node& parent, Vec2 at);

// A framed bar. Returns the part that fills, which is a child of the bar's background.
Image& Gauge(Node& parent, Vec2 at, Vec2 size, Color color);

Slider& SliderBar(Node& parent, Vec2 at, float width, float minValue, float maxValue);
ScrollView& ScrollList(Node& parent, Vec2 at, Vec2 size);

}  // namespace lumenwick
