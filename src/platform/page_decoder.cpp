/*
 * Worker threads take keys from the front of the queue, load the pixels without the lock and leave
 * them, or the exception, in the page's job, from which the caller collects them. One mutex guards
 * the jobs, the queue and the closing flag. A page has a job for one size only, except while a
 * worker is still busy with the size no longer wanted.
 */
#include "platform/page_decoder.h"

#include "platform/png_file.h"

namespace lumenwick {
namespace {

// Two, so that the resident page, the slowest by far, does not hold up a background behind it.
constexpr int kThreads = 2;

bool IsOpaque(const Bitmap& bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) {
    if (bitmap.rgba[alpha] != 0xff) return false;
  }
  return true;
}

// Each pixel the mean of four, as linear filtering would take them at half the size.
Bitmap Halved(const Bitmap& page) {
  // An odd last row or column would drop out here, which is why CanHalve asks for even sides.
  Bitmap half{page.width / 2, page.height / 2};
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  const std::size_t row = static_cast<std::size_t>(page.width) * 4;
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = page.rgba.data() + 2 * y * row;
    const std::uint8_t* lower = upper + row;
    for (int x = 0; x < half.width * 4; x += 4) {
      for (int channel = 0; channel < 4; ++channel) {
        // Both x and at count bytes: the half's pixel at byte 4 reads bytes 8 and 12 of each row.
        // The 2 added below rounds to nearest, so 1, 2, 2 and 2 give 2 and not 1.
        const int at = 2 * x + channel;
        *out++ = static_cast<std::uint8_t>(
            (upper[at] + upper[at + 4] + lower[at] + lower[at + 4] + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

bool PageDecoder::CanHalve(const Texture& page, float pixelsToAUnit) {
  constexpr float kTexelsToAPixel = 2;
  const Bitmap& size = page.bitmap;
  // At 40 pixels to a unit the density must be 80 or more. A scale of 0 would pass that test
  // alone, so it is refused first.
  return !page.asset.empty() && page.density > 0 && pixelsToAUnit > 0 && size.width % 2 == 0 &&
         size.height % 2 == 0 && page.density >= kTexelsToAPixel * pixelsToAUnit;
}

PageDecoder::PageDecoder(const Assets& assets) : _assets(assets) {
  for (int i = 0; i < kThreads; ++i) _threads.emplace_back([this] { Work(); });
}

PageDecoder::~PageDecoder() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the mutex, so that no worker misses it between its test and its sleep. A page
    // being decoded is still finished before the join returns.
    _closing = true;
    _queue.clear();
  }
  _changed.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void PageDecoder::DecodeAhead(const Texture& page, bool halve) {
  const std::scoped_lock lock(_mutex);
  Queue(page, halve, /*first=*/false);
}

std::optional<PageDecoder::Pixels> PageDecoder::TakeIfReady(const Texture& page, bool halve) {
  const std::scoped_lock lock(_mutex);
  return Take(Queue(page, halve, /*first=*/true));
}

PageDecoder::Pixels PageDecoder::Decode(const Texture& page, bool halve) {
  std::unique_lock lock(_mutex);
  const std::string key = Queue(page, halve, /*first=*/true);
  const Job& job = _jobs.at(key);  // stays put while other jobs come and go
  _changed.wait(lock, [&] { return job.pixels || job.failure; });
  return *Take(key);
}

// A page that is wanted now goes ahead of those that are only foreseen. Its other size, asked for
// when the window was another size, is wanted no more.
std::string PageDecoder::Queue(const Texture& page, bool halve, bool first) {
  const auto keyOf = [&](bool halved) { return halved ? page.asset + " halved" : page.asset; };
  if (const auto other = _jobs.find(keyOf(!halve)); other != _jobs.end()) {
    std::erase(_queue, other->first);
    // A worker holds a reference to a started job while it runs without the lock, so the job is
    // only marked, and Work erases it. One that waits or is finished can go at once.
    if (other->second.started && !other->second.pixels && !other->second.failure) {
      other->second.unwanted = true;
    } else {
      _jobs.erase(other);
    }
  }
  std::string key = keyOf(halve);
  const auto [job, added] = _jobs.try_emplace(key);
  // Asking again for a size given up in mid-decode claims the running work back.
  job->second.unwanted = false;
  if (added) {
    job->second.page = {page.asset, {page.bitmap.width, page.bitmap.height}};
    job->second.key = key;
    // A known job keeps its place when it is only foreseen or has been started. One still queued
    // and now wanted is taken out, to go back in at the front.
    job->second.halve = halve;
  } else if (!first || job->second.started) {
    return key;
  } else {
    std::erase(_queue, key);
  }
  if (first) {
    _queue.push_front(key);
  } else {
    _queue.push_back(key);
  }
  // Workers and callers of Decode wait on the same condition, so waking just one could wake the
  // wrong one.
  _changed.notify_all();
  return key;
}

std::optional<PageDecoder::Pixels> PageDecoder::Take(const std::string& key) {
  // Not checked against the end: callers must have called Queue under the same lock.
  const auto job = _jobs.find(key);
  if (job->second.failure) {
    // Copied before the job that holds it goes. With the job gone, the next request tries the page
    // afresh.
    const std::exception_ptr failure = job->second.failure;
    _jobs.erase(job);
    std::rethrow_exception(failure);
  }
  if (!job->second.pixels) return std::nullopt;
  std::optional<Pixels> pixels = std::move(job->second.pixels);
  _jobs.erase(job);
  return pixels;
}

void PageDecoder::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _closing || !_queue.empty(); });
    if (_closing) return;

    Job& job = _jobs.at(_queue.front());
    _queue.pop_front();
    job.started = true;
    const Texture page{job.page.asset, job.page.bitmap};  // a copy, as the queue changes meanwhile
    const bool halve = job.halve;
    lock.unlock();
    std::optional<Pixels> pixels;
    std::exception_ptr failure;
    // An exception that left the thread would end the program, so it is kept for Take to throw to
    // the caller.
    try {
      pixels = Pixels{.bitmap = LoadPixels(_assets, page), .halved = halve};
      if (halve) pixels->bitmap = Halved(pixels->bitmap);
      pixels->opaque = IsOpaque(pixels->bitmap);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();

    if (job.unwanted) {
      // A copy, as the job's own key is destroyed with it.
      const std::string key = job.key;
      _jobs.erase(key);
      continue;
    }
    job.pixels = std::move(pixels);
    job.failure = failure;
    _changed.notify_all();
  }
}

}  // namespace lumenwick
