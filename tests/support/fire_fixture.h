// Checks all that a carrier fires against a score: each volley's frame, order, geometry and specs.
#pragma once

#include <fmt/format.h>

#include <span>

#include "app/text.h"
#include "support/behaviour_fixture.h"

namespace lumenwick::score {

// One number for all modes, or one for each.
struct ByMode {
  ByMode(float all) : values{all, all, all} {}
  ByMode(float easy, float normal, float hard) : values{easy, normal, hard} {}
  float operator[](int mode) const { return values[mode]; }

  std::array<float, 3> values;
};

// The moment of a volley.
struct At {
  int mode;
  float i;     // counts the volleys of its beat
  float t;     // the carrier's age
  float aim;   // from the carrier to the player
  float last;  // the middle of the volley before

  float operator()(float easy, float normal, float hard) const {
    return std::array{easy, normal, hard}[mode];
  }
};

struct Burst {
  std::string id;
  float count, width, angle, speed;
  std::string ai;
  std::string atk;
  bool row = false;
  Vec2 from;
  bool fromCentre = false;  // of the field, not of the carrier
  float out = 0;
  float wobble = 0;

  Burst From(float x, float y) const { return With(&Burst::from, Vec2{x, y}); }
  Burst PlacedAt(float x, float y) const { return From(x, y).With(&Burst::fromCentre, true); }
  Burst Out(float pixels) const { return With(&Burst::out, pixels); }
  Burst GiveOrTake(float degrees) const { return With(&Burst::wobble, degrees); }
  Burst OnlyIf(bool fired) const { return With(&Burst::count, fired ? count : 0); }

  template <class T>
  Burst With(T Burst::*member, T value) const {
    Burst copy = *this;
    copy.*member = value;
    return copy;
  }
};

using Bursts = std::vector<Burst>;

inline Burst Fan(std::string id, float count, float degrees, float angle, float speed,
                 std::string ai = "", std::string atk = "") {
  return {std::move(id), count, degrees, angle, speed, std::move(ai), std::move(atk)};
}
inline Burst Ring(std::string id, float count, float angle, float speed, std::string ai = "") {
  return Fan(std::move(id), count, 360 / count, angle, speed, std::move(ai));
}
inline Burst One(std::string id, float angle, float speed, std::string ai = "") {
  return Fan(std::move(id), 1, 0, angle, speed, std::move(ai));
}
inline Burst Line(std::string id, float count, float pixels, float angle, float speed,
                  std::string ai = "") {
  return Fan(std::move(id), count, pixels, angle, speed, std::move(ai)).With(&Burst::row, true);
}

// `times` volleys, with `wait` seconds after each. A wait of 0 lasts a frame; kAtOnce does not.
struct Beat {
  ByMode times;
  ByMode wait;
  std::function<Bursts(At)> volley;
};

inline constexpr float kAtOnce = -1;
inline Beat Rest(ByMode seconds) { return {1, seconds, {}}; }
inline Beat RestAFrame() { return Rest(0); }

// The bursts of a beat's volley, in which `at` is the moment.
#define VOLLEY(...) []([[maybe_unused]] score::At at) { return score::Bursts{__VA_ARGS__}; }

// One of a carrier's routines: `opening` once, then `cycle` over and over.
struct Voice {
  std::vector<Beat> opening;
  std::vector<Beat> cycle;
};

inline Voice Once(std::vector<Beat> beats) { return {std::move(beats), {}}; }
inline Voice Cycle(std::vector<Beat> beats) { return {{}, std::move(beats)}; }

class FireFixture : public BehaviourFixture {
 protected:
  // The subject's own spawns over `seconds` must be those of the voices, which all begin in the
  // current frame, and no others. It is held at x = 0, so that its muzzles stay in the field.
  void ExpectFire(const std::vector<Voice>& voices, float seconds) {
    const int first = frame;
    const ColObj* const carrier = subject.get();
    while (Seconds(frame - first) < seconds) {
      Sweep();
      if (subject.get()) subject.get()->_curpos.x = 0;
      Step();
    }
    _heard.assign(frame + 1, {});
    for (const Shot& shot : shots) {
      const bool own = shot.parent == carrier || !shot.parent;
      if (own && shot.frame >= first) _heard[shot.frame].push_back(shot);
    }
    for (const Voice& voice : voices) {
      _cursor = first;
      bool goesOn = Follow(voice.opening);
      while (goesOn && !voice.cycle.empty()) goesOn = Follow(voice.cycle);
    }
    for (const std::vector<Shot>& left : _heard) {
      if (!left.empty()) FAIL() << "unexpected: " << Describe(left.front());
    }
  }

