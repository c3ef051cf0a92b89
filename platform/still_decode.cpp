#include "platform/still_decode.h"

// libjpeg's header wants the standard types declared first.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace plat {

namespace {

constexpr const char* kNoMemory = "not enough memory to decode it";

// The bytes each pixel takes once decoded (0xAARRGGBB, little-endian B G R A).
constexpr std::int64_t kBytesPerPixel = 4;

// What either library said first, and how often it complained. The handlers
// run inside C code, which a C++ exception must not cross: they write into a
// fixed buffer and leave by longjmp.
struct Complaints {
  char first[200] = {};
  int count = 0;
  void Note(const char* msg) {
    if (count++ == 0) std::snprintf(first, sizeof first, "%s", msg ? msg : "");
  }
};

// The checks every decoded size goes through before its pixels exist.
std::string Admit(std::int64_t w, std::int64_t h, const PixelReserve& reserve) {
  if (std::string why = CheckPictureSize(w, h); !why.empty()) return why;
  if (reserve) return reserve(w * h * kBytesPerPixel);
  return "";
}

// ---- PNG

struct PngState {
  std::string_view bytes;
  std::size_t at = 0;
  Complaints errors, warnings;
  png_uint_32 height = 0;
  bool interlaced = false;
  bool readingRows = false;
};

// How PngPixels learns that the read stopped after the last row.
constexpr int kRowsAllRead = 2;

PngState& StateOf(png_structp png) { return *static_cast<PngState*>(png_get_error_ptr(png)); }

void PngError(png_structp png, png_const_charp msg) {
  StateOf(png).errors.Note(msg);
  png_longjmp(png, 1);
}

void PngWarning(png_structp png, png_const_charp msg) { StateOf(png).warnings.Note(msg); }

// Once the last row is decoded, libpng would go on inflating whatever the
// stream still holds, to its end: a file of 60 MiB can hold 60 GB of zeros
// after a picture of 16 rows, for two minutes of work. Nothing after the
// rows is drawn, so nothing after them is read; the picture's own rows
// bound the work.
bool PastTheRows(png_structp png, const PngState& s) {
  return s.readingRows && (s.interlaced ? png_get_current_pass_number(png) >= 7
                                        : png_get_current_row_number(png) >= s.height);
}

void PngRead(png_structp png, png_bytep to, png_size_t n) {
  auto* s = static_cast<PngState*>(png_get_io_ptr(png));
  if (PastTheRows(png, *s)) png_longjmp(png, kRowsAllRead);
  if (n > s->bytes.size() - s->at) png_error(png, "the file is cut short");
  std::memcpy(to, s->bytes.data() + s->at, n);
  s->at += n;
}

// The chunks the game has no use for are skipped unread: text in every form
// (one file can hold thousands, compressed), colour profiles, palettes of
// suggestions, camera data.
const png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0";

// Up to the decoded size, under libpng's own limits. Nothing with a
// destructor lives here, as longjmp would skip it.
bool PngHeader(png_structp png, png_infop info, PngState* state, png_uint_32* w, png_uint_32* h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, state, PngRead);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
  png_set_chunk_cache_max(png, 128);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 6);
  png_read_info(png, info);
  // Whatever the file stores becomes 8-bit B G R A.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  *w = png_get_image_width(png, info);
  *h = png_get_image_height(png, info);
  state->height = *h;
  state->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  return png_get_rowbytes(png, info) == std::size_t(*w) * kBytesPerPixel;
}

bool PngPixels(png_structp png, PngState* state, png_bytepp rows) {
  switch (setjmp(png_jmpbuf(png))) {
    case 0: break;
    case kRowsAllRead: return true;
    default: return false;
  }
  state->readingRows = true;
  png_read_image(png, rows);
  return true;
}

// ---- JPEG

struct JpegState {
  jpeg_error_mgr err;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  Complaints complaints;
  bool tooManyScans = false;
  int scansCounted = 0;
  std::int64_t scanWork = 0;
};

JpegState& StateOf(j_common_ptr cinfo) { return *reinterpret_cast<JpegState*>(cinfo->err); }

void JpegNote(j_common_ptr cinfo) {
  char msg[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, msg);
  StateOf(cinfo).complaints.Note(msg);
}

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
  JpegNote(cinfo);
  std::longjmp(StateOf(cinfo).jump, 1);
}

// A warning means damaged data: libjpeg would go on and fill the rest grey.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0) JpegFail(cinfo);
}

void JpegQuiet(j_common_ptr) {}

}  // namespace

std::int64_t JpegScanWork(const jpeg_decompress_struct& d) {
  const int coefficients = std::max(0, d.Se - d.Ss + 1);
  std::int64_t work = 0;
  for (int i = 0; i < d.comps_in_scan; ++i)
    work += std::int64_t(d.cur_comp_info[i]->width_in_blocks) * d.cur_comp_info[i]->height_in_blocks *
            (coefficients + 6);
  return work;
}

