#pragma once
// A device for testing the path machine, the texts and the dimensions: it maps
// like the screen (y turned downwards, a 1000-pixel-high surface), draws on a
// recording canvas, and also logs in the local frame every straight segment,
// every text and every stone it is asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/vornSize.h"
#include "platform/RecordingCanvas.h"

struct ProbeSegment {
  tPoint from, to;
};

struct ProbeText {
  std::string text;
  int J;
  double x, y, w, h, angle;
};

class tProbeDevice : public tsize {
 public:
  static constexpr double kHeight = 1000;

  tProbeDevice() { fCanvas = &canvas; }

  tPoint ToDevice(double X, double Y) override {
    tPoint p = Transform(X, Y);
    return {p.x, kHeight - p.y};
  }
  tPixel ToDevicePixel(double X, double Y) override {
    tPoint p = ToDevice(X, Y);
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
  }
  void DrawLineSegment() override {
    segments.push_back({fCurPoint, fSegEnd});
    tsize::DrawLineSegment();
  }
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override {
    texts.push_back({S, J, X, Y, W, H, A});
    tsize::Text(S, J, X, Y, W, H, Reserved, A);
  }
  void DrawStone(double X, double Y, double Size) override {
    ++stones;
    tsize::DrawStone(X, Y, Size);
  }

  double EndDirection() const { return fEndDirection; }
  int TableFontHeight() const { return fTableFontHeight; }

  platform::RecordingCanvas canvas{1000, 1000};
  std::vector<ProbeSegment> segments;
  std::vector<ProbeText> texts;
  int stones = 0;
};

// The shared state the devices read, set to plain values for each test and
// restored afterwards.
class DrawStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {gScale, gMainScale, gTextSizePct, gOpeningSide, gCurrentColor,
              gCurrentLineStyle, gPrevLineStyle};
    gScale = 1;
    gMainScale = 1;
    gTextSizePct = 100;
    gOpeningSide = 1;
    gCurrentColor = 0;
    gCurrentLineStyle = 0;
    gPrevLineStyle = 0;
  }
  void TearDown() override {
    gScale = saved_.scale;
    gMainScale = saved_.mainScale;
    gTextSizePct = saved_.textPct;
    gOpeningSide = saved_.side;
    gCurrentColor = saved_.color;
    gCurrentLineStyle = saved_.style;
    gPrevLineStyle = saved_.prevStyle;
  }

 private:
  struct {
    double scale, mainScale, textPct;
    int side;
    uint8_t color, style, prevStyle;
  } saved_{};
};
