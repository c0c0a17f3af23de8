// The octave bands in which a signal is set against the music: how much of a sound lies in each.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace lumenwick {

// The bands' centres, in Hz: from 63 Hz, where the falls boom, to 8 kHz, where the chimes ring.
inline constexpr std::array<double, 8> kOctaveCentres{63, 125, 250, 500, 1000, 2000, 4000, 8000};

using BandEnergies = std::array<double, kOctaveCentres.size()>;

// The energy of interleaved stereo `samples` in each band, summed over both channels, over the
// frames from `from` on; those before it only let the filters settle. Each band is a high-pass at
// its lower edge and a low-pass at its upper one, half an octave from its centre, each two
// Butterworth filters of the second order: its skirts fall by 24 dB an octave, and a tone at the
// centre of the next band holds about 10 dB less in it than in its own.
BandEnergies OctaveEnergies(std::span<const float> samples, std::size_t from);

}  // namespace lumenwick
