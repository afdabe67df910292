#pragma once
// The drawing surface the output devices paint on.
//
// A canvas works in device pixels with y growing downwards, like the picture of
// a window or a printed page.  It keeps a pen (colour, width, style, mix mode),
// a current pen position and a font, and offers the few primitives the devices
// need: pixel moves and lines, the platform arc, ellipses filled with the white
// brush, texts in a rotated font with text measuring, and whitening.
//
// The implementations: the QPainter canvases of the Qt binding (painting on the
// pixels of a Picture, or on a printed page) and the RecordingCanvas of
// platform/RecordingCanvas.h that logs every call for tests; all keep their pen
// and font in a StatefulCanvas.  Program logic reaches a canvas for a picture
// through CreateCanvas(), whose factory the Qt binding installs at start-up, so
// the drawing kernel stays free of Qt.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Picture;

// A pen or picture colour.
struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class PenStyle : uint8_t {
  Solid,
  Dash,
  Dot,
  DashDot,
  DashDotDot,
  Clear,        // draws nothing
  InsideFrame,  // solid; a closed figure's outline stays inside its box
};

enum class PenMode : uint8_t {
  Copy,  // the pen colour replaces the pixel
  Mask,  // the pixel becomes (pen colour AND pixel): never lightens, white draws nothing
};

// A font as the devices ask for it.  Heights and widths are device pixels; the
// escapement is the text direction in tenths of a degree, counter-clockwise
// on the screen.  A width of 0 leaves the character width to the face.
struct Font {
  std::string face = "宋体";
  int height = 12;
  int width = 0;
  int escapement = 0;  // tenths of a degree
  int weight = 400;    // 0..1000; 0 is the face's normal weight
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Size of the surface in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Pen.  Width 0 is the thinnest line the surface draws (one pixel).
  virtual void setPenColor(Color c) = 0;
  virtual void setPenWidth(int w) = 0;
  virtual void setPenStyle(PenStyle s) = 0;
  virtual void setPenMode(PenMode m) = 0;
  virtual Color CurrentPenColor() const = 0;
  virtual int CurrentPenWidth() const = 0;
  virtual PenStyle CurrentPenStyle() const = 0;
  virtual PenMode CurrentPenMode() const = 0;

  // Pen position and lines.  LineTo draws from the pen position to (x, y),
  // without the end pixel, and leaves the pen there.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  // The arc of the ellipse inscribed in the box (x1, y1)-(x2, y2), from the ray
  // through (x3, y3) to the ray through (x4, y4), counter-clockwise as seen on
  // the surface (y down).  Equal rays draw the whole ellipse.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

  // The ellipse inscribed in the box, outlined with the pen and filled with the
  // white brush, both in the pen's mix mode.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

  // Font and text.  TextOut writes the text with the upper-left corner of its
  // cell at (x, y), turned about that corner by the font's escapement.
  // TextWidth and TextHeight measure the unturned text in the current font.
  virtual void setFont(const Font& f) = 0;
  virtual const Font& CurrentFont() const = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // Paints the whole surface white (whatever the pen mode).
  virtual void Whiten() = 0;
};

// A canvas that keeps its pen and font itself, as every surface does.  Each
// setter stores the value (a pen width below 0 as 0) and then lets the
// surface take the new setting on.
class StatefulCanvas : public Canvas {
 public:
  void setPenColor(Color c) final;
  void setPenWidth(int w) final;
  void setPenStyle(PenStyle s) final;
  void setPenMode(PenMode m) final;
  Color CurrentPenColor() const final { return color_; }
  int CurrentPenWidth() const final { return width_; }
  PenStyle CurrentPenStyle() const final { return style_; }
  PenMode CurrentPenMode() const final { return mode_; }

  void setFont(const Font& f) final;
  const Font& CurrentFont() const final { return font_; }

 protected:
  enum class Setting { PenColor, PenWidth, PenStyle, PenMode, Font };
  // The setting has just been changed (it may be set to what it was).
  virtual void Apply(Setting what) = 0;

 private:
  Color color_{0, 0, 0};
  int width_ = 1;
  PenStyle style_ = PenStyle::Solid;
  PenMode mode_ = PenMode::Copy;
  Font font_;
};

// The canvas for a picture.  The Qt binding installs the factory at start-up;
// tests install their own.  Without a factory CreateCanvas throws
// std::logic_error: it is a set-up fault of the program, not of the user.
using CanvasFactory = std::function<std::unique_ptr<Canvas>(Picture& picture)>;
CanvasFactory SetCanvasFactory(CanvasFactory factory);  // returns the previous one
std::unique_ptr<Canvas> CreateCanvas(Picture& picture);

}  // namespace platform
