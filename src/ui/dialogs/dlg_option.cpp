/*
 * Builds either the option dialog or the pause dialog from one class, with the settings block
 * common to both. Entry copies the settings from UserData into the controls, and the controls'
 * listeners write changes straight back, so these take effect in memory at once. Saving is
 * separate: StoreOptions runs on disable, on suspend and before quitting, and does nothing unless
 * the dialog has been entered. In a pause the dialog also shows the last screenshot, and on the
 * game page it holds the music back.
 */
#include "ui/dialogs/dlg_option.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/sound_mgr.h"
#include "app/system_root.h"
#include "app/util.h"
#include "engine/backend/device.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/engine.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/dialogs/dlg_license.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/share_button.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// What differs between two sliders: the caption's text id, the range, and the format of the number
// beside it.
struct SliderRow {
  std::string_view textid;
  float least;
  float most;
  std::string_view format;
};

constexpr SliderRow kMoveSpeed{"option_movespeed", Records::kMoveSpeeds.min,
                               Records::kMoveSpeeds.max, "×{0:f2}"};
constexpr SliderRow kDoubleTap{"option_doubletap", Records::kDoubleTaps.min,
                               Records::kDoubleTaps.max, "{0:f2} sec"};

constexpr theme::TextLook kCaption = theme::kBody.Sized(24).Left();
constexpr Vec2 kHalfButton{244, 76};
constexpr float kColumn = 128;

void SmallButton(Node& panel, Vec2 at, std::string_view icon, std::string_view textid,
                 Action onClick) {
  // A copy, so the smaller text does not reach other users of the shared blue look.
  theme::ButtonLook look = theme::kBlueButton;
  look.text.size = 24;
  IconTextButton(panel, at, kHalfButton, icon, Localized(textid), std::move(onClick), look);
}

Slider& LayOutSlider(Node& well, float y, const SliderRow& row) {
  Text(well, {-66, y + 24}, {320, 34}, Localized(row.textid), kCaption);
  // Reads as the least value until the slider first reports a change.
  Label& readout = Text(well, {161, y + 24}, {130, 34}, Caption(Format(row.format, row.least)),
                        kCaption.In(theme::kGold).Right());
  Slider& slider = SliderBar(well, {0, y - 20}, 476, row.least, row.most);
  slider.name = row.textid;
  // Readout and row are held by reference: the label must live as long as the slider, and the row
  // must be a lasting constant such as kMoveSpeed, never a temporary.
  slider.onValueChanged.AddListener(
      [&readout, &row](float value) { readout.SetText(Format(row.format, value)); });
  return slider;
}

Toggle& LayOutTestSwitch(Node& panel, Vec2 at, void (*onChange)(bool)) {
  Toggle& toggle = Place<Toggle>(panel, at, ThemeSprite("toggle_on"), ThemeSprite("toggle_off"));
  toggle.onValueChanged.AddListener(onChange);
  return toggle;
}

}  // namespace

UIDlgOption::UIDlgOption(eVariant variant)
    : UIDlg(variant == eVariant::Pause ? "pause" : "option",
            {.pauseonopen = variant == eVariant::Pause}) {
  variant == eVariant::Pause ? LayOutPause() : LayOutOption();
  // Laid out for both variants, because OnEnterDlg sets the two switches without asking which one
  // this is.
  LayOutTestPanel();
}

void UIDlgOption::LayOutOption() {
  Image& panel = Frame({580, 860}, Localized("option_title"));
  LayOutSettings(panel, {0, 206});

  SmallButton(panel, {-kColumn, -6}, "icon_cloud_up", "option_cloudsave",
              [this] { OnClickCloudSave(); });
  SmallButton(panel, {kColumn, -6}, "icon_cloud_down", "option_cloudload",
              [this] { OnClickCloudLoad(); });
  SmallButton(panel, {-kColumn, -92}, "icon_help", "helptitle", OnClickHelp);
  SmallButton(panel, {kColumn, -92}, "icon_scroll", "license_title", OnClickLicense);
  SmallButton(panel, {-kColumn, -178}, "icon_star", "option_store", OnClickTwitter);
  SmallButton(panel, {kColumn, -178}, "icon_signout", "option_signout", OnClickLogout);

  Picture(panel, {0, -244}, "divider");
  TextButton(
      panel, {0, -310}, kHalfButton, Localized("option_quit"), [this] { OnClickQuit(); },
      theme::kRedButton);
  Text(panel, {0, -376}, {400, 28}, Caption(Format("Lumenwick {0}", Engine::device().version)),
       theme::kNote);
}

void UIDlgOption::LayOutPause() {
  Image& panel = Frame({580, 820}, Localized("pause_title"));
  // Made for the pause alone; elsewhere _sharess stays null, and OnEnterDlg tests it before
  // starting the preview.
  _sharess = &Place<ShareButton>(panel, {-162, 210}, 250, OnClickShare);

  constexpr Vec2 kWideButton{300, 80};
  IconTextButton(
      panel, {100, 298}, kWideButton, "icon_play", Localized("pause_resume"),
      [this] { OnCloseDlg(); }, theme::kGoldButton);
  IconTextButton(panel, {100, 208}, kWideButton, "icon_restart", Localized("pause_restart"),
                 [] { UIPageGame::instance->MenuRestart(true); });
  IconTextButton(panel, {100, 118}, kWideButton, "icon_home", Localized("pause_exit"),
                 [] { UIPageGame::instance->MenuExit(); });

  LayOutSettings(panel, {0, -98});
  SmallButton(panel, {-kColumn, -312}, "icon_help", "helptitle", OnClickHelp);
  TextButton(
      panel, {kColumn, -312}, kHalfButton, Localized("option_quit"), [this] { OnClickQuit(); },
      theme::kRedButton);
}

