// A picture in memory, with straight alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "pack/files.h"

namespace lumenwick::pack {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  Image(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

  // Gives the clear pixels along a shape the colour of their visible neighbours, so that filtering
  // draws no dark fringe.
  void BleedColours();

  // Copies `source` to (left, top) and repeats its edges `gutter` pixels outward.
  void Paste(const Image& source, int left, int top, int gutter);

  // Blends `source` in at (left, top), where this picture is opaque.
  void Overlay(const Image& source, int left, int top);

  void SavePng(const fs::path& file) const;

 private:
  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace lumenwick::pack
