// An SVG document, dressed in its style sheets. It belongs to one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pack/art/image.h"
#include "pack/art/sprite.h"

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace lumenwick::pack {

class Drawing {
 public:
  // The `styles` come after the document's own <style>, and so hold over it.
  explicit Drawing(const fs::path& file, const std::vector<fs::path>& styles = {});

  // In units.
  double Width() const { return _width; }
  double Height() const { return _height; }

  bool Has(const std::string& element) const;

  // Every other style holds over the palette.
  void SetPalette(const fs::path& palette);

  // Draws one element ("#id") in its place on the page, or all of them if it is empty.
  Image Render(const std::string& element, int width, int height) const;

 private:
  std::string _name;
  std::unique_ptr<_RsvgHandle, void (*)(void*)> _handle;
  double _width = 0;
  double _height = 0;
};

Image RenderSprite(const Sprite& sprite, int width, int height);

}  // namespace lumenwick::pack
