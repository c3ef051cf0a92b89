// Writes the stream fuzzer's seeds into the folder given: a short sound of
// every coding libsndfile writes into a WAV, an extensible WAV and an AIFF,
// and a FLAC, all written by libsndfile itself; a WAV holding MP3, which the
// door refuses; and the shapes of file that once cost the game seconds of
// work, made small. Built beside the fuzz targets and run by hand when the
// seeds are to be made again:
//
//   build/fuzz/sound_seeds fuzz/sound_stream_fuzz_seeds
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/flac_files.h"
#include "tests/support/sound_codecs.h"

namespace fs = std::filesystem;
using namespace korvessa::testing;

namespace {

void WriteSeed(const fs::path& dir, const std::string& name, const std::string& bytes) {
  std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
  std::printf("%s: %zu bytes\n", name.c_str(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_seeds FOLDER\n");
    return 2;
  }
  const fs::path dir = argv[1];
  fs::create_directories(dir);
  for (const CodedSound& c : EveryCoding()) WriteSeed(dir, c.name, c.bytes);
  WriteSeed(dir, "flac", Written(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 2, 2205));
  WriteSeed(dir, "wav_mp3", Mp3InWav(0.1));

  // A header that declares one frame over blocks of a thousand: every play
  // is a frame, and every play decodes a whole block to get it.
  WriteSeed(dir, "flac_one_frame", Flac({192000, 8, 1024, 1, 1}));
  // More empty metadata blocks than the door lets through.
  WriteSeed(dir, "flac_block_flood", Flac({44100, 2, 16, 2, -1, 1100}));
  // A frame whose codes run on into zeros, a hole in the full-size one.
  const FlacShape silent{44100, 2, 4096, 1, std::int64_t{1} << 30};
  WriteSeed(dir, "flac_hole", FlacHeader(silent) + FlacSilentFrame(silent, 0).substr(0, 600) + std::string(8192, '\0'));
  return 0;
}
