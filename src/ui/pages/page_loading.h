// The page "loading": fills the world's pools, and signs in or asks once whether to.
#pragma once

#include <array>

#include "app/game_shape.h"
#include "app/page.h"

namespace lumenwick {

class ChrSprObj;
class Label;

class UIPageLoading final : public Page {
 public:
  UIPageLoading();

  void OnEnter() override;
  bool WaitsForThePlayer() const override;  // to choose whether to sign in
  void OnClickSignIn();
  void OnClickStartWithoutSignIn();

 private:
  static void UpdateGPGSUI();

  Routine Prepare();
  Routine SendWalkers();
  void ShowChoice(bool shown);

  Node* _nowloading;
  Node* _chrroot;
  Node* _butroot;
  Label* _vertext;
  std::array<ChrSprObj*, kChrCount> chrlist;
};

}  // namespace lumenwick
