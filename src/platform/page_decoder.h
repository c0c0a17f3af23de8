// Turns the atlas's pages into pixels on threads of their own, so that the game never waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/string_map.h"
#include "engine/texture.h"

namespace lumenwick {

class Assets;

class PageDecoder {
 public:
  struct Pixels {
    Bitmap bitmap;
    bool opaque = false;  // every one of them, so that the page can be drawn without blending
    bool halved = false;
  };

  // A page whose sprites are never drawn at more than half their texels to a pixel loses nothing
  // at half its size, and then takes a quarter of the memory and of the reading.
  static bool CanHalve(const Texture& page, float pixelsToAUnit);

  explicit PageDecoder(const Assets& assets);
  PageDecoder(const PageDecoder&) = delete;
  PageDecoder& operator=(const PageDecoder&) = delete;
  ~PageDecoder();  // drops what is still queued

  // Queues the page behind those asked for already, unless it is queued or decoded.
  void DecodeAhead(const Texture& page, bool halve = false);

  // The pixels once they are ready, or none as yet. A page that was not queued goes first.
  // Throws FatalError when the asset is missing or damaged.
  std::optional<Pixels> TakeIfReady(const Texture& page, bool halve = false);

  // Waits for the pixels. Throws FatalError when the asset is missing or damaged.
  Pixels Decode(const Texture& page, bool halve = false);

 private:
  struct Job {
    Texture page;  // a copy of the asset's name and size
    std::string key;
    bool halve = false;
    bool unwanted = false;  // dropped as soon as it is done
    bool started = false;
    std::optional<Pixels> pixels;
    std::exception_ptr failure;
  };

  // Makes sure that the job is queued, and gives its key.
  std::string Queue(const Texture& page, bool halve, bool first);
  std::optional<Pixels> Take(const std::string& key);
  void Work();

  const Assets& _assets;
  std::mutex _mutex;
  std::condition_variable _changed;
  StringMap<Job> _jobs;            // by key, until their pixels are taken
  std::deque<std::string> _queue;  // the keys of jobs not started, the most wanted first
  bool _closing = false;
  std::vector<std::thread> _threads;
};

}  // namespace lumenwick
