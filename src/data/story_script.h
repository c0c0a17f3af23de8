// A short scene for the story dialog: its box, and its pages in each language.
//
// The header is "x,y,w,h,frame,anchor,charwait". A line for each language follows, in which "/n"
// breaks a line and "/p" a page.
#pragma once

#include <array>

#include "data/data_text.h"
#include "engine/vec2.h"

namespace lumenwick {

struct StoryScript {
  enum eField { kX, kY, kWidth, kHeight, kFrame, kAnchor, kCharWait, kFields };
  static constexpr int kAnchors = 9;

  Vec2 position;
  Vec2 size;
  bool frame = false;
  int anchor = 0;      // in reading order, from the upper left to the lower right
  float charwait = 0;  // real seconds after each character
  std::array<std::vector<std::string>, 3> pages;  // English, Korean, Japanese

  // None when a line or a field is missing. A number that is none reads as 0.
  static std::optional<StoryScript> Read(const DataText& text);
};

}  // namespace lumenwick
