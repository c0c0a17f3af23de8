// Whatever puts a draw list on a screen.
#pragma once

#include <string>

#include "engine/texture.h"
#include "engine/viewport.h"

namespace lumenwick {

class DrawList;

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual Vec2 ScreenSize() const = 0;  // pixels

  // Clears the screen and draws the sorted list, cut off at the canvas's edges. Throws FatalError
  // for a damaged texture.
  virtual void Render(const DrawList& list, const Viewport& viewport) = 0;

  // A renderer may decode pictures on other threads and leave out a picture that is not ready yet,
  // rather than keep the frame waiting. While `wait` holds, every frame is drawn whole.
  virtual void WaitForPictures(bool /*wait*/) {}

  // Whether the last frame rendered showed every picture as a waiting one would have.
  virtual bool DrewWhole() const { return true; }

  // Makes the page ready ahead of its first drawing, pages foreseen earlier first. The texture
  // lives as long as the renderer.
  virtual void Foresee(const Texture& /*page*/) {}

  // Opaque pixels of what was rendered and not yet presented.
  virtual Bitmap ReadPixels(const PixelRect& area) = 0;

  virtual void Present() = 0;

  // An RGB picture as the bytes of a PNG file; empty on failure.
  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace lumenwick
