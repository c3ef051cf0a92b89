// Sounds in every coding libsndfile writes into a WAV, an extensible WAV and
// an AIFF, written by libsndfile itself into memory; and a WAV that holds MP3
// (format tag 0x55), as some tools write one, of an MP3 libsndfile wrote.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/sound_files.h"

namespace korvessa::testing {

namespace mp3_detail {

struct Sink {
  std::string bytes;
  sf_count_t pos = 0;
};
inline sf_count_t Length(void* u) { return static_cast<sf_count_t>(static_cast<Sink*>(u)->bytes.size()); }
inline sf_count_t Seek(sf_count_t off, int whence, void* u) {
  auto* s = static_cast<Sink*>(u);
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->pos : Length(u);
  if (base + off < 0) return -1;
  s->pos = base + off;
  return s->pos;
}
inline sf_count_t Read(void* ptr, sf_count_t n, void* u) {
  auto* s = static_cast<Sink*>(u);
  const sf_count_t got = std::max<sf_count_t>(0, std::min<sf_count_t>(n, Length(u) - s->pos));
  std::memcpy(ptr, s->bytes.data() + s->pos, static_cast<std::size_t>(got));
  s->pos += got;
  return got;
}
inline sf_count_t Write(const void* ptr, sf_count_t n, void* u) {
  auto* s = static_cast<Sink*>(u);
  if (s->bytes.size() < static_cast<std::size_t>(s->pos + n)) s->bytes.resize(static_cast<std::size_t>(s->pos + n));
  std::memcpy(s->bytes.data() + s->pos, ptr, static_cast<std::size_t>(n));
  s->pos += n;
  return n;
}
inline sf_count_t Tell(void* u) { return static_cast<Sink*>(u)->pos; }

}  // namespace mp3_detail

// `frames` of a falling tone at `rate` in `format`, "" if libsndfile does
// not write it.
inline std::string Written(int format, int rate, int channels, int frames) {
  using namespace mp3_detail;
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  Sink out;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  if (!sf_format_check(&info)) return "";
  SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &out);
  if (!f) return "";
  std::vector<float> pcm(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm[static_cast<std::size_t>(i * channels + c)] =
          0.5f * std::sin(static_cast<float>(i) * (0.2f - 0.1f * static_cast<float>(i) / static_cast<float>(frames)) +
                          static_cast<float>(c));
  const bool whole = sf_writef_float(f, pcm.data(), frames) == frames;
  sf_close(f);
  return whole ? out.bytes : "";
}

struct CodedSound {
  std::string name;   // container and coding, as "wav_ms_adpcm"
  std::string bytes;  // a tenth of a second at 8 kHz
};

// A sound of every coding libsndfile writes into each container the game
// reads (what it will not write, such as G.723 or DWVW, is left out).
inline std::vector<CodedSound> EveryCoding() {
  struct Coding {
    const char* name;
    int subtype;
    int channels;  // the speech codings are mono
  };
  static constexpr Coding kCodings[] = {
      {"pcm_s8", SF_FORMAT_PCM_S8, 2},      {"pcm_u8", SF_FORMAT_PCM_U8, 2},       {"pcm16", SF_FORMAT_PCM_16, 2},
      {"pcm24", SF_FORMAT_PCM_24, 2},       {"pcm32", SF_FORMAT_PCM_32, 2},        {"float", SF_FORMAT_FLOAT, 2},
      {"double", SF_FORMAT_DOUBLE, 2},      {"ulaw", SF_FORMAT_ULAW, 2},           {"alaw", SF_FORMAT_ALAW, 2},
      {"ima_adpcm", SF_FORMAT_IMA_ADPCM, 2}, {"ms_adpcm", SF_FORMAT_MS_ADPCM, 2},  {"gsm610", SF_FORMAT_GSM610, 1},
      {"g721", SF_FORMAT_G721_32, 1},       {"g723_24", SF_FORMAT_G723_24, 1},     {"g723_40", SF_FORMAT_G723_40, 1},
      {"dwvw12", SF_FORMAT_DWVW_12, 1},     {"dwvw16", SF_FORMAT_DWVW_16, 1},      {"dwvw24", SF_FORMAT_DWVW_24, 1},
      {"nms16", SF_FORMAT_NMS_ADPCM_16, 1}, {"nms24", SF_FORMAT_NMS_ADPCM_24, 1},  {"nms32", SF_FORMAT_NMS_ADPCM_32, 1},
  };
  static constexpr std::pair<const char*, int> kContainers[] = {
      {"wav", SF_FORMAT_WAV}, {"wavex", SF_FORMAT_WAVEX}, {"aiff", SF_FORMAT_AIFF}};
  std::vector<CodedSound> out;
  for (const auto& [container, type] : kContainers)
    for (const Coding& c : kCodings) {
      std::string bytes = Written(type | c.subtype, 8000, c.channels, 800);
      if (!bytes.empty()) out.push_back({std::string(container) + "_" + c.name, std::move(bytes)});
    }
  return out;
}

// `seconds` of a 44.1 kHz stereo tone as MP3 in a WAV; "" where libsndfile
// writes no MP3.
inline std::string Mp3InWav(double seconds) {
  const std::string mp3 =
      Written(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, static_cast<int>(seconds * 44100));
  if (mp3.empty()) return "";
  std::string s = "RIFF";
  Put32(s, static_cast<std::uint32_t>(4 + 8 + 30 + 8 + mp3.size()));
  s += "WAVEfmt ";
  Put32(s, 30);
  Put16(s, 0x55);
  Put16(s, 2);
  Put32(s, 44100);
  Put32(s, 16000);  // 128 kbit/s
  Put16(s, 1);
  Put16(s, 0);
  Put16(s, 12);  // MP3's own fields: id, flags, block size, frames a block, codec delay
  Put16(s, 1);
  Put32(s, 2);
  Put16(s, 417);
  Put16(s, 1);
  Put16(s, 1393);
  s += "data";
  Put32(s, static_cast<std::uint32_t>(mp3.size()));
  return s + mp3;
}

}  // namespace korvessa::testing
