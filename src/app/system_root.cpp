/*
 * Builds the tree of sheets for pages, UIs, fade and input blockers, loads the data one step a
 * frame, then advances the game clock and routes the back key. Static calls such as GoPage and
 * IncPause work on the root in `instance`, so one must exist first. GoPage records a name and
 * Transition swaps the page while the screen is black; GoPageImmediately goes straight to
 * SwapPage. The back key reaches the top of `_dlgstack`, or else the current page, unless
 * `escapetime` still lies ahead.
 */
#include "app/system_root.h"

#include "app/dialog.h"
#include "app/field.h"
#include "app/page.h"
#include "app/resource_mgr.h"
#include "app/screens.h"
#include "app/sound_mgr.h"
#include "app/ui_fade.h"
#include "data/tables.h"
#include "engine/backend/device.h"
#include "engine/engine.h"
#include "progress/quest.h"
#include "progress/save_data.h"
#include "progress/user_data.h"

namespace lumenwick {
namespace {

constexpr std::size_t kMaxDialogs = 10;
constexpr float kFadeTime = 0.3f;
constexpr float kPageEscapeDelay = 1;
constexpr float kIdlePictureTime = 1;

Node& AddSheet(Node& parent, std::string name, Layer layer) {
  Node& sheet = parent.Add<Node>(std::move(name));
  sheet.size = kFieldSize;
  sheet.layer = layer;
  sheet.SetActive(false);
  return sheet;
}

Node& AddBlocker(Node& parent, std::string name) {
  Node& blocker = AddSheet(parent, std::move(name), layer::kOverlay);
  blocker.size = kWholeScreen;
  blocker.touchable = true;
  return blocker;
}

}  // namespace

SystemRoot::SystemRoot()
    : Node("root"),
      _pageroot(AddSheet(*this, "pages", layer::kPage)),
      _uiroot(AddSheet(*this, "uis", layer::kUI)),
      _fade(Add<UIFade>()),
      _blockinput(AddBlocker(*this, "blockinput")),
      _connecting(AddBlocker(*this, "connecting")),
      _atlas(Engine::assets()) {
  Add<SoundMgr>();
  instance = this;
  timeScale = 1;
  _language = LanguageOf(Engine::device().language);
  _deltaTime = 0;
  // Both clocks start level; RenewTime later sets back `_time` alone.
  _time = _clock = Engine::clock().time;

  ClearTables();
  UserData = {};
  Quest = {};
  ResourceMgr = {};
  ResourceMgr.Init(_atlas.sprites());
}

// The containers list the children present now, so a page added later is not found by name. The
// children are switched off before their parents go on, so none of them comes on with its sheet.
void SystemRoot::Start() {
  _pages.Init(_pageroot);
  _uis.Init(_uiroot);
  _pages.DisableAll();
  _uis.DisableAll();
  _pageroot.SetActive(true);
  _uiroot.SetActive(true);
  _startup = StartRoutine(Init());
  StartRoutine(DropIdlePictures());
}

Routine SystemRoot::Init() {
  using StartUpStep = void (*)();
  // Steps without captures convert to plain function pointers, which is why they use `instance`
  // and not `this`. Both SetBulletType steps need the enemy and bullet tables loaded before them.
  static constexpr StartUpStep kSteps[] = {
      [] { Screens::instance->InitImageText(); },
      [] { ResourceMgr.LoadAniData("data/ani"); },
      [] {
        ResourceMgr.LoadTextData("data/text");
        ExpTable.LoadData("data/exp");
      },
      [] { ChrTable.LoadData("data/player"); },
      [] { EnemyTable.LoadData("data/enemy"); },
      [] { EnemyTable.LoadData("data/enemy2"); },
      [] { BulletTable.LoadData("data/bullet"); },
      [] { EnemyTable.SetBulletType(); },
      [] { BulletTable.SetBulletType(); },
      [] { ItemTable.LoadData("data/item"); },
      [] { RewardTable.LoadData("data/reward"); },
      [] { ChrSkinTable.LoadData("data/chrskin"); },
      [] { Quest.Init(); },
      [] {
        SaveData.Migrate();
        instance->_pages.EnableAll();  // for a frame, so that each has its OnCreate
        instance->_uis.EnableAll();
        SoundMgr::Init();
      },
      [] {
        // This must stay a later step than EnableAll: the wait between two steps is the frame in
        // which the pages are on.
        instance->_pages.DisableAll();
        instance->_uis.DisableAll();
        UserData.LoadOptionData();
      },
      [] { Quest.Reload(); },
      [] { GoPageImmediately("loading"); },
  };
  for (const StartUpStep step : kSteps) {
    co_await NextFrame();
    step();
  }
}

Routine SystemRoot::DropIdlePictures() {
  while (true) {
    co_await WaitForRealTime(kIdlePictureTime);
    _atlas.DropIdlePages();
  }
}

void SystemRoot::RenewTime() {
  // From 16384 to 32768 neighbouring floats lie 1/512 s apart, about 2 ms; just below, it is
  // 1/1024 s.
  if (_time >= kRenewTimeAfter) _time = 0;
}

void SystemRoot::PassTime(double seconds) {
  _time += seconds;
  _clock += seconds;
}

void SystemRoot::Step() {
  const Clock& clock = Engine::clock();
  // A frame of 0.05 s counts as 1/60 s, and as 1/120 s at a `timeScale` of 0.5. This factor is the
  // root's own, apart from the engine clock's, which the pause sets to 0.
  _deltaTime = std::min(clock.deltaTime, frameTime) * timeScale;
  _time += _deltaTime;
  _clock += _deltaTime;
  if (Engine::BackKeyDown() && !IsEscapeLocked()) OnBackKey();
}

void SystemRoot::OnBackKey() {
  if (Dialog* dialog = TopDlg()) {
    dialog->OnClickBack();
  } else if (Page* page = CurrentPage()) {
    page->OnClickBack();
  }
}

SystemRoot::eLanguage SystemRoot::LanguageOf(std::string_view code) {
  if (code == "ko") return kKorean;
  return code == "ja" ? kJapanese : kEnglish;
}

Page* SystemRoot::CurrentPage() {
  return dynamic_cast<Page*>(instance->_pages.Find(instance->cur_page));
}

void SystemRoot::EscapeTime(float delay) {
  // Each call replaces the deadline, even with an earlier one: LockEscape at 50 s locks until 150,
  // but a ShowUI at 51 s cuts that to 51.2.
  instance->escapetime = Engine::clock().realTime + delay;
}

bool SystemRoot::IsEscapeLocked() { return Engine::clock().realTime <= instance->escapetime; }

void SystemRoot::GoPage(std::string_view newpage) {
  instance->_dlgstack.clear();
  instance->_nextpage = newpage;
  if (const auto* page = dynamic_cast<const Page*>(instance->_pages.Find(newpage))) page->Foresee();
  // A running Transition is not restarted: its loop picks up the new name.
  if (!IsChangingPage()) instance->_transition = instance->StartRoutine(instance->Transition());
}

Routine SystemRoot::Transition() {
  while (_nextpage) {
    EscapeTime(kPageEscapeDelay);
    _fade.TransparentBlock();
    co_await _fade.Transition(kBlack, kFadeTime);
    BlockInput(true);
    // The name is taken only once the screen is black, so a GoPage during the fade-out still
    // counts. It is emptied before the swap, so a GoPage made by the page's own messages gets
    // another round.
    SwapPage(*std::exchange(_nextpage, std::nullopt));
    co_await _fade.Transition(kClear, kFadeTime);
  }
  _fade.UnBlock();
  BlockInput(false);
  EscapeTime();
}

void SystemRoot::GoPageImmediately(std::string_view newpage) {
  // Stop skips the end of Transition, so the fade and the blocker are switched off here.
  instance->_transition.Stop();
  instance->_fade.UnBlock();
  BlockInput(false);
  instance->SwapPage(std::string(newpage));
}

void SystemRoot::SwapPage(const std::string& newpage) {
  HideAllUI();
  // Hiding comes first because Show refuses an active node; this way going to the current page
  // again leaves and re-enters it.
  _pages.Hide(cur_page);
  if (_pages.Show(newpage)) cur_page = newpage;
}

void SystemRoot::ShowUI(std::string_view uiname) {
  EscapeTime();
  instance->_uis.Show(uiname);
}

void SystemRoot::HideUI(std::string_view uiname) {
  EscapeTime();
  instance->_uis.Hide(uiname);
}

// Unlike HideUI this sends no kOnLeave, so the dialogs and the pause count are cleared here.
void SystemRoot::HideAllUI() {
  EscapeTime();
  instance->_dlgstack.clear();
  ResetPause();
  instance->_uis.DisableAll();
}

bool SystemRoot::IsShown(std::string_view uiname) {
  const Node* ui = instance->_uis.Find(uiname);
  return ui && ui->IsActive();
}

void SystemRoot::IncPause() {
  if (instance->pausewindow++ == 0) SoundMgr::StopAllSound();
  Engine::clock().timeScale = 0;
}

void SystemRoot::DecPause() {
  // Two open pauses need two calls to resume. A surplus call, after ResetPause, takes the count to
  // -1 and is put back to 0.
  if (--instance->pausewindow <= 0) ResetPause();
}

void SystemRoot::ResetPause() {
  instance->pausewindow = 0;
  Engine::clock().timeScale = 1;
}

void SystemRoot::PushDlg(Dialog& dlg) {
  // The stack does not own its dialogs, so each must be popped before it is destroyed.
  if (instance->_dlgstack.size() < kMaxDialogs) instance->_dlgstack.push_back(&dlg);
}

void SystemRoot::PopDlg(Dialog& dlg) { std::erase(instance->_dlgstack, &dlg); }

Dialog* SystemRoot::TopDlg() {
  return instance->_dlgstack.empty() ? nullptr : instance->_dlgstack.back();
}

void SystemRoot::ShareScreenShot(Node* cg) { instance->StartRoutine(instance->Share(cg)); }

Routine SystemRoot::Share(Node* cg) {
  // The pause and the blocker stay on across the wait, and `cg` must live as long.
  IncPause();
  BlockInput(true);
  co_await Screens::instance->TakeScreenShot(cg);
  BlockInput(false);
  DecPause();
}

}  // namespace lumenwick
