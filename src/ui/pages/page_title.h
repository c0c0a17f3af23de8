// The page "title" and the page "init" that leads to it. The start-up passes both by.
#pragma once

#include "app/page.h"

namespace lumenwick {

class UIPageInit final : public Page {
 public:
  UIPageInit() : Page("init") {}

  void OnEnter() override;
};

class UIPageTitle final : public Page {
 public:
  UIPageTitle();

  void OnEnter() override;
  void OnSignIn();
  void OnStart();

 private:
  Node* _signin;
};

}  // namespace lumenwick
