#pragma once
// A picture in memory: the bitmap behind an image control.
//
// Pixels are 32-bit words 0xFFRRGGBB, row by row from the top, `width()`
// words per row with no padding, so the Qt binding can wrap them in a QImage
// (Format_RGB32) without copying and a drawing canvas can paint straight into
// them.  Whoever changes the pixels calls `changed()`; the image control that
// owns the picture passes that on so its window repaints.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Picture {
 public:
  static constexpr uint32_t kWhite = 0xFFFFFFFFu;

  Picture() = default;
  Picture(int width, int height, uint32_t fill = kWhite);
  // A copy takes the pixels, settled, and no canvas's flush.
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  bool empty() const noexcept { return width_ == 0 || height_ == 0; }

  // Every access to the pixels (these two, pixel, setPixel, fill, assign)
  // settles the picture first.
  uint32_t* pixels() noexcept {
    Settle();
    return pixels_.data();
  }
  const uint32_t* pixels() const noexcept {
    Settle();
    return pixels_.data();
  }
  // One pixel; reading outside the picture gives white, writing outside is dropped.
  uint32_t pixel(int x, int y) const noexcept;
  void setPixel(int x, int y, uint32_t argb) noexcept;

  // New size, every pixel `fill`; notifies.
  void resize(int width, int height, uint32_t fill = kWhite);
  void fill(uint32_t argb);
  // Takes another picture's size and pixels; notifies.
  void assign(const Picture& other);

  // Loads a Windows bitmap file (.bmp: 1, 4, 8, 24 or 32 bits per pixel,
  // uncompressed or RLE8/RLE4, bottom-up or top-down).  Throws
  // platform::FileError when the file is missing, unreadable or not a bitmap;
  // the picture is left as it was then.
  void LoadFromFile(const std::string& path);
  // The same from the bytes of a .bmp file; `name` is used in the error.
  void LoadFromBmp(const std::string& bytes, const std::string& name);

  // A canvas that holds strokes back before they reach the pixels (the
  // screen's, which ANDs them in by colour) hands the picture its flush, and
  // calls Hold() whenever it holds something back; Settle() runs the flush
  // once after a Hold().  The owner takes its flush away again before it
  // goes; another owner's is left in place.
  void setSettle(const void* owner, std::function<void()> flush);
  void clearSettle(const void* owner);
  void Hold() const noexcept { held_ = true; }
  void Settle() const noexcept {
    if (held_) {
      held_ = false;
      if (flush_) flush_();
    }
  }

  // Tells the owner that the pixels changed.
  void changed() const {
    if (OnChange) OnChange();
  }
  std::function<void()> OnChange;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  mutable bool held_ = false;
  const void* flushOwner_ = nullptr;
  std::function<void()> flush_;
};

}  // namespace platform
