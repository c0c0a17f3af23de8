#include "engine/engine.h"

#include "engine/backend/key_value_store.h"
#include "engine/backend/renderer.h"

namespace lumenwick {

Engine::Engine(const Backends& backends, Vec2 canvas, std::uint64_t seed)
    : _backends(backends), _random(seed), _viewport{.canvas = canvas} {
  FitViewport();
}

void Engine::SetCanvasLift(float lift) {
  _instance->_canvasLift = lift;
  _instance->FitViewport();
}

Bitmap Engine::Capture() {
  const Viewport& view = viewport();
  const Vec2 corner = view.ToScreen({-view.canvas.x / 2, view.canvas.y / 2});
  const Vec2 size = view.canvas * view.scale;
  const auto round = [](float pixels) { return FloorToInt(pixels + 0.5f); };
  renderer().WaitForPictures(true);  // a picture to keep has to be whole
  renderer().Render(_instance->Compose(), view);
  renderer().WaitForPictures(false);
  return renderer().ReadPixels(
      {round(corner.x), round(view.screen.y - corner.y), round(size.x), round(size.y)});
}

void Engine::BeginFrame(float seconds, std::span<const InputEvent> input) {
  _clock.BeginFrame(seconds);
  FitViewport();
  _backKeyDown = false;
  for (const InputEvent& event : input) Dispatch(event);
}

void Engine::Draw() {
  _backends.renderer.Render(Compose(), _viewport);
  _backends.renderer.Present();
}

void Engine::EndFrame() {
  ++_clock.framesEnded;
  _scheduler.ResumeDueOn(_clock.framesEnded);
  _scene.DropDiscarded();
  _backends.store.Commit();
}

const DrawList& Engine::Compose() {
  _drawList.Clear();
  _glyphs.Trim();
  _scene.Draw(_drawList);
  _drawList.Sort();
  return _drawList;
}

void Engine::FitViewport() {
  // A minimised window may report no size at all.
  const Vec2 screen = _backends.renderer.ScreenSize();
  _viewport = Viewport::Fit(_viewport.canvas, {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)},
                            _canvasLift);
}

void Engine::Dispatch(const InputEvent& input) {
  using enum InputEvent::eKind;
  PointerRouter& pointers = _scene.pointers();
  const PointerEvent event{input.pointer, input.screen, _viewport.ToCanvas(input.screen)};
  switch (input.kind) {
    case PointerDown: return pointers.Down(event);
    case PointerMove: return pointers.Move(event);
    case PointerUp: return pointers.Up(event);
    case Scroll: return pointers.Scroll(event.canvas, input.notches);
    case Suspend: return _scene.Suspend();
    case BackKey: _backKeyDown = true; return;
  }
}

}  // namespace lumenwick
