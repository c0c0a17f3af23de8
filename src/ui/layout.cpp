/*
 * Builds the widgets of the screens out of a few primitives. Picture underlies the boards, icons
 * and gauges; Text makes a label and has Dress style it; BlankButton sets up the sprites, sound
 * and listener, and the captioned and icon buttons add to its face. The moving pieces hand
 * Animated a function that sets a node's scale, alpha or rotation from the seconds it is given.
 * Positions count from the parent's centre, and the order of the calls decides what lies on top.
 */
#include "ui/layout.h"

#include "app/field.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "engine/canvas/easing.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/log.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/local_label.h"
#include "ui/widgets/on_enable_ani.h"

namespace lumenwick {
namespace {

constexpr float kPopInTime = 0.22f;
constexpr float kPopInScale = 0.85f;

constexpr float kSunburstSpeed = -14;  // degrees a second
constexpr float kPetalAngle = 45;
constexpr float kPetalsPerSecond = 10;

// A button's face stands a little above its middle, on the rim that it sinks into.
constexpr Vec2 kFaceCentre{0, 3};
constexpr Vec2 kFaceSink{0, -5};
constexpr Vec2 kFaceMargins{32, 20};
constexpr float kButtonIconSide = 40;

// The dark lettering of a gold button could not be read on the grey of a disabled one.
class DisabledLettering final : public Node {
 public:
  // The label must have its final colour by now, since this is the one that an enabled button gets
  // back.
  DisabledLettering(const Button& button, Label& label)
      : _button(button), _label(label), _usual(label.color) {}

 private:
  // Also done on being shown, so that a button disabled while hidden does not have to wait for the
  // next Update.
  void OnEnable() override { Update(); }
  // The colour is written on every update, so one set on the label from elsewhere does not last.
  void Update() override { _label.color = _button.interactable ? _usual : theme::kCream; }

