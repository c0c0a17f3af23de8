/*
 * Keeps one box for all messages, so a new message replaces the old one. Run fills it through
 * SetDlg, then polls each frame for _answer, which the buttons and the back key set through
 * Answer. _serial tells a waiting routine whether the box still holds its own message. The Show
 * that takes an Action runs on the sound manager, so its question does not depend on the caller's
 * node.
 */
#include "ui/dialogs/dlg_msg.h"

#include "app/sound_mgr.h"
#include "app/system_root.h"

namespace lumenwick {
namespace {

constexpr float kFrameWidth = 540;
constexpr float kFramePadding = 140;
constexpr float kEdgeOverlap = 10;  // of the ribbon's and the buttons' middles into the frame

}  // namespace

UIDlgMsg::UIDlgMsg() : UIDlg("msg", {.pauseonopen = true}) {
  instance = this;
  Shade(*this);
  _frame = &Panel(PopIn(*this, {0, 20}), {}, {kFrameWidth, kFramePadding});
  _title = &Ribbon(*_frame, "");
  _titleroot = _title->parent();
  _text = &Text(*_frame, {0, 6}, {kFrameWidth - 2 * theme::kPanelMargin, 0}, "");

  const Vec2 button{190, 76};
  _ok = &Place(*_frame, {});
  TextButton(
      *_ok, {}, button, Localized("msg_ok"), [this] { OnOk(); }, theme::kGoldButton);
  _yesno = &Place(*_frame, {});
  TextButton(
      *_yesno, {-105, 0}, button, Localized("msg_no"), [this] { OnCancel(); }, theme::kBackButton);
  TextButton(
      *_yesno, {105, 0}, button, Localized("msg_yes"), [this] { OnOk(); }, theme::kGoldButton);
}

Routine UIDlgMsg::Show(std::string title, std::string text, std::function<void(bool)> _result) {
  // Read before the call, because arguments are initialized in no fixed order and _result might
  // already have been moved from.
  const bool ok = !_result;
  return Run(std::move(title), std::move(text), ok, std::move(_result));
}

Routine UIDlgMsg::Notice(std::string title, std::string text, Action answered) {
  return Run(std::move(title), std::move(text), true,
             [answered = std::move(answered)](bool /*yes*/) {
               if (answered) answered();
             });
}

// The strings come by value: a coroutine keeps its parameters across waits, while views could
// outlive their text.
Routine UIDlgMsg::Run(std::string title, std::string text, bool ok,
                      std::function<void(bool)> answered) {
  SystemRoot::EscapeTime();
  if (!instance) co_return;
  SetDlg(title, text, ok);

  const UIDlgMsg& box = *instance;
  // If this is message 4 and another is shown, _serial becomes 5 and this routine ends without
  // calling back.
  const int mine = box._serial;
  while (box._serial == mine && box.IsActive() && !box._answer) co_await NextFrame();
  if (box._serial != mine || !box._answer) co_return;

  if (answered) answered(*box._answer);
  if (box._serial == mine) SystemRoot::HideUI("msg");  // the callback may have shown another
}

// The sound manager stays awake on every page, and runs no other routines.
void UIDlgMsg::Show(std::string_view title, std::string_view text, Action action) {
  // Made before the old routines stop, so the title and text are already copied if they belonged
  // to one of them.
  Routine question = ShowProc(std::string(title), std::string(text), std::move(action));
  SoundMgr::instance->StopAllRoutines();
  SoundMgr::instance->StartRoutine(std::move(question));
}

Routine UIDlgMsg::ShowProc(std::string title, std::string text, Action action) {
  bool yes = false;
  // The callback writes into this coroutine's own frame, which lives until the awaited question
  // has ended.
  const Routine question = Show(title, text, [&yes](bool answer) { yes = answer; });
  co_await question;
  if (yes && action) action();
}

void UIDlgMsg::SetDlg(std::string_view title, std::string_view text, bool ok) {
  if (!instance) return;
  UIDlgMsg& box = *instance;
  // Stops a CloseIfAbandoned still pending from the previous message, which would otherwise close
  // this one.
  box.StopAllRoutines();
  ++box._serial;
  box._answer.reset();
  box._titleroot->SetActive(!title.empty());
  box._title->SetText(title);
  box._text->SetText(text);
  box._ok->SetActive(ok);
  box._yesno->SetActive(!ok);
  box.FitFrame();
  SystemRoot::ShowUI("msg");
}

void UIDlgMsg::OnClickBack() {
  SystemRoot::EscapeTime();
  if (_enableback) OnCancel();
}

void UIDlgMsg::FitFrame() {
  // The width is fixed and the height follows the text: 100 high gives a frame of 240 and an edge
  // of 110, with the ribbon at 110 and the buttons at -110.
  _text->size.y = _text->PreferredHeight();
  _frame->size.y = _text->size.y + kFramePadding;
  const float edge = _frame->size.y / 2 - kEdgeOverlap;
  _titleroot->position.y = edge;
  _ok->position.y = _yesno->position.y = -edge;
}

void UIDlgMsg::Answer(bool yes) {
  SystemRoot::EscapeTime();
  // The first answer counts; further clicks before the box closes are ignored.
  if (_answer) return;
  _answer = yes;
  StartRoutine(CloseIfAbandoned());
}

// The routine that showed the message closes the box, unless it has died with its node meanwhile.
Routine UIDlgMsg::CloseIfAbandoned() {
  co_await NextFrame();
  OnCloseDlg();
}

}  // namespace lumenwick
