// The settings, with what else the player may want on the start page or in a pause.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class ShareButton;
class Toggle;

class UIDlgOption final : public UIDlg {
 public:
  enum class eVariant { Option, Pause };

  explicit UIDlgOption(eVariant variant);

 private:
  void LayOutOption();
  void LayOutPause();
  void LayOutSettings(Node& panel, Vec2 at);
  void LayOutTestPanel();

  void OnEnterDlg() override;
  void OnLeaveDlg() override;
  Routine ShowPreview();
  void UpdateSound();

  void OnDisable() override;
  void OnSuspend() override { StoreOptions(); }
  void StoreOptions() const;

  static void OnChangeMoveSpeedSlider(float value);
  static void OnChangeDoubleTapSlider(float value);
  static void OnChangeShowRadius(bool on);
  static void OnChangeInvincible(bool on);

  void OnClickSound();
  void OnClickQuit();
  static void OnClickHelp();
  static void OnClickLicense();
  static void OnClickTwitter();
  static void OnClickShare();
  static void OnClickLogout();

  // In dlg_option_cloud.cpp.
  void OnClickCloudSave();
  void OnClickCloudLoad();
  void SignInOnCloudSave() { StartRoutine(WaitForSignIn(CloudSave)); }
  void SignInOnCloudLoad() { StartRoutine(WaitForSignIn(CloudLoad)); }
  static Routine CloudSave();
  static Routine CloudLoad();
  Routine WaitForSignIn(Routine (*confirmation)());
  void SetWaitingForSignIn(bool waiting);

  Slider* _movespeedslider;
  Slider* _doubletapslider;
  Image* _soundicon;
  ShareButton* _sharess = nullptr;  // only in a pause
  Node* _testui;
  Toggle* _showradius;
  Toggle* _invincible;

  bool _entered = false;  // not in the start-up, which wakes it before the options are loaded
  bool _waitingForSignIn = false;
};

}  // namespace lumenwick