// Must run in either layout, since OnEnterDlg and UpdateSound use the sliders and the sound icon
// without a null check.
void UIDlgOption::LayOutSettings(Node& panel, Vec2 at) {
  Image& well = Inset(panel, at, {500, 308});
  _movespeedslider = &LayOutSlider(well, 98, kMoveSpeed);
  // Added after the readout's own listener from LayOutSlider; the two are independent, one for the
  // text and one for UserData.
  _movespeedslider->onValueChanged.AddListener(OnChangeMoveSpeedSlider);
  _doubletapslider = &LayOutSlider(well, -6, kDoubleTap);
  _doubletapslider->onValueChanged.AddListener(OnChangeDoubleTapSlider);

  // The touch area spans the whole row, so a tap on the caption switches the sound as well as one
  // on the icon.
  Button& sound =
      TouchArea(well, {0, -106}, {476, theme::kSmallestTarget}, [this] { OnClickSound(); });
  sound.name = "option_sound";
  ButtonSound(sound, "select");
  Text(sound, {-66, 0}, {320, 34}, Localized("option_sound"), kCaption);
  _soundicon = &Picture(sound, {180, 0}, "switchon");
}

void UIDlgOption::LayOutTestPanel() {
  _testui = &Place(*this, {0, -450});
  _testui->SetActive(false);
  _showradius = &LayOutTestSwitch(*_testui, {-60, 0}, OnChangeShowRadius);
  _invincible = &LayOutTestSwitch(*_testui, {60, 0}, OnChangeInvincible);
}

void UIDlgOption::OnEnterDlg() {
  _entered = true;
  _movespeedslider->SetValue(UserData.movespeed);
  _doubletapslider->SetValue(UserData.doubletap);
  // Both conditions count: on the start page the music plays on, and in the game it is silenced
  // only while time stands still.
  if (Engine::clock().timeScale <= 0 && SystemRoot::IsCurrentPage("game")) {
    SoundMgr::PauseBgm();
    SoundMgr::StopAllSound();
  }
  UpdateSound();
  _showradius->SetOn(UserData.showradius);
  _invincible->SetOn(UserData.invincible);
  if (_sharess) StartRoutine(ShowPreview());
}

void UIDlgOption::OnLeaveDlg() {
  // The counterpart of the pause in OnEnterDlg, bound to the game page alone and not to the time
  // scale, which may have changed by now.
  if (SystemRoot::IsCurrentPage("game")) SoundMgr::ResumeBgm();
}

// The screenshot may not be ready when the dialog opens, so this polls for it with the button
// hidden and the back key locked, and gives the key back once the picture is up.
Routine UIDlgOption::ShowPreview() {
  SystemRoot::LockEscape();
  _sharess->SetActive(false);
  while (!ShareImage::textureok) co_await NextFrame();
  _sharess->ShowLastScreenShot();
  SystemRoot::EscapeTime();
}

// Brings the switch picture and the volume in line with UserData.sound; call it after each change
// of that flag.
void UIDlgOption::UpdateSound() {
  _soundicon->sprite = ThemeSprite(UserData.sound ? "switchon" : "switchoff");
  UserData.SetVolume();
}

// Unlike OnLeaveDlg, this also comes with a restart and with a change of page.
void UIDlgOption::OnDisable() {
  // Must come before _entered is cleared, or StoreOptions would save nothing.
  StoreOptions();
  _entered = false;
  // A sign-in wait can be cut off with the dialog, before it takes down its own connecting
  // indicator. Without such a wait this does nothing.
  SetWaitingForSignIn(false);
}

void UIDlgOption::StoreOptions() const {
  if (_entered) UserData.SaveOptionData();
}

// Changes the value in memory only, so that dragging the slider does not write to storage at every
// step.
void UIDlgOption::OnChangeMoveSpeedSlider(float value) { UserData.movespeed = value; }

void UIDlgOption::OnChangeDoubleTapSlider(float value) { UserData.doubletap = value; }

// The test switches can only ever turn their options off.
void UIDlgOption::OnChangeShowRadius(bool) { UserData.showradius = false; }

void UIDlgOption::OnChangeInvincible(bool) { UserData.invincible = false; }

void UIDlgOption::OnClickSound() {
  UserData.sound = !UserData.sound;
  UpdateSound();
}

void UIDlgOption::OnClickQuit() {
  // The callback runs on Yes after the box has closed, and stores the options itself instead of
  // counting on OnDisable during the shutdown.
  UIDlgMsg::Show("", ResourceMgr.LocalText("quitconfirm"), [this] {
    StoreOptions();
    Engine::device().Quit();
  });
}

void UIDlgOption::OnClickHelp() { SystemRoot::ShowUI("help"); }

void UIDlgOption::OnClickLicense() { UIDlgLicense::SetDlg(); }

void UIDlgOption::OnClickTwitter() { Engine::device().OpenUrl(std::string(Util::gameLink)); }

void UIDlgOption::OnClickShare() { ShareImage::ShareScreenShot(ResourceMgr.LocalText("sspause")); }

void UIDlgOption::OnClickLogout() {
  // Recorded ahead of the sign-in check, so the choice also holds for a player who is not signed
  // in.
  SaveData.signin_mode = kSignInDeclined;
  if (!GPGSUtil::IsSignedIn()) return;
  UIDlgMsg::Show("", ResourceMgr.LocalText("cautionsignout"), Action(GPGSUtil::SignOut));
}

}  // namespace lumenwick