namespace {

// Called as the scans come in, before each one's data is decoded: every scan
// is counted once, with the work it will do (kMaxJpegScanWork).
void JpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  JpegState& s = StateOf(cinfo);
  if (d->input_scan_number <= s.scansCounted) return;
  s.scansCounted = d->input_scan_number;
  s.scanWork += JpegScanWork(*d) * (d->arith_code ? kJpegArithmeticWeight : 1);
  char msg[96] = {};
  if (d->input_scan_number > kMaxJpegScans)
    std::snprintf(msg, sizeof msg, "has more than %d scans", kMaxJpegScans);
  else if (s.scanWork > kMaxJpegScanWork)
    std::snprintf(msg, sizeof msg, "has scans that would take too long to decode");
  if (!msg[0]) return;
  s.complaints.Note(msg);
  s.tooManyScans = true;
  std::longjmp(s.jump, 1);
}

// The coefficients of a progressive picture are held whole while its scans
// come in: 96 MiB at most for 4096 x 4096 in full colour. libjpeg refuses to
// go past this rather than ask for more.
constexpr long kJpegWorkBytes = 112L * 1024 * 1024;

bool JpegHeader(j_decompress_ptr d, JpegState* state, std::string_view bytes) {
  if (setjmp(state->jump)) return false;
  jpeg_create_decompress(d);
  d->mem->max_memory_to_use = kJpegWorkBytes;
  d->progress = &state->progress;
  jpeg_mem_src(d, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(d, TRUE);
  d->out_color_space = JCS_EXT_BGRA;
  jpeg_calc_output_dimensions(d);
  return true;
}

bool JpegPixels(j_decompress_ptr d, JpegState* state, Surface* out) {
  if (setjmp(state->jump)) return false;
  jpeg_start_decompress(d);
  if (d->output_width != JDIMENSION(out->Width()) || d->output_height != JDIMENSION(out->Height()) ||
      d->output_components != 4) {
    state->complaints.Note("decodes to another size than it declares");
    return false;
  }
  while (d->output_scanline < d->output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(out->Row(static_cast<int>(d->output_scanline)));
    jpeg_read_scanlines(d, &row, 1);
  }
  jpeg_finish_decompress(d);
  return true;
}

std::string Damaged(const char* format, const Complaints& c) {
  return std::string("is a damaged ") + format + " file" + (c.count ? std::string(" (") + c.first + ")" : "");
}

// libjpeg turns grey, RGB and YCbCr into the screen's colours; the inks of
// print (CMYK, and YCCK, its compressed form) it leaves to whoever reads them.
const char* ColourSpaceNotDrawn(const jpeg_decompress_struct& d) {
  switch (d.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr: return nullptr;
    case JCS_CMYK: return "CMYK";
    case JCS_YCCK: return "YCCK";
    default: return "an unknown one";
  }
}

std::string Refused(const JpegState& s) {
  return s.tooManyScans ? std::string(s.complaints.first) : Damaged("JPEG", s.complaints);
}

}  // namespace

std::string DecodePng(std::string_view bytes, const PixelReserve& reserve, Surface& out,
                      std::string& damage) {
  PngState state;
  state.bytes = bytes;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngError, PngWarning);
  if (!png) return kNoMemory;
  png_infop info = png_create_info_struct(png);
  struct Destroy {
    png_structp& png;
    png_infop& info;
    ~Destroy() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  } destroy{png, info};
  if (!info) return kNoMemory;

  png_uint_32 w = 0, h = 0;
  if (!PngHeader(png, info, &state, &w, &h)) return Damaged("PNG", state.errors);
  if (std::string why = Admit(w, h, reserve); !why.empty()) return why;
  Surface pixels(static_cast<int>(w), static_cast<int>(h), 0);
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.Row(static_cast<int>(y)));
  if (!PngPixels(png, &state, rows.data())) return Damaged("PNG", state.errors);
  if (state.warnings.count)
    damage = std::string(state.warnings.first) +
             (state.warnings.count > 1 ? " and " + std::to_string(state.warnings.count - 1) + " more" : "");
  out = std::move(pixels);
  return "";
}

std::string DecodeJpeg(std::string_view bytes, const PixelReserve& reserve, Surface& out) {
  jpeg_decompress_struct d{};
  JpegState state{};
  d.err = jpeg_std_error(&state.err);
  state.err.error_exit = JpegFail;
  state.err.emit_message = JpegMessage;
  state.err.output_message = JpegQuiet;
  state.progress.progress_monitor = JpegProgress;
  struct Destroy {
    jpeg_decompress_struct& d;
    ~Destroy() { jpeg_destroy_decompress(&d); }
  } destroy{d};

  if (!JpegHeader(&d, &state, bytes)) return Refused(state);
  if (const char* space = ColourSpaceNotDrawn(d))
    return std::string("is a JPEG in a colour space the game does not draw (") + space + ")";
  if (std::string why = Admit(d.output_width, d.output_height, reserve); !why.empty()) return why;
  Surface pixels(static_cast<int>(d.output_width), static_cast<int>(d.output_height), 0);
  if (!JpegPixels(&d, &state, &pixels)) return Refused(state);
  out = std::move(pixels);
  return "";
}

}  // namespace plat
