// A cairo surface to draw on, with its context.
#pragma once

#include <cairo.h>

#include <memory>

#include "pack/art/image.h"

namespace lumenwick::pack {

class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* Context() const { return _context.get(); }

  // The pixels, with their alpha no longer multiplied in.
  Image ToImage() const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

}  // namespace lumenwick::pack
