#include "engine/engine.h"

#include <utility>

#include "engine/backend/key_value_store.h"
#include "engine/backend/renderer.h"

namespace lumenwick {

Engine::Engine(const Backends& backends, Vec2 canvas, std::uint64_t seed)
    : _backends(backends), _random(seed), _viewport{.canvas = canvas} {
  FitViewport();
}

namespace {

PixelRect CanvasOnScreen(const Viewport& view) {
  const Vec2 corner = view.ToScreen({-view.canvas.x / 2, view.canvas.y / 2});
  const Vec2 size = view.canvas * view.scale;
  const auto round = [](float pixels) { return FloorToInt(pixels + 0.5f); };
  return {round(corner.x), round(view.screen.y - corner.y), round(size.x), round(size.y)};
}

}  // namespace

Bitmap Engine::Capture() {
  _instance->_captureWanted = false;
  std::optional<Bitmap> drawn = std::exchange(_instance->_captured, std::nullopt);
  if (drawn && _instance->_capturedAt == clock().framesEnded) return *std::move(drawn);
  renderer().WaitForPictures(true);  // a picture to keep has to be whole
  renderer().Render(_instance->Compose(), viewport());
  renderer().WaitForPictures(false);
  return renderer().ReadPixels(CanvasOnScreen(viewport()));
}

void Engine::BeginFrame(float seconds, std::span<const InputEvent> input) {
  _clock.BeginFrame(seconds);
  FitViewport();
  _backKeyDown = false;
  for (const InputEvent& event : input) Dispatch(event);
}

void Engine::Draw() {
  _backends.renderer.Render(Compose(), _viewport);
  if (std::exchange(_captureWanted, false) && _backends.renderer.DrewWhole()) {
    _captured = _backends.renderer.ReadPixels(CanvasOnScreen(_viewport));
    _capturedAt = _clock.framesEnded + 1;  // this frame's, once it has ended
  }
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
  _viewport = Viewport::Fit(_viewport.canvas, {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)});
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
