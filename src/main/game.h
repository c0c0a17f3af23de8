// The whole application on any back ends: the scene, and the order of a frame.
#pragma once

#include <span>

#include "engine/engine.h"
#include "services/gpgs_util.h"
#include "services/share_image.h"
#include "ui/ui_screens.h"

namespace lumenwick {

class ObjRoot;
class SystemRoot;
class UIPageGame;

// One exists at a time, and it inherits nothing from an earlier one but the store.
class Game {
 public:
  // `services` serves this game alone, as it holds on to its completions.
  Game(const Backends& backends, GameServices& services, ShareSheet& shareSheet,
       std::uint64_t seed);

  // `seconds` is the real time since the last frame. A run that nobody watches need not draw.
  void Frame(float seconds, std::span<const InputEvent> input, bool draw);

 private:
  void AddPages();
  void AddUIs();

  UIScreens _screens;
  GPGSUtil _bridge;
  ShareImage _shareImage;
  Engine _engine;
  SystemRoot& _root;
  UIPageGame& _play;
  ObjRoot& _world;
};

}  // namespace lumenwick
