/*
 * Shows one of two boards over the paused game and waits for the gesture that it teaches. Init
 * picks the board with its animation, and opens nothing when the lesson is already learnt. Pointer
 * events take the same path in both lessons; OnClickNext and OnDoubleTap check tutorialid, so a
 * gesture that belongs to the other lesson has no effect. Closing a lesson by its gesture sets its
 * flag in SaveData, which keeps Init from offering it again.
 */
#include "ui/dialogs/dlg_tutorial.h"

#include "app/screens.h"
#include "engine/canvas/easing.h"
#include "engine/engine.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/widgets/double_tap_finger.h"
#include "ui/widgets/image_ani.h"
#include "world/input_area.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr float kDoubleTapTime = 0.2f;
constexpr Vec2 kGestureSpot{0, -290};  // below the hero's starting place
constexpr float kSwayWidth = 110;
constexpr float kSwayTime = 2.4f;

struct Lesson {
  std::string_view title;
  std::string_view summary;
  std::string_view byTouch;
  std::string_view byMouse;
  std::string_view mouseSprite;
};

// It leaves the status bar and the hero in sight.
void LayOutBoard(Node& page, const Lesson& lesson) {
  Image& panel = Panel(PopIn(page, {0, 110}), {}, {560, 430});
  Ribbon(panel, Localized(lesson.title));
  Text(panel, {0, 116}, {470, 100}, Localized(lesson.summary), theme::kBody.In(theme::kPaleGold));

  const theme::TextLook look = theme::kBody.Sized(24).Left();
  Image& touch = Inset(panel, {0, 4}, {470, 108});
  Icon(touch, {-180, 0}, "finger", 76);
  Text(touch, {46, 0}, {350, 96}, Localized(lesson.byTouch), look);

  Image& mouse = Inset(panel, {0, -114}, {470, 108});
  Place<UIImageAni>(mouse, {-180, 0},
                    std::vector{ThemeSprite(lesson.mouseSprite), ThemeSprite("mouse_left")})
      ._interval = 0.5f;
  Text(mouse, {46, 0}, {350, 96}, Localized(lesson.byMouse), look);
}

}  // namespace

UIDlgTutorial::UIDlgTutorial() : UIDlg("tutorial", {.pauseonopen = true}) {
  instance = this;
  Shade(*this).alpha = 0.5f;
  _tutorial1 = &Place(*this, {});
  _tutorial2 = &Place(*this, {});
  _finger = &Add<Animator>();
  LayOutMoveLesson();
  LayOutPowerUpLesson();
}

void UIDlgTutorial::LayOutMoveLesson() {
  LayOutBoard(*_tutorial1, {"tutorial1_title", "tutorial1_summary", "tutorial1_touch",
                            "tutorial1_mouse", "mouse_left"});
  Node& spot = Place(*_tutorial1, kGestureSpot);
  Picture(spot, {-kSwayWidth - 70, 0}, "icon_left2");
  Picture(spot, {kSwayWidth + 70, 0}, "icon_right2");
  Node& hand = Place(spot, {});
  Icon(hand, {}, "glow", 110).color = theme::kPaleGold;
  Picture(hand, theme::kFingerFromTip, "finger");
  // The clip refers to hand, so that node has to live as long as the clip can play.
  _finger->Define("tutorial1", [&hand](float seconds) {
    hand.position.x = Lerp(-kSwayWidth, kSwayWidth, Pulse(seconds / kSwayTime));
  });
}

void UIDlgTutorial::LayOutPowerUpLesson() {
  LayOutBoard(*_tutorial2, {"tutorial2_title", "tutorial2_summary", "tutorial2_touch",
                            "tutorial2_mouse", "mouse_right"});
  Node& spot = Place(*_tutorial2, kGestureSpot);
  Image& rays = Icon(spot, {}, "rays", 240);
  rays.color = theme::kGold;
  spot.Add<UIDoubleTapFinger>();
  Text(spot, {90, -40}, {80, 50}, "×2", theme::kHeading.Sized(40));
  _finger->Define("tutorial2", [&rays](float seconds) { rays.rotation = -20 * seconds; });
}

void UIDlgTutorial::Init(int id) {
  // Cleared even when no lesson opens, so that taps from an earlier one do not count towards this.
  lasttaptime = 0;
  pointerid.reset();
  const bool moving = id == Screens::kMoveHint;
  if (UserData.bossattack || (moving ? SaveData.tutorial1 : SaveData.tutorial2)) return;
  tutorialid = id;
  SystemRoot::ShowUI("tutorial");
  _tutorial1->SetActive(moving);
  _tutorial2->SetActive(!moving);
  _finger->Play(moving ? "tutorial1" : "tutorial2");
}

void UIDlgTutorial::OnPointerDown(const PointerEvent& event) {
  // A second finger while the first is down counts as a double tap, however long the first has
  // been there.
  if (pointerid) return OnDoubleTap();
  pointerid = event.id;
  const double now = Engine::clock().realTime;
  // The exchange stores this tap and yields the one before. Taps at 5.00 and 5.15 seconds make a
  // pair; 5.00 and 5.30 do not, but 5.30 can then be the first of the next pair.
  const bool again = now - std::exchange(lasttaptime, now) < kDoubleTapTime;

  // A finger that was steering when the lesson opened is still the play area's: this is a second.
  if (again || UIPageGame::instance->inputarea.dragging()) OnDoubleTap();
}

void UIDlgTutorial::OnPointerUp(const PointerEvent& event) {
  // Only the finger noted in OnPointerDown counts. With none noted the optional is empty and
  // equals no id, so lifting a finger that was down before the lesson opened does not close it.
  if (pointerid != event.id) return;
  pointerid.reset();
  // A cancelled touch frees the slot without closing the lesson.
  if (!event.cancelled) OnClickNext();
}

void UIDlgTutorial::OnClickNext() {
  if (tutorialid != Screens::kMoveHint) return;
  SaveData.tutorial1 = true;
  OnCloseDlg();
}

void UIDlgTutorial::OnDoubleTap() {
  if (tutorialid != Screens::kPowerUpHint) return;
  SaveData.tutorial2 = true;
  // The lesson closes first, and then the gesture does in the play what it has just taught.
  OnCloseDlg();
  UIPageGame::instance->PowerUp();
}

}  // namespace lumenwick
