// The running engine: its clock, routines, scene and back ends, and the phases of a frame.
#pragma once

#include <optional>
#include <span>

#include "engine/canvas/glyph_cache.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/texture.h"
#include "engine/viewport.h"

namespace lumenwick {

class Assets;
class Audio;
class Device;
class Fonts;
class KeyValueStore;
class Renderer;

// They all outlive the engine.
struct Backends {
  Assets& assets;
  Renderer& renderer;
  Fonts& fonts;
  Audio& audio;
  KeyValueStore& store;
  Device& device;
};

// One exists at a time, and the static functions reach it. The application calls the phases, with
// its own steps in between.
class Engine {
 public:
  Engine(const Backends& backends, Vec2 canvas, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Assets& assets() { return _instance->_backends.assets; }
  static Renderer& renderer() { return _instance->_backends.renderer; }
  static Fonts& fonts() { return _instance->_backends.fonts; }
  static Audio& audio() { return _instance->_backends.audio; }
  static KeyValueStore& store() { return _instance->_backends.store; }
  static Device& device() { return _instance->_backends.device; }

  static Clock& clock() { return _instance->_clock; }
  static Random& random() { return _instance->_random; }
  static Scheduler& scheduler() { return _instance->_scheduler; }
  static Scene& scene() { return _instance->_scene; }
  static GlyphCache& glyphs() { return _instance->_glyphs; }
  static const Viewport& viewport() { return _instance->_viewport; }

  // Whether the back key went down in this frame.
  static bool BackKeyDown() { return _instance->_backKeyDown; }

  // The canvas as the scene stands at this moment, at the screen's resolution.
  static Bitmap Capture();
  // Has this frame's drawing read back for a Capture at its end, which then neither waits for
  // pictures nor draws the scene again, if that drawing showed every picture whole.
  static void CaptureThisFrame() { _instance->_captureWanted = true; }

  // The phases of a frame, in order. A run without a window may leave Draw out.
  void BeginFrame(float seconds, std::span<const InputEvent> input);
  void UpdateNodes() { _scene.Update(); }
  void ResumeRoutines() { _scheduler.ResumeDue(); }
  void Draw();
  void EndFrame();

  // The scene's quads, sorted and batched: the engine's share of Draw.
  const DrawList& Compose();

 private:
  // The first member, so that the engine can be reached until all the others are gone.
  struct Registration {
    explicit Registration(Engine& engine) { _instance = &engine; }
    Registration(const Registration&) = delete;
    ~Registration() { _instance = nullptr; }
  };

  void FitViewport();
  void Dispatch(const InputEvent& input);

  static inline Engine* _instance = nullptr;

  Registration _registration{*this};
  Backends _backends;
  Clock _clock;
  Random _random;
  Viewport _viewport;
  bool _backKeyDown = false;
  GlyphCache _glyphs{_backends.fonts};
  DrawList _drawList;
  bool _captureWanted = false;
  std::optional<Bitmap> _captured;  // read back from the frame that ended last
  double _capturedAt = 0;           // that frame's number
  Scheduler _scheduler;
  Scene _scene;
};

}  // namespace lumenwick
