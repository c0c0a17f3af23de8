#include "platform/page_decoder.h"

#include "platform/png_file.h"

namespace lumenwick {

void PageDecoder::DecodeAhead(const Texture& page) {
  auto decode = [&assets = _assets, copy = Texture{page.asset, page.bitmap}] {
    return LoadPixels(assets, copy);
  };
  _ahead[page.asset] = std::async(std::launch::async, std::move(decode));
}

Bitmap PageDecoder::Decode(const Texture& page) {
  auto ahead = _ahead.extract(page.asset);
  return ahead ? ahead.mapped().get() : LoadPixels(_assets, page);
}

}  // namespace lumenwick
