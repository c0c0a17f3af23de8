#include "platform/desktop_share_sheet.h"

#include <SDL.h>

#include "engine/log.h"

namespace lumenwick {

void DesktopShareSheet::Open(const Post& post) {
  SDL_SetClipboardText(post.message.c_str());

  // SDL starts the desktop's opener without a shell, and not as our child. An absolute path cannot
  // be taken for an option.
  const std::string picture = std::filesystem::absolute(post.picture);
  if (SDL_OpenURL(picture.c_str()) != 0) LogWarning("cannot open {}: {}", picture, SDL_GetError());
}

}  // namespace lumenwick
