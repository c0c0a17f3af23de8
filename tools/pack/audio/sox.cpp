/*
 * Runs SoX as a separate program, passing sound to and fro as raw float files in scratch folders.
 * Run joins a command in the order SoX wants: input, output, effects. Capture sends the output to
 * a raw file and reads it back as a clip.
 */
#include "pack/audio/sox.h"

#include "engine/temporary_folder.h"
#include "pack/failure.h"
#include "pack/text.h"

namespace lumenwick::pack::sox {
namespace {

// A raw file has no header, so its format must be spelt out before its name, for input and output
// alike.
Command Raw(const fs::path& file) {
  return {"-t", "f32", "-r", std::to_string(Clip::kRate), "-c", std::to_string(Clip::kChannels),
          file};
}

void Run(const Command& input, const Command& output, const Command& effects = {}) {
  Command command{"sox", "-R", "-D"};  // the same noise every time, and no dither
  for (const Command* part : {&input, &output, &effects}) {
    command.insert(command.end(), part->begin(), part->end());
  }
  // Whatever SoX writes to its error stream counts as failure, even if it made the file.
  if (const std::string warning = RunProcess(command).errors; !warning.empty()) Fail("{}", warning);
}

Clip Capture(const Command& input, const Command& effects = {}) {
  const TemporaryFolder scratch;
  Run(input, Raw(scratch / "out"), effects);
  return Clip::ReadRaw(scratch / "out");
}

}  // namespace

Clip Synthesize(const Command& effects) {
  // "-n" means no input file. The single channel made here becomes two because Raw asks for two in
  // the output.
  return Capture({"-r", std::to_string(Clip::kRate), "-c", "1", "-n"}, effects);
}

Clip Apply(const Clip& clip, const Command& effects) {
  // Must outlive the call to Capture, which reads the file in it.
  const TemporaryFolder scratch;
  clip.WriteRaw(scratch / "in");
  return Capture(Raw(scratch / "in"), effects);
}

void Save(const Clip& clip, const fs::path& file) {
  const TemporaryFolder scratch;
  clip.WriteRaw(scratch / "in");
  const fs::path path = fs::absolute(file);
  Run(Raw(scratch / "in"),
      file.extension() == ".ogg" ? Command{"-C", "5", path} : Command{"-b", "16", path});
}

Clip Load(const fs::path& file) { return Capture({fs::absolute(file)}); }

double Seconds(const fs::path& file) {
  return ParseNumber(Words(RunProcess({"sox", "--info", "-D", fs::absolute(file)}).out).at(0));
}

}  // namespace lumenwick::pack::sox
