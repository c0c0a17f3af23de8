// The start page from the top down: the bonuses, the stage, the modes, the heroes, the start button
// and the dock. The preview's shots fly over the pictures, and under all that is read or pressed.
#include "app/field.h"
#include "app/system_root.h"
#include "app/util.h"
#include "engine/canvas/easing.h"
#include "engine/canvas/page_scroller.h"
#include "ui/layout.h"
#include "ui/pages/chr_list_item.h"
#include "ui/pages/page_start.h"
#include "ui/pages/stage_list_item.h"
#include "ui/status/charge_button.h"
#include "ui/widgets/on_enable_ani.h"

namespace lumenwick {
namespace {

// The carousel, its frame and both sets of arrows are placed here, so a change moves them
// together.
constexpr Vec2 kStagePlace{0, 242};
// The frame reaches 236 to either side (half of 456 + 16), so an arrow's centre stands 41 beyond
// its edge.
constexpr float kArrowX = 277;
constexpr float kModeRow = 78;
constexpr float kExtrasRow = -16;
constexpr float kStartRow = -306;
constexpr float kDockRow = -412;

// Gives back the same button, so a call can wrap the making of a button and still be handed on to
// NewBadge or stored.
Button& Named(std::string_view name, Button& button) {
  button.name = name;
  return button;
}

// Beside the start button, with its icon over its caption.
Button& SideButton(Node& parent, float x, std::string_view icon, std::string_view key,
                   Action onClick, const theme::ButtonLook& look) {
  // The icon and the caption hang on the button's face rather than on the button itself, and the
  // caption's key serves as the button's name too.
  Button& button = BlankButton(parent, {x, kStartRow}, {148, 96}, std::move(onClick), look);
  Icon(button.face, {0, 19}, icon, 42);
  Text(button.face, {0, -16}, {132, 28}, Localized(key), look.text.Sized(theme::kSmallestText));
  return Named(key, button);
}

Button& DockButton(Node& parent, int slot, std::string_view icon, std::string_view key,
                   Action onClick) {
  // Both the distance between slots and the width of a caption, so neighbouring captions meet
  // without overlapping.
  constexpr float kPitch = 102;
  // Centres six slots, 0 to 5, on the page: slot 0 lands at -2.5 * 102 = -255 and slot 5 at 255.
  // Another number of slots needs another middle than 2.5.
  const float x = (slot - 2.5f) * kPitch;
  Text(parent, {x, kDockRow - 49}, {kPitch, 28}, Localized(key), theme::kNote.In(theme::kCream));
  return Named(key, IconButton(parent, {x, kDockRow}, icon, std::move(onClick)));
}

Action Opens(std::string_view uiname) {
  // The action keeps the view and not the characters, so uiname must outlive the button. The
  // string literals passed below do.
  return [uiname] { SystemRoot::ShowUI(uiname); };
}

}  // namespace

// Builds the whole page once and leaves the changing texts empty. The heroes go straight onto the
// page, while what is read or pressed goes under one front node with a layer of its own.
UIPageStart::UIPageStart() : Page("start") {
  instance = this;
  teststage = false;
  // Enlarged from its foot, which leaves the moon out of the busy upper edge.
  Picture(*this, {0, 96}, "menu_backdrop", kFieldSize * 1.2f).color = Color::Hex(0xc8c8dc);
  LayOutHeroes();

  Node& front = Place(*this, {});
  front.layer = layer::kPageFront;
  Place<UIChargeButton>(front, {112, 438});
  LayOutStage(front);
  LayOutArrows(front);
  LayOutModes(front);
  LayOutExtras(front);
  LayOutStart(front);
  LayOutDock(front);
}

void UIPageStart::LayOutHeroes() {
  // The listener forwards the page number to OnChangeChr. Pages are added in the order of the hero
  // ids, and each item is also kept in _chrlistitems under its id.
  _chrscroll = &Place<PageScroller>(*this, {0, kChrRow}, Vec2{kFieldSize.x, 230}, kChrStep);
  _chrscroll->name = "heroes";
  _chrscroll->onPageChanged.AddListener([this](int page) { OnChangeChr(page); });
  for (int id = 0; id < kChrCount; ++id) {
    _chrlistitems[id] = &_chrscroll->AddPage<ChrListItem>(*_chrscroll, id);
  }
}

void UIPageStart::LayOutStage(Node& front) {
  constexpr Vec2 kWindow = StageListItem::kSize;
  // A child of the page and not of the front node, so the stage pictures stay beneath the shots
  // while the frame and its texts lie above them. The step equals the window's width, so one page
  // fills the window.
  _stagescroll = &Place<PageScroller>(*this, kStagePlace, kWindow, kWindow.x);
  _stagescroll->name = "stages";
  _stagescroll->onPageChanged.AddListener([this](int page) { OnChangeStage(page); });
  // The reference to the pointer lets the loop fill the member array itself. The items are made
  // without a stage and get theirs through SetStage.
  for (StageListItem*& item : _stagelistitems) item = &_stagescroll->AddPage<StageListItem>();

  // Eight units wider than the window on each side: 472 by 244 around 456 by 228. The texts below
  // hang on the frame, so their places count from its centre.
  Image& frame = Picture(front, kStagePlace, "frame_gold", kWindow + Vec2{16, 16});
  _landtext = &Ribbon(frame, "");
  _landtext->style.size = 28;
  _stagetext = &Text(frame, {-126, 6}, {190, 124}, "", theme::kBanner.Sized(44));
  _stagetext->style.lineHeight = 1.1f;
  _highscore = &Readout(frame, {-96, -88}, 244, "icon_crown");
  _fastesttime = &Readout(frame, {126, -88}, 184, "icon_clock");
}

// Two panels share one place: the first has arrows for stages alone, the second has them for
// stages and for loops. The names "prevstage" and "nextstage" therefore occur once in each panel.
void UIPageStart::LayOutArrows(Node& front) {
  const auto arrow = [this](Node& panel, Vec2 at, std::string_view name, std::string_view icon,
                            void (UIPageStart::*move)()) {
    // Binding the member function to this page makes a plain callback of it. The sign of x then
    // sorts the button: -277 goes to _backarrows and 277 to _onarrows, three to each list over
    // both panels.
    Button& button = IconButton(panel, at, icon, std::bind_front(move, this), "select");
    (at.x < 0 ? _backarrows : _onarrows).push_back(&Named(name, button));
  };
  _loop1 = &Place(front, kStagePlace);
  arrow(*_loop1, {-kArrowX, 0}, "prevstage", "icon_left", &UIPageStart::PrevStage);
  arrow(*_loop1, {kArrowX, 0}, "nextstage", "icon_right", &UIPageStart::NextStage);

  _loop2 = &Place(front, kStagePlace);
  arrow(*_loop2, {-kArrowX, 44}, "prevstage", "icon_left", &UIPageStart::PrevStage);
  arrow(*_loop2, {kArrowX, 44}, "nextstage", "icon_right", &UIPageStart::NextStage);
  // The loop arrows sit 88 below the stage arrows, which move up by 44 to make room, so the pair
  // stays centred on the stage.
  arrow(*_loop2, {-kArrowX, -44}, "prevloop", "icon_left2", &UIPageStart::PrevLoop);
  arrow(*_loop2, {kArrowX, -44}, "nextloop", "icon_right2", &UIPageStart::NextLoop);
}

void UIPageStart::LayOutModes(Node& front) {
  // The order is that of the mode numbers. Modes 0 and 1 change at once, while mode 2 goes through
  // HardModeWarning first.
  const std::array<Action, kModeCount> actions{[this] { ChangeMode(0); }, [this] { ChangeMode(1); },
                                               [this] { HardModeWarning(); }};
  for (int mode = 0; mode < kModeCount; ++mode) {
    // Centred for three modes, at -160, 0 and 160. With a width of 152 that leaves a gap of 8
    // between neighbours.
    modebuttonlist[mode] = &TextButton(front, {(mode - 1) * 160.0f, kModeRow}, {152, 64},
                                       Util::_modetext[mode], actions[mode], theme::kChoiceButton);
  }
}

// On either side of the preview's line of fire.
void UIPageStart::LayOutExtras(Node& front) {
  _chrskindescroot = &Picture(front, {-176, kExtrasRow}, "panel_hud", {272, 96});
  // A child of the panel, so it is hidden and shown along with it.
  _chrskindesc = &Text(*_chrskindescroot, {0, 1}, {252, 80}, "", theme::kNote.In(theme::kCream));

  _signin =
      &Named("signin", IconButton(front, {121, kExtrasRow}, "icon_signin", [this] { OnSignIn(); }));
  _pxnew = &NewBadge(Named(
      "promotion", IconButton(front, {199, kExtrasRow}, "icon_gift", [this] { PumiceXylo(); })));
  Named("share", IconButton(front, {277, kExtrasRow}, "icon_share", [this] { OnClickShare(); }));
}

void UIPageStart::LayOutStart(Node& front) {
  // Placed before the button, so the light lies behind it. Its alpha swings between 0.5 and 1.
  Node& halo = Animated(front, {0, kStartRow}, [](Node& light, float seconds) {
    light.alpha = Lerp(0.5f, 1, Pulse(seconds / 2));
  });
  Picture(halo, {}, "glow", {640, 280}).color = theme::kGold;

  // A copy, so the larger text and the missing click sound stay with this one button.
  theme::ButtonLook big = theme::kGoldButton;
  big.text.size = 48;
  big.sound = {};  // the start has its fanfare
  TextButton(
      front, {0, kStartRow}, {288, 104}, Localized("menu_start"), [this] { OnStartGame(); }, big);
  // At 234 from the middle and 148 wide, a side button ends 160 from the middle. The start button
  // ends at 144, which leaves a gap of 16.
  SideButton(
      front, -234, "icon_boss", "menu_bossattack", [this] { OnBossAttack(); }, theme::kRedButton);
  _newreward = &NewBadge(
      SideButton(front, 234, "icon_quest", "menu_quest", Opens("quest"), theme::kBlueButton));
}

void UIPageStart::LayOutDock(Node& front) {
  // Its ends and its foot lie off the screen.
  Picture(front, {0, kDockRow - 48}, "panel_hud", {kFieldSize.x + 40, 100});

  _newchrskin =
      &NewBadge(DockButton(front, 0, "icon_skin", "menu_chrskin", [this] { OnClickChrSkin(); }));
  Button& coins = DockButton(front, 1, "icon_coin", "menu_itemskin", Opens("itemskin"));
  // Looked up before the badge is added, so the search can only meet the button's own picture.
  _itemskinicon = coins.face.Find<Image>();
  _newitemskin = &NewBadge(coins);
  DockButton(front, 2, "icon_bullet", "menu_bulletskin", Opens("bulletskin"));
  DockButton(front, 3, "icon_trophy", "menu_leaderboard", [this] { OnClickLeaderboards(); });
  DockButton(front, 4, "icon_medal", "menu_achievements", [this] { OnClickAchivements(); });
  DockButton(front, 5, "icon_gear", "menu_option", [this] { OnOption(); });
}

}  // namespace lumenwick
