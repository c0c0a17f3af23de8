// The size of the play field, which is also the canvas of every screen, and its drawing layers.
#pragma once

#include "engine/draw_state.h"

namespace lumenwick {

inline constexpr Vec2 kFieldSize{640, 960};

// For what takes touches: a screen of another shape has room beside the field, which counts too.
inline constexpr Vec2 kWholeScreen = Rect::Everything().size();

// From the bottom up. The start page lies under the world, whose shots are its weapon preview.
namespace layer {

inline constexpr Layer kBackground{0};
inline constexpr Layer kPage{1};
inline constexpr Layer kShadow{2};
inline constexpr Layer kScore{3};   // under the figures: a heap of numbers hides none of them
inline constexpr Layer kGround{4};  // also the hero's shots and beams, which leave from behind him
inline constexpr Layer kItem{5};
inline constexpr Layer kFly{6};  // with the shots that can be shot down, which coins must not hide
inline constexpr Layer kBlast{7};  // what the hero's weapons spread over their targets
inline constexpr Layer kEffect{8};
inline constexpr Layer kEnemyBullet{9};
inline constexpr Layer kHitBox{10};
inline constexpr Layer kPageFront{11};  // what a page shows over the world
inline constexpr Layer kUI{12};         // the status bar and the dialogs
inline constexpr Layer kOverlay{13};    // the fade and the input blockers

}  // namespace layer
}  // namespace lumenwick
