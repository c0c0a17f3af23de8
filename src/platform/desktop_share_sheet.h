// Sharing on a desktop: the message goes to the clipboard and the picture to the viewer.
#pragma once

#include "engine/backend/share_sheet.h"

namespace lumenwick {

class DesktopShareSheet final : public ShareSheet {
 public:
  void Open(const Post& post) override;
};

}  // namespace lumenwick
