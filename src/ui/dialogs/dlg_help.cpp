/*
 * Switches one panel between two views, the topic buttons and the text of a chosen topic, by
 * activating either _buttonroot or _textroot. Each entry starts at the list. A click on a topic
 * loads its data text and shows the line for the current language, and going back returns to the
 * list or, from there, closes the dialog.
 */
#include "ui/dialogs/dlg_help.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "app/text.h"
#include "ui/widgets/text_scroll.h"

namespace lumenwick {
namespace {

struct Topic {
  std::string_view path;
  std::string_view icon;
};

constexpr Topic kTopics[] = {
    {"help_controls", "icon_sword"}, {"help_scoring", "icon_coin"},
    {"help_powerup", "icon_bolt"},   {"help_growth", "icon_xp"},
    {"help_loops", "icon_clock"},    {"help_bossattack", "icon_boss"},
};

constexpr std::size_t kLanguages = 3;
constexpr Vec2 kTopicButton{470, 96};
constexpr float kFirstTopicY = 282;
// Six topics at this pitch run from y = 282 down to 282 - 5 * 116 = -298.
constexpr float kTopicPitch = 116;

}  // namespace

UIDlgHelp::UIDlgHelp() : UIDlg("help", {}) {
  Shade(*this);
  Image& panel = Panel(PopIn(*this), {}, {580, 860});
  _title = &Ribbon(panel, "");
  CloseButton(panel, [this] { OnCloseDlg(); });

  _buttonroot = &Place(panel, {});
  float y = kFirstTopicY;
  // The click handlers keep a reference to the topic, which stays valid after the loop because
  // kTopics has static storage.
  for (const Topic& topic : kTopics) {
    IconTextButton(*_buttonroot, {0, y}, kTopicButton, topic.icon, Localized(topic.path),
                   [this, &topic] { OnClickButton(topic.path); });
    y -= kTopicPitch;
  }

  _textroot = &Place(panel, {});
  _text = &Place<TextScroll>(*_textroot, {0, 32}, Vec2{510, 656}, theme::kBody.Sized(22));
  IconTextButton(
      *_textroot, {0, -350}, theme::kButtonSize, "icon_left", Localized("help_back"),
      [this] { OnClickBack(); }, theme::kBackButton);
}

void UIDlgHelp::ShowButton() {
  _title->SetText(ResourceMgr.LocalText("helptitle"));
  _buttonroot->SetActive(true);
  _textroot->SetActive(false);
}

void UIDlgHelp::OnClickButton(std::string_view path) {
  _buttonroot->SetActive(false);
  _textroot->SetActive(true);
  _title->SetText(ResourceMgr.LocalText(path));
  const std::optional<DataText> topic = DataText::Load(Format("data/{0}", path));
  // The language is an index into the lines, so the text must have loaded and hold a line for each
  // of the three.
  const bool whole = topic && topic->lines.size() >= kLanguages;
  // A language's whole text sits on one line, with "/n" written where a line break belongs.
  if (whole) _text->Show(Replace(topic->lines[SystemRoot::_language].text, "/n", "\n"));
}

void UIDlgHelp::OnClickBack() {
  SystemRoot::EscapeTime();
  _buttonroot->IsActive() ? OnCloseDlg() : ShowButton();
}

}  // namespace lumenwick
