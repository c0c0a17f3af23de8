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

}  // namespace

PageDecoder::PageDecoder(const Assets& assets) : _assets(assets) {
  for (int i = 0; i < kThreads; ++i) _threads.emplace_back([this] { Work(); });
}

PageDecoder::~PageDecoder() {
  {
    const std::scoped_lock lock(_mutex);
    _closing = true;
    _queue.clear();
  }
  _changed.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void PageDecoder::DecodeAhead(const Texture& page) {
  const std::scoped_lock lock(_mutex);
  Queue(page, /*first=*/false);
}

std::optional<PageDecoder::Pixels> PageDecoder::TakeIfReady(const Texture& page) {
  const std::scoped_lock lock(_mutex);
  Queue(page, /*first=*/true);
  return Take(_jobs.find(page.asset));
}

PageDecoder::Pixels PageDecoder::Decode(const Texture& page) {
  std::unique_lock lock(_mutex);
  Queue(page, /*first=*/true);
  const Job& job = _jobs.at(page.asset);  // stays put while other jobs come and go
  _changed.wait(lock, [&] { return job.pixels || job.failure; });
  return *Take(_jobs.find(page.asset));
}

bool PageDecoder::idle() {
  const std::scoped_lock lock(_mutex);
  for (const auto& [asset, job] : _jobs) {
    if (!job.pixels && !job.failure) return false;
  }
  return true;
}

// A page that is wanted now goes ahead of those that are only foreseen.
void PageDecoder::Queue(const Texture& page, bool first) {
  const auto [job, added] = _jobs.try_emplace(page.asset);
  if (added) {
    job->second.page = {page.asset, {page.bitmap.width, page.bitmap.height}};
  } else if (!first || job->second.started) {
    return;
  } else {
    std::erase(_queue, page.asset);
  }
  if (first) {
    _queue.push_front(page.asset);
  } else {
    _queue.push_back(page.asset);
  }
  _changed.notify_all();
}

std::optional<PageDecoder::Pixels> PageDecoder::Take(StringMap<Job>::iterator job) {
  if (job->second.failure) {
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
    lock.unlock();
    std::optional<Pixels> pixels;
    std::exception_ptr failure;
    try {
      pixels = Pixels{LoadPixels(_assets, page)};
      pixels->opaque = IsOpaque(pixels->bitmap);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();

    job.pixels = std::move(pixels);
    job.failure = failure;
    _changed.notify_all();
  }
}

}  // namespace lumenwick
