/*
 * Scales each sprite to a common number of pixels per unit, flows the cells of each art folder
 * onto sheets and saves those as PNG files. WriteContactSheets sizes the cells, Flow gives them
 * their places, and Render draws the ground with its labels before it lays the sprites over it.
 * The cells point into the caller's sprites, which must outlive them.
 */
#include "pack/art/contact_sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "pack/art/canvas.h"
#include "pack/art/drawing.h"
#include "pack/parallel.h"

// Fontconfig, which finds the labels' font, keeps some memory until the program ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): LeakSanitizer's own name
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace lumenwick::pack {
namespace {

// In pixels.
constexpr int kSheetSize = 1600;
constexpr int kGap = 4;
constexpr int kLabelHeight = 16;
constexpr int kFontSize = 12;
constexpr int kLetterWidth = 7;
// Leaves room for a label and both gaps, so that the tallest cell just fits an empty sheet: 4 + 16
// + 1576 + 4 = 1600.
constexpr int kLargestPicture = kSheetSize - kLabelHeight - 2 * kGap;

struct Cell {
  const Sprite* sprite;
  int width;
  int height;
  int x = 0;
  int y = 0;
};

struct Sheet {
  std::vector<Cell> cells;
  int width = 0;
  int height = 0;
};

Cell CellFor(const Sprite& sprite, double pixelsPerUnit) {
  // At 1 pixel per unit a sprite of density 2 is halved; the second limit shrinks what would still
  // be too large for a sheet.
  const double scale = std::min(pixelsPerUnit / sprite.density,
                                1.0 * kLargestPicture / std::max(sprite.width, sprite.height));
  // Three pixels at a scale of 0.25 would truncate to none, so one is the least.
  const auto scaled = [scale](int pixels) { return std::max(1, static_cast<int>(pixels * scale)); };
  return {&sprite, scaled(sprite.width), scaled(sprite.height)};
}

// Sets the cells like words on pages, so that they stay in the order of their list.
std::vector<Sheet> Flow(const std::vector<Cell>& cells) {
  std::vector<Sheet> sheets(1);
  int x = kGap, y = kGap;
  for (Cell cell : cells) {
    // A name of 10 letters reserves 7 * 11 = 77 pixels, so a narrow sprite does not let its label
    // run into the next.
    const int labelWidth = kLetterWidth * static_cast<int>(cell.sprite->name.size() + 1);
    const int width = std::max(cell.width, labelWidth) + kGap;
    const int height = kLabelHeight + cell.height + kGap;
    if (x + width > kSheetSize) {
      x = kGap;
      // The sheet's height already spans the tallest cell so far and its gap.
      y = sheets.back().height;
    }
    // Tested after the row break, when y is final. A tall cell can also open a new sheet in the
    // middle of a row.
    if (y + height > kSheetSize) {
      sheets.emplace_back();
      x = y = kGap;
    }
    cell.x = x;
    cell.y = y + kLabelHeight;
    x += width;
    Sheet& sheet = sheets.back();
    sheet.cells.push_back(cell);
    sheet.width = std::max(sheet.width, x);
    sheet.height = std::max(sheet.height, y + height);
  }
  return sheets;
}

// The labels, and a lighter ground under each sprite that shows its bounds.
Image RenderGround(const Sheet& sheet) {
  const Canvas canvas(sheet.width, sheet.height);
  cairo_t* context = canvas.Context();
  cairo_set_source_rgb(context, 0.15, 0.17, 0.22);
  cairo_paint(context);
  cairo_set_font_size(context, kFontSize);
  for (const Cell& cell : sheet.cells) {
    cairo_set_source_rgb(context, 0.22, 0.27, 0.32);
    cairo_rectangle(context, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(context);
    cairo_set_source_rgb(context, 0.85, 0.85, 0.8);
    cairo_move_to(context, cell.x, cell.y - kGap);
    cairo_show_text(context, cell.sprite->name.c_str());
  }
  return canvas.ToImage();
}

Image Render(const Sheet& sheet) {
  Image image = RenderGround(sheet);
  // The cells do not overlap, so the threads write to separate pixels of the one image.
  ParallelFor(sheet.cells.size(), [&](size_t index) {
    const Cell& cell = sheet.cells[index];
    image.Overlay(RenderSprite(*cell.sprite, cell.width, cell.height), cell.x, cell.y);
  });
  return image;
}

}  // namespace

std::vector<fs::path> WriteContactSheets(const std::vector<Sprite>& sprites, const fs::path& out,
                                         double pixelsPerUnit) {
  std::map<std::string, std::vector<Cell>> folders;
  for (const Sprite& sprite : sprites) {
    folders[sprite.Folder()].push_back(CellFor(sprite, pixelsPerUnit));
  }
  fs::create_directories(out);
  std::vector<fs::path> files;
  for (const auto& [folder, cells] : folders) {
    int number = 0;
    for (const Sheet& sheet : Flow(cells)) {
      files.push_back(out / fmt::format("{}-{}.png", folder, ++number));
      Render(sheet).SavePng(files.back());
    }
  }
  return files;
}

}  // namespace lumenwick::pack
