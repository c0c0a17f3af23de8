// The one look of every screen: lantern gold on deep blue.
#pragma once

#include <string_view>

#include "engine/canvas/text_layout.h"

namespace lumenwick::theme {

// From the art's palette.
inline constexpr Color kInk = Color::Hex(0x1a1226);
inline constexpr Color kNight = Color::Hex(0x111838);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kGold = Color::Hex(0xf5b93c);
inline constexpr Color kPaleGold = Color::Hex(0xffe9a3);
inline constexpr Color kMist = Color::Hex(0x9cc4f5);
inline constexpr Color kLeaf = Color::Hex(0x8fd65c);
inline constexpr Color kCoral = Color::Hex(0xff6a62);
inline constexpr Color kShade = Color::Hex(0x05071a, 0.68f);  // over what lies behind a dialog

inline constexpr float kSmallestText = 20;  // a text that does not fit shrinks as far as this
inline constexpr float kSmallestTarget = 64;
inline constexpr float kPanelMargin = 40;  // from a panel's edge to its content
inline constexpr Vec2 kButtonSize{220, 76};
inline constexpr Vec2 kFingerFromTip{10, -46};  // the centre of the sprite "finger"

struct TextLook {
  float size;
  Color color = kCream;
  float outline = 0;
  eAlign align = eAlign::MiddleCenter;

  constexpr TextLook Sized(float units) const { return {units, color, outline, align}; }
  constexpr TextLook In(Color ink) const { return {size, ink, outline, align}; }
  constexpr TextLook Outlined() const { return {size, color, 2, align}; }  // to stand on pictures
  constexpr TextLook Aligned(eAlign place) const { return {size, color, outline, place}; }
  constexpr TextLook Left() const { return Aligned(eAlign::MiddleLeft); }
  constexpr TextLook Right() const { return Aligned(eAlign::MiddleRight); }
};

inline constexpr TextLook kBanner{64, kPaleGold, 4};
inline constexpr TextLook kTitle{32, kCream, 2};
inline constexpr TextLook kHeading{28, kGold, 2};
inline constexpr TextLook kNumber{28, kCream, 2};
inline constexpr TextLook kBody{26};
inline constexpr TextLook kNote{kSmallestText, kMist};

struct ButtonLook {
  std::string_view sprite;
  std::string_view pressed;
  std::string_view disabled;
  TextLook text;
  std::string_view sound;
  bool fadesWhenDisabled = true;
};

inline constexpr TextLook kOnButton{28, kCream, 2};

// Gold leads on, and a screen has one such button. Red gives something up.
inline constexpr ButtonLook kGoldButton{
    "button_gold", "button_gold_down", "button_off", {28, Color::Hex(0x4a2410)}, "click"};
inline constexpr ButtonLook kBlueButton{"button_blue", "button_blue_down", "button_off", kOnButton,
                                        "click"};
inline constexpr ButtonLook kRedButton{"button_red", "button_red_down", "button_off", kOnButton,
                                       "click"};
inline constexpr ButtonLook kBackButton{"button_blue", "button_blue_down", "button_off", kOnButton,
                                        "back"};

// One of a group, of which the chosen one is lit and not interactable.
inline constexpr ButtonLook kChoiceButton{"button_blue", "button_blue_down", "button_selected",
                                          kOnButton,     "select",           false};

}  // namespace lumenwick::theme
