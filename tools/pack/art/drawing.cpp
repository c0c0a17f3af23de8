/*
 * Loads an SVG with librsvg, lays styles over it and renders all of it or one element to an Image.
 * The constructor writes the extra styles into the text before parsing; SetPalette adds its sheet
 * to the parsed document, so it must come before Render. RenderSprite goes through all these steps
 * with a Drawing of its own, which lets several threads call it at once.
 */
#include "pack/art/drawing.h"

#include <librsvg/rsvg.h>

#include "pack/art/canvas.h"
#include "pack/failure.h"

namespace lumenwick::pack {
namespace {

// librsvg ranks an outside sheet below the document's own, so a skin is written into the document.
std::string WithStyles(std::string svg, const std::vector<fs::path>& styles) {
  for (const fs::path& style : styles) {
    // Inserting before the last closing tag puts each style after the earlier ones, so that a
    // later style wins between equal selectors.
    if (const size_t end = svg.rfind("</svg>"); end != svg.npos) {
      svg.insert(end, fmt::format("<style><![CDATA[{}]]></style>", ReadFile(style)));
    }
  }
  return svg;
}

}  // namespace

Drawing::Drawing(const fs::path& file, const std::vector<fs::path>& styles)
    : _name(file.filename()), _handle(nullptr, g_object_unref) {
  const std::string svg = WithStyles(ReadFile(file), styles);
  // The stream only borrows the text, so svg must live until the handle has been read.
  g_autoptr(GInputStream) stream =
      g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
  // Relative links in the document are resolved against this file.
  g_autoptr(GFile) base = g_file_new_for_path(file.c_str());
  g_autoptr(GError) error = nullptr;
  _handle.reset(
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!_handle) Fail("{}: {}", _name, error->message);
  if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &_width, &_height)) {
    Fail("{} needs a width and a height", _name);
  }
}

bool Drawing::Has(const std::string& element) const {
  return rsvg_handle_has_sub(_handle.get(), element.c_str());
}

void Drawing::SetPalette(const fs::path& palette) {
  const std::string css = ReadFile(palette);
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_set_stylesheet(_handle.get(), reinterpret_cast<const guint8*>(css.data()),
                                  css.size(), &error)) {
    Fail("{}: {}", palette.filename().string(), error->message);
  }
}

Image Drawing::Render(const std::string& element, int width, int height) const {
  const Canvas canvas(width, height);
  // A page of 50 x 40 units drawn at 100 x 80 pixels is scaled by 2 both ways.
  cairo_scale(canvas.Context(), width / _width, height / _height);
  const RsvgRectangle page{0, 0, _width, _height};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_layer(_handle.get(), canvas.Context(),
                                element.empty() ? nullptr : element.c_str(), &page, &error)) {
    Fail("{}: {}", _name, error->message);
  }
  return canvas.ToImage();
}

Image RenderSprite(const Sprite& sprite, int width, int height) {
  Drawing drawing(sprite.drawing, sprite.styles);
  drawing.SetPalette(sprite.palette);
  return drawing.Render(sprite.element, width, height);
}

}  // namespace lumenwick::pack