 private:
  static std::string Describe(const Shot& shot) {
    const Vec2 from = shot.pos - shot.origin;
    return fmt::format("frame {}: {} \"{}\" from ({}, {}) heading {} at {}", shot.frame, shot.id,
                       shot.ai, from.x, from.y, shot.dir, shot.speed);
  }

  static bool IsSameSpec(std::string_view a, std::string_view b) {
    const auto left = Split(a, ";");
    const auto right = Split(b, ";");
    const auto isSameNumber = [](std::string_view x, std::string_view y) {
      return std::abs(std::stof(std::string(x)) - std::stof(std::string(y))) < 1e-4f;
    };
    return a == b || (left.size() == right.size() && left.front() == right.front() &&
                      std::equal(left.begin() + 1, left.end(), right.begin() + 1, isSameNumber));
  }

  static bool IsMember(const Shot& shot, const Burst& burst, float index) {
    const float side = (index - (burst.count - 1) / 2) * burst.width;
    const float dir = burst.row ? burst.angle : burst.angle + side;
    const Vec2 offset =
        burst.row ? VXMath::Heading(dir + 90) * side : VXMath::Heading(shot.dir) * burst.out;
    const Vec2 pos = (burst.fromCentre ? Vec2{} : shot.origin) + burst.from + offset;
    return shot.id == burst.id && IsSameSpec(shot.ai, burst.ai) && shot.atk == burst.atk &&
           std::abs(shot.speed - burst.speed) < 0.01f && (shot.pos - pos).Length() < 0.1f &&
           std::abs(VXMath::DeltaAngle(shot.dir, dir)) <= burst.wobble + 0.2f;
  }

  // How many of the first shots make up the volley, if they do.
  static std::optional<int> Match(std::span<const Shot> heard, const Bursts& volley) {
    int used = 0;
    for (const Burst& burst : volley) {
      for (float index = 0; index < burst.count; ++index, ++used) {
        if (used == std::ssize(heard) || !IsMember(heard[used], burst, index)) return std::nullopt;
      }
    }
    return used;
  }

  bool TakeVolley(const Beat& beat, float i) {
    std::vector<Shot>& heard = _heard[_cursor];
    for (auto shot = heard.begin(); shot != heard.end(); ++shot) {
      const Bursts volley = beat.volley({UserData.stagemode, i, shot->age, shot->aim, _lastAngle});
      if (const auto used = Match({shot, heard.end()}, volley)) {
        _lastAngle = volley.front().angle;
        heard.erase(shot, shot + *used);
        return true;
      }
    }
    const Bursts volley = beat.volley({UserData.stagemode, i, 0, 0, 0});
    if (Match({}, volley)) return true;
    ADD_FAILURE() << "volley " << i << " of " << volley.front().id << " is not in frame " << _cursor
                  << (heard.empty() ? "" : ", which begins with " + Describe(heard.front()));
    return false;
  }

  // False when a volley is missing, or the watch is over.
  bool Follow(const std::vector<Beat>& beats) {
    for (const Beat& beat : beats) {
      const float wait = beat.wait[UserData.stagemode];
      for (float i = 0; i < beat.times[UserData.stagemode]; ++i) {
        if (beat.volley && !TakeVolley(beat, i)) return false;
        if (wait == kAtOnce) continue;
        const auto now = clocks.begin() + _cursor;
        _cursor += static_cast<int>(std::lower_bound(now + 1, clocks.end(), *now + wait) - now);
        if (_cursor > frame) return false;
      }
    }
    return true;
  }

  std::vector<std::vector<Shot>> _heard;  // by frame, less what has been accounted for
  int _cursor = 0;                        // the frame that the voice has reached
  float _lastAngle = 0;
};

}  // namespace lumenwick::score
