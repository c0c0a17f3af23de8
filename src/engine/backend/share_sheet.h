// Whatever hands a picture and a message to the player's other applications.
#pragma once

#include <filesystem>
#include <string>

namespace lumenwick {

class ShareSheet {
 public:
  struct Post {
    std::string message;
    std::string subject;
    std::filesystem::path picture;
  };

  virtual ~ShareSheet() = default;

  // Returns at once, and nothing is reported back.
  virtual void Open(const Post& post) = 0;
};

}  // namespace lumenwick
