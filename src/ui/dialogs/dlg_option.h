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

  // A restart, a change of page and the end of the application all pass OnLeaveDlg by.
  void OnDisable() override { StoreChanges(); }
  void OnSuspend() override { StoreChanges(); }
  void StoreChanges();

  void OnClickSound();
  void OnClickQuit();
  static void OnClickHelp();
  static void OnClickTwitter();
  static void OnClickShare();
  static void OnClickLogout();

  Slider* _movespeedslider;
  Slider* _doubletapslider;
  Image* _soundicon;
  ShareButton* _sharess = nullptr;  // only in a pause
  Toggle* _showradius;
  Toggle* _invincible;

  bool _changed = false;  // since the options were last stored
};

}  // namespace lumenwick
