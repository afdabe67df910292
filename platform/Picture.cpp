/*
 * Implements the in-memory picture and decodes bitmap bytes into its row-major 0xFFRRGGBB pixels.
 * Strokes a canvas still holds back are shared state: they reach the pixels only when Settle()
 * runs the registered flush, so the copying, filling and pixel-access methods settle first.
 * Whole-picture operations end in changed(), while setPixel and operator= leave notifying to the
 * caller. Loading runs from file bytes through the bounds-checked reader to a local buffer, and
 * the picture takes that over once decoding has succeeded.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileBytes.h"

namespace platform {

Picture::Picture(int width, int height, uint32_t fill) { resize(width, height, fill); }

// The comma expression settles the source just before its pixels are copied. The flush, its owner
// and the held flag keep their defaults, but OnChange is copied, so both pictures notify the same
// receiver.
Picture::Picture(const Picture& other)
    : OnChange(other.OnChange),
      width_(other.width_),
      height_(other.height_),
      pixels_((other.Settle(), other.pixels_)) {}

Picture& Picture::operator=(const Picture& other) {
  if (&other == this) return *this;
  // Strokes held for this picture belong to the old pixels; flushed later, they would land on the
  // new ones. This picture keeps its own flush and owner.
  Settle();
  other.Settle();
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  OnChange = other.OnChange;
  return *this;
}

// Strokes held under the previous flush are run through it before it is replaced. The flush must
// not throw, because Settle() is noexcept and an escaping exception would end the program.
void Picture::setSettle(const void* owner, std::function<void()> flush) {
  Settle();
  flushOwner_ = owner;
  flush_ = std::move(flush);
}

void Picture::clearSettle(const void* owner) {
  if (owner != flushOwner_) return;
  // Must come before flush_ is dropped, or the strokes still held could no longer reach the
  // pixels.
  Settle();
  flushOwner_ = nullptr;
  flush_ = nullptr;
  held_ = false;
}

uint32_t Picture::pixel(int x, int y) const noexcept {
  Settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kWhite;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::setPixel(int x, int y, uint32_t argb) noexcept {
  Settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
}

void Picture::resize(int width, int height, uint32_t fill) {
  Settle();
  // Negative sizes become 0, giving an empty picture.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
  changed();
}

void Picture::fill(uint32_t argb) {
  Settle();
  std::fill(pixels_.begin(), pixels_.end(), argb);
  changed();
}

// Unlike operator=, keeps this picture's OnChange and calls it; assigning a picture to itself does
// nothing and notifies nobody.
void Picture::assign(const Picture& other) {
  if (&other == this) return;
  Settle();
  other.Settle();
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  changed();
}

void Picture::LoadFromFile(const std::string& path) { LoadFromBmp(ReadFileBytes(path), path); }

namespace {

// The largest picture we accept: far above any screen or page bitmap, and
// small enough that a corrupt header cannot make us allocate gigabytes.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// Little-endian reader over the file's bytes. It holds references only, so data and name must
// outlive it.
struct Bytes {
  const std::string& s;
  const std::string& name;
  uint32_t u32(std::size_t at) const {
    need(at, 4);
    return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 |
           static_cast<uint8_t>(s[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
  }
  int32_t i32(std::size_t at) const { return static_cast<int32_t>(u32(at)); }
  uint16_t u16(std::size_t at) const {
    need(at, 2);
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
  }
  uint8_t u8(std::size_t at) const {
    need(at, 1);
    return static_cast<uint8_t>(s[at]);
  }
  void need(std::size_t at, std::size_t n) const {
    // Compares by subtraction so that a huge offset cannot wrap: with 12 bytes, at = 10 and n = 4,
    // only 2 remain and it throws.
    if (at > s.size() || s.size() - at < n) bad("文件不完整");
  }
  [[noreturn]] void bad(const char* what) const { throw FileError(FileErrorKind::InvalidInput, name, what); }
};

uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }

// Position of the lowest set bit and width of a channel mask.
void MaskShift(uint32_t mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++bits;
  }
}

// Scales a masked field to 0..255: with mask 0x7C00 (shift 10, 5 bits) a field of 16 gives 16 *
// 255 / 31 = 131. An empty mask gives 0.
uint8_t Channel(uint32_t v, uint32_t mask) {
  int shift, bits;
  MaskShift(mask, shift, bits);
  if (!bits) return 0;
  uint32_t c = (v & mask) >> shift;
  uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  return static_cast<uint8_t>(uint64_t(c) * 255 / max);  // a mask of all 32 bits must not overflow
}

}  // namespace

void Picture::LoadFromBmp(const std::string& data, const std::string& name) {
  Bytes in{data, name};
  // 26 bytes are the 14-byte file header plus the smallest info header accepted, 12 bytes.
  if (data.size() < 26 || data[0] != 'B' || data[1] != 'M') in.bad("不是位图文件");
  const uint32_t dataOffset = in.u32(10);
  const uint32_t headerSize = in.u32(14);
  int64_t w = 0, h = 0;
  int bpp = 0;
  uint32_t compression = 0, colorsUsed = 0;
  std::size_t paletteAt = 14 + headerSize;
  int paletteEntry = 4;
  uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  if (headerSize == 12) {  // OS/2 BITMAPCOREHEADER
    w = in.u16(18);
    h = static_cast<int16_t>(in.u16(20));
    bpp = in.u16(24);
    paletteEntry = 3;
  } else if (headerSize >= 40) {
    w = in.i32(18);
    h = in.i32(22);
    bpp = in.u16(28);
    compression = in.u32(30);
    colorsUsed = in.u32(46);
    if (compression == 3) {  // BI_BITFIELDS: masks follow a 40-byte header
      masks[0] = in.u32(54);
      masks[1] = in.u32(58);
      masks[2] = in.u32(62);
      // Longer headers contain the masks themselves, so only here do they push the palette back.
      if (headerSize == 40) paletteAt += 12;
    }
  } else {
    in.bad("位图格式不支持");
  }
  // A negative height marks rows stored from the top; the sign must be noted before it is removed.
  // In 64 bits neither the negation nor w * h can overflow.
  const bool topDown = h < 0;
  if (h < 0) h = -h;
  if (w <= 0 || h <= 0 || w * h > kMaxPixels) in.bad("位图尺寸无效");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) in.bad("位图格式不支持");
  const bool rle = compression == 1 || compression == 2;
  if (!(compression == 0 || compression == 3 || (compression == 1 && bpp == 8) || (compression == 2 && bpp == 4)))
    in.bad("位图格式不支持");

  std::vector<uint32_t> palette;
  if (bpp <= 8) {
    std::size_t n = colorsUsed ? std::min<uint32_t>(colorsUsed, 256) : (1u << bpp);
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t at = paletteAt + i * paletteEntry;
      // A palette cut short by the pixel data or the file's end is tolerated; the resize below
      // fills the missing entries with black.
      if (at + 3 > dataOffset || at + 3 > data.size()) break;
      palette.push_back(Rgb(in.u8(at + 2), in.u8(at + 1), in.u8(at)));
    }
    // Exactly 2^bpp entries, so any index of bpp bits is valid, and size - 1 serves as a bit mask
    // in the run-length branch.
    palette.resize(std::size_t(1) << bpp, Rgb(0, 0, 0));
  }

  const int W = static_cast<int>(w), H = static_cast<int>(h);
  // Rows are padded to 4 bytes: 5 pixels at 24 bits take 15 bytes, stride 16. The last row may
  // lack its padding.
  const std::size_t stride = ((static_cast<std::size_t>(W) * bpp + 31) / 32) * 4;
  // Uncompressed pixel data must all be there before the picture is allocated.
  if (!rle) in.need(dataOffset, stride * (H - 1) + (static_cast<std::size_t>(W) * bpp + 7) / 8);
  // Decoding into a local buffer leaves the picture untouched if a later read throws. Pixels a
  // run-length file skips stay black.
  std::vector<uint32_t> px(static_cast<std::size_t>(W) * H, Rgb(0, 0, 0));
  auto put = [&](int x, int row, uint32_t c) {  // row counted in file order
    if (x < 0 || x >= W || row < 0 || row >= H) return;
    int y = topDown ? row : H - 1 - row;
    px[static_cast<std::size_t>(y) * W + x] = c;
  };

  if (!rle) {
    for (int row = 0; row < H; ++row) {
      const std::size_t base = dataOffset + stride * row;
      for (int x = 0; x < W; ++x) {
        uint32_t c;
        switch (bpp) {
          // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
          case 1: c = palette[(in.u8(base + x / 8) >> (7 - x % 8)) & 1]; break;
          case 4: c = palette[(in.u8(base + x / 2) >> (x % 2 ? 0 : 4)) & 15]; break;
          case 8: c = palette[in.u8(base + x)]; break;
          case 16: {
            uint32_t v = in.u16(base + 2 * x);
            if (compression == 3)
              c = Rgb(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
            else
              c = Rgb(Channel(v, 0x7C00), Channel(v, 0x03E0), Channel(v, 0x001F));
            break;
          }
          case 24: {
            std::size_t at = base + 3 * x;
            c = Rgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
            break;
          }
          default: {
            uint32_t v = in.u32(base + 4 * x);
            c = Rgb(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
            break;
          }
        }
        put(x, row, c);
      }
    }
  } else {
    // Run-length encoded (RLE8 / RLE4): rows from the bottom.
    std::size_t at = dataOffset;
    int x = 0, row = 0;
    auto index = [&](int i) { return palette[static_cast<std::size_t>(i) & (palette.size() - 1)]; };
    while (at + 1 < data.size() && row < H) {
      uint8_t count = in.u8(at), value = in.u8(at + 1);
      at += 2;
      // A run or a jump may reach past the row's end; what lies beyond is
      // dropped, and x stops at the edge (a long file cannot overflow it).
      if (count > 0) {
        const int n = std::min<int>(count, W - x);
        // A 4-bit run alternates two colours, high half first: count 3 with value 0x12 gives 1, 2,
        // 1.
        for (int i = 0; i < n; ++i)
          put(x + i, row, bpp == 8 ? index(value) : index(i % 2 ? value & 15 : value >> 4));
        x = std::min(W, x + count);
      } else if (value == 0) {
        x = 0;
        ++row;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        x = std::min(W, x + in.u8(at));
        // The jump may pass the last row; the loop condition then ends decoding.
        row += in.u8(at + 1);
        at += 2;
      } else {
        std::size_t bytes = bpp == 8 ? value : (value + 1u) / 2;
        in.need(at, bytes);
        const int n = std::min<int>(value, W - x);
        for (int i = 0; i < n; ++i) {
          uint8_t b = in.u8(at + (bpp == 8 ? i : i / 2));
          put(x + i, row, bpp == 8 ? index(b) : index(i % 2 ? b & 15 : b >> 4));
        }
        x = std::min(W, x + value);
        // Literal data is padded to an even length: 5 four-bit pixels fill 3 bytes, and 4 are
        // skipped.
        at += (bytes + 1) & ~std::size_t(1);
      }
    }
  }
  width_ = W;
  height_ = H;
  Settle();
  pixels_ = std::move(px);
  changed();
}

}  // namespace platform