  const Button& _button;
  Label& _label;
  Color _usual;
};

void Letter(Button& button, Vec2 at, Vec2 size, Caption caption, const theme::TextLook& look) {
  // For a localized caption this is the key, so the name does not change with the language.
  button.name = caption.text;
  Label& label = Text(button.face, kFaceCentre + at, size, caption, look);
  // Cream lettering needs no watcher, as cream is what a disabled button would get anyway.
  if (look.color != theme::kCream) button.Add<DisabledLettering>(button, label);
}

}  // namespace

const Sprite* ThemeSprite(std::string_view name) {
  const Sprite* sprite = ResourceMgr.Spr(name);
  if (!sprite) LogError("there is no sprite \"{}\"", name);
  return sprite;
}

const Sprite* AniFrame(std::string_view ani, int frame) {
  const SprAniData* data = ResourceMgr.Ani(ani);
  return data ? data->Spr(frame) : nullptr;
}

Image& Picture(Node& parent, Vec2 at, std::string_view sprite, Vec2 size) {
  Image& image = Place<Image>(parent, at, ThemeSprite(sprite));
  if (size != Vec2{}) image.size = size;
  return image;
}

Image& Icon(Node& parent, Vec2 at, std::string_view sprite, float side) {
  Image& icon = Picture(parent, at, sprite, {side, side});
  icon.fit = Image::eFit::Contain;
  return icon;
}

Image& Panel(Node& parent, Vec2 at, Vec2 size) { return Picture(parent, at, "panel", size); }
Image& Inset(Node& parent, Vec2 at, Vec2 size) { return Picture(parent, at, "panel_inset", size); }
Image& Card(Node& parent, Vec2 at, Vec2 size) { return Picture(parent, at, "panel_card", size); }

Image& Shade(Node& parent) {
  // A white sprite stretched to the size of the field and then tinted. It covers the field only if
  // the parent stands at the field's centre.
  Image& shade = Picture(parent, {}, "white", kFieldSize);
  shade.color = theme::kShade;
  return shade;
}

Node& PopIn(Node& parent, Vec2 at) {
  return Animated(parent, at, [](Node& group, float seconds) {
    const float progress = seconds / kPopInTime;
    // The scale starts at 0.85. EaseOutBack passes 1 before it settles, so the group grows
    // slightly too large and comes back, while the alpha below uses EaseOut.
    const float scale = 1 + (kPopInScale - 1) * (1 - EaseOutBack(progress));
    group.scale = {scale, scale};
    group.alpha = EaseOut(progress);
  });
}

Label& Ribbon(Node& panel, Caption title) {
  // A panel 540 wide gets the full 420, and one of 450 gets 330.
  const float width = std::min(panel.size.x - 120, 420.0f);
  Image& ribbon = Picture(panel, {0, panel.size.y / 2 - 10}, "panel_banner", {width, 72});
  return Text(ribbon, {0, 5}, {width - 100, 44}, title, theme::kTitle);
}

// Sets the look and the room but not the text, so it also serves the labels that write themselves.
void Dress(Label& label, Vec2 size, const theme::TextLook& look) {
  label.size = size;
  label.style = {.font = SystemRoot::font(),
                 .size = look.size,
                 .minSize = theme::kSmallestText,
                 .align = look.align};
  label.color = look.color;
  label.outline = look.outline;
  label.outlineColor = theme::kInk;
}

Label& Text(Node& parent, Vec2 at, Vec2 size, Caption caption, const theme::TextLook& look) {
  Label& label =
      caption.isKey ? Place<UILocalLabel>(parent, at, caption.text) : Place<Label>(parent, at);
  // A localized label was already given its key when it was made.
  if (!caption.isKey) label.SetText(caption.text);
  Dress(label, size, look);
  return label;
}

Label& Readout(Node& parent, Vec2 at, float width, std::string_view icon) {
  Image& pill = Picture(parent, at, "pill", {width, 40});
  // At a width of 160 the icon spans -72 to -42 and the number -40 to 68.
  Icon(pill, {23 - width / 2, 1}, icon, 30);
  return Text(pill, {14, 0}, {width - 52, 32}, "", theme::kBody.Sized(22));
}

Button& BlankButton(Node& parent, Vec2 at, Vec2 size, Action onClick,
                    const theme::ButtonLook& look) {
  Button& button = Place<Button>(parent, at, ThemeSprite(look.sprite));
  button.size = size;
  button.pressedSprite = ThemeSprite(look.pressed);
  // A look may come without this sprite, as IconButton's does. ThemeSprite is not asked then,
  // because it logs an error for a sprite it cannot find.
  button.disabledSprite = look.disabled.empty() ? nullptr : ThemeSprite(look.disabled);
  button.pressedShift = kFaceSink;
  // Otherwise the face keeps the alpha that Button itself gives a disabled one.
  if (!look.fadesWhenDisabled) button.disabledFaceAlpha = 1;
  button.onClick.AddListener(std::move(onClick));
  ButtonSound(button, look.sound);
  return button;
}

Button& TextButton(Node& parent, Vec2 at, Vec2 size, Caption caption, Action onClick,
                   const theme::ButtonLook& look) {
  Button& button = BlankButton(parent, at, size, std::move(onClick), look);
  Letter(button, {}, size - kFaceMargins, caption, look.text);
  return button;
}

Button& IconTextButton(Node& parent, Vec2 at, Vec2 size, std::string_view icon, Caption caption,
                       Action onClick, const theme::ButtonLook& look) {
  Button& button = BlankButton(parent, at, size, std::move(onClick), look);
  // For a button of 233 by 64 the room is 201 by 44: the icon spans -98.5 to -58.5 and the
  // lettering -56.5 to 100.5.
  const Vec2 room = size - kFaceMargins;
  Icon(button.face, kFaceCentre + Vec2{(kButtonIconSide - room.x) / 2 + 2, 0}, icon,
       kButtonIconSide);
  Letter(button, {kButtonIconSide / 2 + 2, 0}, {room.x - kButtonIconSide - 4, room.y}, caption,
         look.text);
  return button;
}

Button& TouchArea(Node& parent, Vec2 at, Vec2 size, Action onClick) {
  Button& area = Place<Button>(parent, at);
  area.size = size;
  area.color = kClear;
  area.onClick.AddListener(std::move(onClick));
  return area;
}

Button& IconButton(Node& parent, Vec2 at, std::string_view icon, Action onClick,
                   std::string_view sound) {
  const theme::ButtonLook round{"button_round", "button_round_down", {}, theme::kOnButton, sound};
  Button& button = BlankButton(parent, at, {72, 72}, std::move(onClick), round);
  button.name = icon;
  Icon(button.face, kFaceCentre, icon, kButtonIconSide);
  return button;
}

Button& CloseButton(Node& panel, Action onClick) {
  // The centre lies 20 in from both edges, which is {250, 190} on a panel of 540 by 420.
  return IconButton(panel, panel.size / 2 - Vec2{20, 20}, "icon_close", std::move(onClick), "back");
}

void MarkChosen(std::span<Button* const> group, int chosen) {
  // An index outside the group, such as -1, leaves every button free to press.
  for (int i = 0; i < std::ssize(group); ++i) group[i]->interactable = i != chosen;
}

Node& NewBadge(Node& button) {
  Node& badge = Animated(button, button.size / 2 - Vec2{8, 8}, [](Node& mark, float seconds) {
    mark.scale = Vec2{1, 1} * Lerp(0.9f, 1.1f, Pulse(seconds));
  });
  badge.name = "badge";
  Picture(badge, {}, "badge_new");
  return badge;
}

// A full turn takes 360 / 14, or about 26 seconds.
Node& Sunburst(Node& parent, Vec2 at, float side) {
  Node& wheel = Animated(
      parent, at, [](Node& group, float seconds) { group.rotation = kSunburstSpeed * seconds; });
  Icon(wheel, {}, "rays", side).color = theme::kGold;
  return wheel;
}

Node& Spinner(Node& parent, Vec2 at) {
  Node& wheel = Animated(parent, at, [](Node& spinner, float seconds) {
    // The floor makes the wheel jump by whole petals: eight steps of 45 degrees, at ten a second,
    // bring it round in 0.8 seconds.
    spinner.rotation = -kPetalAngle * std::floor(seconds * kPetalsPerSecond);
  });
  Picture(wheel, {}, "spinner");
  return wheel;
}

// Callers set fillAmount on the returned part. UIResultItem also goes through its parent to lay
// notches over the frame, so the fill has to stay a direct child of the background.
Image& Gauge(Node& parent, Vec2 at, Vec2 size, Color color) {
  Image& back = Picture(parent, at, "gauge_back", size);
  Image& fill = Picture(back, {}, "gauge_fill", size);
  fill.color = color;
  Picture(back, {}, "gauge_frame", size);
  return fill;
}

Slider& SliderBar(Node& parent, Vec2 at, float width, float minValue, float maxValue) {
  Slider& slider = Place<Slider>(parent, at, minValue, maxValue);
  slider.size = {width, theme::kSmallestTarget};
  slider.knob.sprite = ThemeSprite("slider_knob");
  // The knob must have its size before the track is measured from it.
  slider.knob.SetNativeSize();
  slider.track.sprite = ThemeSprite("slider_track");
  // Half a knob's width stays free at either end, so the knob keeps within the slider when its
  // centre reaches the end of the track.
  slider.track.size = {width - slider.knob.size.x, 24};
  slider.fill.sprite = ThemeSprite("gauge_fill");
  // Smaller than the track by 6 and 12, so that the track's edge shows around it.
  slider.fill.size = slider.track.size - Vec2{6, 12};
  slider.fill.color = theme::kGold;
  return slider;
}

ScrollView& ScrollList(Node& parent, Vec2 at, Vec2 size) {
  ScrollView& view = Place<ScrollView>(parent, at, size);
  view.indicator.sprite = ThemeSprite("gauge_fill");
  view.indicator.color = theme::kGold;
  return view;
}

}  // namespace lumenwick
