/*
 * Writes and reads one kind of WAV, with the header handled field by field and the samples copied
 * as raw bytes. WriteWav puts the final sizes in the header first, then delivers exactly that many
 * bytes. WavReader's constructor walks the chunks and leaves the stream at the first sample, from
 * where Read continues. ReadWav does both in one go for a whole record.
 */
#include "playtest/wav_file.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace lumenwick {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kFrameBytes = kBytesPerSample * Record::kChannels;
constexpr std::uint32_t kPcm = 1;
// "WAVE" 4, the format chunk 8 + 16, the header of the data chunk 8. The RIFF tag and its size
// field are not counted.
constexpr std::int64_t kHeaderBytes = 36;  // of the RIFF chunk, before the samples' chunk

static_assert(std::endian::native == std::endian::little, "the samples are copied as they lie");

// Lowest byte first: 44100 in 4 bytes becomes 44 ac 00 00.
void Put(std::ostream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Past the end of the file this yields 0xff bytes, so a caller has to look at the stream before it
// trusts the value.
std::uint32_t Get(std::istream& in, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in.get() & 0xff) << (8 * i);
  return value;
}

std::string Tag(std::istream& in) {
  std::string tag(4, '\0');
  in.read(tag.data(), 4);
  return tag;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, std::istream& raw, std::int64_t skip,
              std::int64_t frames) {
  const std::int64_t bytes = frames * kFrameBytes;
  // Both sizes are 32-bit fields. Checked before the file is opened, so a refusal leaves an
  // existing file untouched.
  if (kHeaderBytes + bytes > UINT32_MAX)
    throw FatalError("{} would be too long for a WAV", file.string());
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  Put(out, static_cast<std::uint32_t>(kHeaderBytes + bytes), 4);
  out << "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, kPcm, 2);
  Put(out, Record::kChannels, 2);
  Put(out, Record::kRate, 4);
  Put(out, Record::kRate * kFrameBytes, 4);
  Put(out, kFrameBytes, 2);
  Put(out, 8 * kBytesPerSample, 2);
  out << "data";
  Put(out, static_cast<std::uint32_t>(bytes), 4);

  // Counts from the start of `raw`. A stream that has already failed must be cleared first, as
  // SoundRecorder::Finish does, or the seek and the reads do nothing.
  raw.seekg(skip * kFrameBytes);
  std::vector<char> chunk(1 << 16);
  for (std::int64_t left = bytes; left > 0;) {
    const auto want = static_cast<std::streamsize>(std::min<std::int64_t>(left, chunk.size()));
    raw.read(chunk.data(), want);
    const std::streamsize got = raw.gcount();
    // Once `raw` has ended, got is 0 and the whole chunk becomes silence, which keeps the length
    // the header promised.
    std::fill(chunk.begin() + got, chunk.begin() + want, '\0');
    out.write(chunk.data(), want);
    left -= want;
  }
  // The flush brings out a write error that would otherwise stay in the buffer.
  if (!(out << std::flush)) throw FatalError("cannot write {}", file.string());
}

WavReader::WavReader(const std::filesystem::path& file)
    : _name(file.string()), _in(file, std::ios::binary) {
  if (!_in) throw FatalError("cannot read {}", _name);
  if (Tag(_in) != "RIFF" || (Get(_in, 4), Tag(_in)) != "WAVE") {
    throw FatalError("{} is not a WAV file", _name);
  }
  bool known = false;
  while (_in) {
    const std::string tag = Tag(_in);
    const std::uint32_t size = Get(_in, 4);
    if (!_in) break;
    if (tag == "fmt " && size >= 16) {
      // The fields are read in the order of these declarators, which must stay that of the file.
      const std::uint32_t format = Get(_in, 2), channels = Get(_in, 2), rate = Get(_in, 4);
      _in.ignore(6);  // the byte rate and the block size follow from the rest
      const std::uint32_t bits = Get(_in, 2);
      known = format == kPcm && channels == Record::kChannels && rate == Record::kRate &&
              bits == 8 * kBytesPerSample;
      // Skips an extension of the format chunk and the pad byte after an odd size: 18 skips 2, 17
      // skips 1 + 1.
      _in.ignore(size - 16 + size % 2);
    } else if (tag == "data") {
      // The format must come before the samples and be the one supported; otherwise the error
      // below is thrown.
      if (!known) break;
      _frames = size / kFrameBytes;
      return;
    } else {
      _in.ignore(size + size % 2);
    }
  }
  throw FatalError("{} is not a 16-bit stereo WAV at {} Hz", _name, Record::kRate);
}

std::int64_t WavReader::Read(std::span<float> samples) {
  // Room for 500 frames with 300 left reads 300 and leaves the rest of `samples` as it was. At the
  // end it returns 0.
  const std::int64_t frames =
      std::min(static_cast<std::int64_t>(samples.size() / Record::kChannels), _frames - _read);
  std::vector<std::int16_t> raw(static_cast<size_t>(frames) * Record::kChannels);
  const auto bytes = static_cast<std::streamsize>(raw.size() * kBytesPerSample);
  _in.read(reinterpret_cast<char*>(raw.data()), bytes);
  if (_in.gcount() != bytes) throw FatalError("{} is cut short", _name);
  // -32768 becomes -1, while 32767 stays just below 1.
  for (size_t i = 0; i < raw.size(); ++i) samples[i] = static_cast<float>(raw[i]) / 32768;
  _read += frames;
  return frames;
}

Record ReadWav(const std::filesystem::path& file) {
  WavReader reader(file);
  Record record;
  record.samples.resize(static_cast<size_t>(reader.Frames()) * Record::kChannels);
  reader.Read(record.samples);
  return record;
}

}  // namespace lumenwick
