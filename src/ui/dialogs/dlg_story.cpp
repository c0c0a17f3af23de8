/*
 * Types out a scene read from a script, one character at a time, and holds each page until a tap.
 * Init loads the script, fits the box to it and starts ShowPages, which alternates between typing
 * and waiting. The tap area and that routine meet in one flag, waitingclick, which ShowFinger sets
 * together with the pointing finger. A tap during the typing finds the flag already down, so it
 * neither hurries nor skips the page.
 */
#include "ui/dialogs/dlg_story.h"

#include "app/system_root.h"
#include "data/story_script.h"
#include "engine/canvas/easing.h"
#include "engine/engine.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr Vec2 kTextMargins{76, 60};
constexpr Vec2 kFingerFromCorner{-46, 46};
constexpr float kFingerBob = 10;
constexpr float kFingerBobTime = 0.9f;

// UTF-8 continuation bytes have the form 10xxxxxx: in "é", the bytes C3 A9, C3 begins the
// character and A9 does not.
bool BeginsCharacter(char utf8) { return (utf8 & 0xc0) != 0x80; }

bool MayTell() {
  if (UserData.bossattack) return false;
  return !SystemRoot::IsCurrentPage("game") || UIPageGame::instance->IsPlaying();
}

}  // namespace

UIDlgStory::UIDlgStory() : UIDlg("story", {.pauseonopen = true}) {
  instance = this;
  _frame = &PopIn(*this);
  _framebg = &Picture(*_frame, {}, "panel_inset");
  _framebg->alpha = 0.92f;
  _framewaku = &Picture(*_frame, {}, "frame_gold");
  _text = &Text(*_frame, {}, {}, "", theme::kBody.Outlined());
  _text->name = "story_text";

  _finger = &_frame->Add<Animator>();
  _finger->name = "story_finger";
  Image& hand = Icon(*_finger, {}, "finger", 52);
  _finger->Define("new", [&hand](float seconds) {
    hand.position.y = -kFingerBob * Pulse(seconds / kFingerBobTime);
  });

  // A tap counts anywhere: the player's finger is rarely on the box.
  TouchArea(*this, {}, size, [this] { OnClickNext(); }).name = "story_next";
}

void UIDlgStory::Init(std::string_view path) {
  if (!MayTell()) return;
  const std::optional<DataText> text = DataText::Load(path);
  const std::optional<StoryScript> script = text ? StoryScript::Read(*text) : std::nullopt;
  if (!script) return;

  // ShowPages walks through _pages, so a scene still running has to stop before they are replaced.
  // A script that fails to load returns above and leaves that scene alone.
  StopAllRoutines();
  SetFormat(*script);
  _pages = script->pages[SystemRoot::_language];
  ShowFinger(false);
  SystemRoot::ShowUI("story");
  StartRoutine(ShowPages());
}

void UIDlgStory::SetFormat(const StoryScript& script) {
  _frame->position = script.position;
  for (Image* part : {_framebg, _framewaku}) {
    part->size = script.size;
    part->SetActive(script.frame);
  }
  _text->size = script.frame ? script.size - kTextMargins : script.size;
  _text->style.align = static_cast<eAlign>(script.anchor);
  _text->SetText("");
  // The lower right corner, moved inwards: a box of 400 by 200 puts the finger at (154, -54).
  _finger->position = Vec2{script.size.x, -script.size.y} / 2 + kFingerFromCorner;
  _colwait = script.charwait;
}

Routine UIDlgStory::ShowPages() {
  for (const std::string& page : _pages) {
    co_await Type(page);
    ShowFinger(true);
    while (waitingclick) co_await NextFrame();
    _text->SetText("");
  }
  OnCloseDlg();
}

// The waits are summed, so that the pace does not depend on the frame rate.
Routine UIDlgStory::Type(std::string page) {
  // Real time, since the dialog pauses the game.
  double due = Engine::clock().realTime;
  for (std::size_t end = 1; end <= page.size(); ++end) {
    // Waits for the end of a character, since its first bytes alone are not valid text.
    if (end < page.size() && !BeginsCharacter(page[end])) continue;
    _text->SetText(std::string_view(page).substr(0, end));
    due += _colwait;
    while (Engine::clock().realTime < due) co_await NextFrame();
  }
}

void UIDlgStory::ShowFinger(bool show) {
  waitingclick = show;
  _finger->SetActive(show);
  if (show) _finger->Play("new");
}

}  // namespace lumenwick
