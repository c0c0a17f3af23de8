/*
 * Times each frame between Begin and End, which must be called in pairs, and keeps the totals and
 * a short list of the longest frames.
 */
#include "ui/frame_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/system_root.h"
#include "ui/whereabouts.h"

namespace lumenwick {

void FrameWatch::Begin() {
  _counting = !SystemRoot::IsStartingUp();
  _begun = std::chrono::steady_clock::now();
}

void FrameWatch::End() {
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - _begun;
  if (!_counting) return;
  ++_frames;
  // A frame that is neither slow nor long enough for a full list stops here, before its screen is
  // looked up. Quick frames still enter while the list has room.
  if (took.count() <= kSlowFrame && _slowest.size() == kSlowestKept &&
      took.count() <= _slowest.back().ms) {
    return;
  }

  Frame frame{SystemRoot::IsChangingPage() ? "fade" : Whereabouts(), took.count()};
  if (frame.ms > kSlowFrame) {
    ++_slowFrames;
    // The callback has to come before the frame is moved into the list.
    if (onSlowFrame) onSlowFrame(frame);
  }
  // Equal times keep their order of arrival: with 40, 30 and 20 listed, a new 30 goes in just
  // before the 20.
  const auto place = std::ranges::upper_bound(_slowest, frame.ms, std::greater{}, &Frame::ms);
  _slowest.insert(place, std::move(frame));
  if (_slowest.size() > kSlowestKept) _slowest.pop_back();
}

std::string FrameWatch::Json() const {
  std::string slowest;
  for (const Frame& frame : _slowest) {
    if (!slowest.empty()) slowest += ", ";
    slowest += fmt::format(R"({{"screen": "{}", "ms": {:.1f}}})", frame.screen, frame.ms);
  }
  // The 17 in the key is plain text and does not follow kSlowFrame.
  return fmt::format(R"({{"frames": {}, "over_17ms": {}, "slowest": [{}]}})", _frames, _slowFrames,
                     slowest);
}

}  // namespace lumenwick
