// What the application knows of the machine it runs on, and what it may ask of it.
#pragma once

#include <filesystem>
#include <string>

namespace lumenwick {

class Device {
 public:
  virtual ~Device() = default;

  std::string language = "en";  // ISO 639-1
  std::string version;
  std::filesystem::path dataFolder;  // private to the application
  bool development = false;

  // Real seconds that also run within a frame, for slicing long work. A stepped run keeps them
  // still, so that its frames do not depend on the machine.
  virtual double PreciseSeconds() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
};

}  // namespace lumenwick
