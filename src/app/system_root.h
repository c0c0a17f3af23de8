// The application root: start-up, the game clock, pages, dialogs, the pause and the back key.
#pragma once

#include <optional>

#include "app/ui_container.h"
#include "engine/atlas.h"
#include "engine/backend/fonts.h"

namespace lumenwick {

class Dialog;
class Page;
class UIFade;

// Add it to the scene, fill `_pageroot` and `_uiroot`, then call Start. The constructors of pages
// and UIs can use the sprites; the texts and tables are there by the time of their OnCreate.
class SystemRoot final : public Node {
 public:
  enum eLanguage { kEnglish, kKorean, kJapanese };

  static constexpr float frameTime = 1.0f / 60;  // a slower frame slows the game down
  static constexpr float kEscapeDelay = 0.2f;    // the back key's lock after an ordinary action
  static constexpr int _lockonlasersegments = 10;
  static constexpr float _lockonlaserwidth = 20;
  static constexpr float _lockonlaserheight = 20;

  static inline SystemRoot* instance = nullptr;
  static inline float timeScale = 1;  // the slow-motion factor
  static inline eLanguage _language = kEnglish;

  // Empties the tables, the resources and the run state of an earlier root.
  SystemRoot();
  ~SystemRoot() override { instance = nullptr; }

  Node& _pageroot;
  Node& _uiroot;
  UIFade& _fade;
  Node& _blockinput;
  Node& _connecting;
  std::string cur_page;  // empty until the start-up is over

  // Begins the start-up, which takes 17 more frames and ends on the page "loading". A data error
  // is thrown as FatalError from the frame that meets it.
  void Start();
  static bool IsStartingUp() { return instance->_startup.IsRunning(); }
  void Step();

  static float deltaTime() { return _deltaTime; }
  // The play's arithmetic is in float, which after a day would not tell 7 ms apart, so time()
  // counts from a start that a play may renew. Waits use clock(), which is never renewed.
  static float time() { return static_cast<float>(_time); }
  static const double& clock() { return _clock; }

  // At the start of a play, before anything in it reads time(): once time() has gone so far that a
  // float rounds it to a millisecond, it starts again from 0.
  static void RenewTime();
  static constexpr double kRenewTimeAfter = 16384;  // seconds: past the longest campaign

  // As though the game had been left open for `seconds` more: for tests and tools.
  static void PassTime(double seconds);

  // Of a code such as "ko": English for any that the game does not speak.
  static eLanguage LanguageOf(std::string_view code);
  static eFont font() { return _language == kKorean ? eFont::Korean : eFont::Japanese; }

  // Ignores the back key for `delay` real seconds from now.
  static void EscapeTime(float delay = kEscapeDelay);
  static void LockEscape() { EscapeTime(100); }  // in effect, until the next EscapeTime
  static bool IsEscapeLocked();

  static bool IsCurrentPage(std::string_view pagename) { return instance->cur_page == pagename; }
  static Page* CurrentPage();  // null until the start-up is over

  // Asked while the screen fades out, it changes where that fade leads; asked while it fades in, it
  // follows afterwards.
  static void GoPage(std::string_view newpage);
  static void GoPageImmediately(std::string_view newpage);
  static void GoTitlePage() { GoPage("title"); }
  static void GoStartPage() { GoPage("start"); }
  static void StartGame() { GoPage("game"); }
  static bool IsChangingPage() { return instance->_transition.IsRunning(); }

  static void ShowUI(std::string_view uiname);
  static void HideUI(std::string_view uiname);
  static void HideAllUI();
  static bool IsShown(std::string_view uiname);

  static void IncPause();
  static void DecPause();
  static void ResetPause();
  static int PauseCount() { return instance->pausewindow; }

  static void PushDlg(Dialog& dlg);
  static void PopDlg(Dialog& dlg);  // which need not be the top one
  static const std::vector<Dialog*>& DlgStack() { return instance->_dlgstack; }
  static Dialog* TopDlg();  // null when none is open

  static void BlockInput(bool block) { instance->_blockinput.SetActive(block); }
  static void Connecting(bool block) { instance->_connecting.SetActive(block); }

  // `cg`, which may be null, is left out of the picture.
  static void ShareScreenShot(Node* cg);

 private:
  Routine Init();
  Routine Transition();
  Routine Share(Node* cg);
  Routine DropIdlePictures();
  void SwapPage(const std::string& newpage);
  void OnBackKey();

  static inline float _deltaTime = 0;
  static inline double _time = 0;   // a float would drift, and stand still within a week
  static inline double _clock = 0;  // the sum of every deltaTime since the root was made

  Atlas _atlas;
  UIContainer _pages;
  UIContainer _uis;
  std::vector<Dialog*> _dlgstack;
  int pausewindow = 0;
  double escapetime = 0;
  RoutineHandle _startup;
  RoutineHandle _transition;
  std::optional<std::string> _nextpage;
};

}  // namespace lumenwick
