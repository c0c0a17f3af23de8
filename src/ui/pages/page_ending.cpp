/*
 * Plays the ending: a group picture, a story, then the picture spinning away before the next loop.
 * The constructor builds everything once, and Init puts it back to its first state at each entry,
 * assigns the heroes and starts EndingProc. That routine runs the scene in order and leaves for
 * the start page.
 */
#include "ui/pages/page_ending.h"

#include "app/field.h"
#include "app/format.h"
#include "app/game_time.h"
#include "app/resource_mgr.h"
#include "app/sound_mgr.h"
#include "app/util.h"
#include "progress/user_data.h"
#include "ui/dialogs/dlg_story.h"
#include "ui/hero_picture.h"
#include "ui/status/top_info.h"

namespace lumenwick {
namespace {

// For endings after the first loop; which one plays is drawn at random.
constexpr std::array demoscript{"data/ed1", "data/ed2", "data/ed3", "data/ed4"};

constexpr Vec2 kHeroSpot{0, -122};
// One spot for each hero but the played one, which stands at kHeroSpot.
constexpr std::array<Vec2, kChrCount - 1> kCompanionSpots{
    {{-226, -182}, {226, -182}, {-118, -222}, {118, -222}, {0, -240}}};
constexpr Color kBacklit = Color::Hex(0xd2bcd8);

constexpr float kBreath = 0.5f;  // before and after the story
constexpr float kToBeTime = 2;

// Shrinks and turns the picture in ten steps of 0.05, half a second of game time. The first step
// sets scale 0.9 and no turn, the last scale 0 and -135.
Routine SpinAway(Node& picture) {
  constexpr int kSteps = 10;
  constexpr float kTurn = -15;
  constexpr float kStepTime = 0.05f;
  for (int i = 0; i < kSteps; ++i) {
    picture.scale = Vec2{1, 1} * (1 - static_cast<float>(i + 1) / kSteps);
    picture.rotation = kTurn * static_cast<float>(i);
    co_await WaitForGameTime(kStepTime);
  }
}

}  // namespace

void UIPageEnding::Foresee() const { ResourceMgr.Foresee("ending"); }

UIPageEnding::UIPageEnding() : Page("ending") {
  layer = layer::kPageFront;
  Picture(*this, {}, "white", kFieldSize).color = kBlack;

  _frame = &Panel(*this, {}, kFieldSize);
  Icon(*_frame, {}, "rays", 600).color = theme::kMist;
  Icon(*_frame, {}, "icon_clock", 96);

  _root = &Picture(*this, {}, "ending");
  _root->name = "ending_picture";
  // The played hero has to be added first, since Init gives the first figure to UserData.chrid.
  AddFigure(kHeroSpot, 1.3f);
  for (const Vec2 spot : kCompanionSpots) AddFigure(spot, 1.1f)._body->color = kBacklit;

  _tobe = &PopIn(*this);
  Text(*_tobe, {0, 20}, {580, 70}, Localized("ending_tobe"), theme::kBanner.Sized(48));
  Picture(*_tobe, {0, -36}, "divider");
}

UIPageEnding::Figure& UIPageEnding::AddFigure(Vec2 at, float magnification) {
  Node& spot = Place(*_root, at);
  spot.scale = {magnification, magnification};
  // The reference holds only until the next figure is added, as the vector may then move its
  // elements.
  return _figures.emplace_back(Figure{&Picture(spot, {}, "shadow"), &spot.Add<Image>()});
}

void UIPageEnding::Figure::Show(int chrid) const {
  _body->sprite = ThemeSprite(Format("ch{0}31", chrid));
  // Follows the new sprite, whose size it takes.
  _body->SetNativeSize();
  if (const ChrTableData* row = ChrTable.Get(chrid)) PlaceShadow(*_shadow, *row);
}

void UIPageEnding::Init() {
  UITopInfo::HideUI();
  // SpinAway left both at scale 0 and turned, so a second visit would show nothing without this.
  for (Node* picture : {_root, _frame}) {
    picture->scale = {1, 1};
    picture->rotation = 0;
  }
  _tobe->SetActive(false);
  SoundMgr::PlayBgm("ed", true);
  // Counts on from the played hero and wraps round, so each hero appears once: with hero 2 played,
  // the companions begin at 3, and 0 follows the last.
  for (int i = 0; i < kChrCount; ++i) _figures[i].Show((UserData.chrid + i) % kChrCount);
  StartRoutine(EndingProc());
}

Routine UIPageEnding::EndingProc() {
  co_await WaitForGameTime(kBreath);
  // The first loop has a story of its own.
  UIDlgStory::instance->Init(UserData.loop == 0 ? "data/ed0"
                                                : demoscript[Util::Rand(demoscript.size())]);
  co_await WaitForGameTime(kBreath);  // the story stops the clock

  SoundMgr::PlaySound("timeleap");
  co_await SpinAway(*_root);
  // The picture has shrunk to nothing by now and has bared the frame, which goes the same way.
  co_await SpinAway(*_frame);
  _tobe->SetActive(true);
  co_await WaitForGameTime(kToBeTime);
  SystemRoot::GoStartPage();
}

}  // namespace lumenwick
