// What a player could see on the screen at this moment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vec2.h"

namespace lumenwick {

class Node;

// The last awake node of that name, or null.
Node* FindOnScreen(std::string_view name);

// The middle of a node, on the canvas.
Vec2 CentreOf(const Node& node);

// Whether a finger there would reach it, and it is not a button that is out of use.
bool IsInReach(const Node& node);

// The buttons, sliders, lists and whatever else is in reach.
std::vector<Node*> Controls();

bool Shows(std::string_view text);

// The texts that leave their boxes or lack a glyph.
std::vector<std::string> Misfits();

}  // namespace lumenwick
