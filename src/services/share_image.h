// Captures the play field, keeps the picture for previews, and shares it.
#pragma once

#include <string_view>

#include "engine/routine.h"
#include "engine/texture.h"

namespace lumenwick {

class Node;
class ShareSheet;

// Every `cg` is left out of the picture, and may be null. A capture counts frames, so it also
// completes in a pause.
class ShareImage {
 public:
  static inline Bitmap texture;          // the last capture
  static inline bool textureok = false;  // false from the start of a capture until it is complete

  explicit ShareImage(ShareSheet& sheet);
  ShareImage(const ShareImage&) = delete;
  ~ShareImage() { _sheet = nullptr; }

  // Starts SaveScreenShotProc on the application root.
  static void SaveScreenShot(Node* cg = nullptr);
  static Routine SaveScreenShotProc(Node* cg = nullptr);

  // Captures, then shares without a text.
  static Routine TakeScreenShot(Node* cg);

  // Shares the last capture.
  static void ShareScreenShot(std::string_view text);

 private:
  static inline ShareSheet* _sheet = nullptr;
};

}  // namespace lumenwick
