// Finds its way through the menus by touches and the back key.
#pragma once

#include "playtest/harness.h"

namespace lumenwick {

class Node;

// Each operation throws FatalError when the game does not let it through.
class MenuBot {
 public:
  explicit MenuBot(Harness& game) : _game(game) {}

  void Await(std::string_view what, const std::function<bool()>& done);
  void AwaitPage(std::string_view page);
  void AwaitUI(std::string_view uiname);

  // Waits for the button of that name, and scrolls to it when it is in a list.
  void Press(std::string_view name);
  void Back();

  // From the start page, where `stage` and `mode` count from 0.
  void ChooseStage(int stage);
  void ChooseMode(int mode);
  void ClaimQuests();
  void BuySkin(int skin);  // of the chosen hero, who then wears it

  // From anywhere to the start page, with no dialog open.
  void GoHome();

 private:
  void Settle();
  void ScrollTowards(const Node& node);
  void StepHomeward();

  Harness& _game;
};

}  // namespace lumenwick
