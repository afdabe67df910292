// The screen's picture painted by colour layers is the picture of the AND
// raster operation, pixel for pixel.  Each drawing is made by the program on
// the screen device, as a user makes it (the frame, then the drawing), with a
// canvas that records every call; the calls are then painted both ways: by
// the screen's canvas, and straight with one QPainter in the AND raster
// operation with the ellipses' white brush, as the picture has always been
// painted.  Every pixel must agree.

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "ShippedData.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "shell/vornfram.h"
#include "support/CanvasReplay.h"
#include "support/CaseNames.h"
#include "support/CountingDialogs.h"
#include "support/QtApp.h"
#include "support/StoredDrawings.h"
#include "support/TempDir.h"

namespace {

using platform::CanvasCall;

struct LayerCase {
  const char* name;
  testing_support::StoredDesign design;  // kind 0: a cross-section
  int sectionKind = 0;
  friend void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenLayers : public ::testing::TestWithParam<LayerCase> {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    testing_support::UseShippedData(dir);
    dir.write("dc.dat",
              "DK618-4-12 3340 3500\r\nDC618-4-12 3340 3500\r\nDX618-4-1216 3340 3500\r\n"
              "DK624-4-12 3462 3588\r\n");
    ResetRunState();
    platform::SetCanvasFactory([this](platform::Picture& p) {
      auto canvas = std::make_unique<platform::RecordingCanvas>(p.width(), p.height());
      recorder = canvas.get();
      return canvas;
    });
    StartProgram();
  }
  void TearDown() override {
    FreeForms();
    platform::SetCanvasFactory(nullptr);
    platform::SetWorkDir("");
    ResetRunState();
  }

  // The screen connected, the frame drawn, the drawing made; the calls the
  // screen's canvas received.
  std::vector<CanvasCall> Draw(const LayerCase& c) {
    gFormMain->spdScrn.UserClick();
    gFormMain->spdInit.UserClick();
    gDlgFram->PageControl1.setActivePage(c.sectionKind ? gDlgFram->TabSheet2 : gDlgFram->TabSheet1);
    gDlgFram->OKBtn.UserClick();
    if (c.sectionKind) {
      TDlgSupport& d = *gDlgSupport;
      d.cboSupport.UserSelect(c.sectionKind - 1);
      d.edtTX.UserSetText("12000");
      d.edtTY.UserSetText("12000");
      d.edtStoneH0.UserSetText("200");
      d.edtTrackX.UserSetText("600");
      d.CheckBox2.UserClick();
      d.CheckBox3.UserClick();
      gLayerSet = (1u << 19) - 1;  // every layer, blast holes among them
      d.spdDraw.UserClick();
    } else {
      testing_support::SetUpDesign(c.design);
      RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(c.design));
    }
    EXPECT_NE(recorder, nullptr);
    return recorder ? recorder->Calls() : std::vector<CanvasCall>{};
  }

  testing_support::TempDir dir;
  testing_support::CountingDialogs boxes;
  platform::RecordingCanvas* recorder = nullptr;
};

TEST_P(ScreenLayers, ThePictureIsThatOfTheAndRasterOperation) {
  const LayerCase& c = GetParam();
  const std::vector<CanvasCall> calls = Draw(c);
  ASSERT_NE(gFormScrn, nullptr);
  const int w = gFormScrn->Image1.Picture().width(), h = gFormScrn->Image1.Picture().height();

  // What the drawing holds: several pen colours ANDed over each other,
  // texts, and for a section the blast holes' ellipses over its lines.
  std::set<uint32_t> colors;
  int texts = 0, ellipses = 0;
  for (const CanvasCall& call : calls) {
    if (call.mode != platform::PenMode::Mask) continue;
    if (call.kind == CanvasCall::LineTo || call.kind == CanvasCall::Arc)
      colors.insert(uint32_t(call.color.r) << 16 | call.color.g << 8 | call.color.b);
    texts += call.kind == CanvasCall::TextOut;
    ellipses += call.kind == CanvasCall::Ellipse;
  }
  EXPECT_FALSE(colors.empty());
  EXPECT_GT(texts, 0);
  if (c.sectionKind) {
    EXPECT_GT(ellipses, 0);
  }

  QImage reference(w, h, QImage::Format_RGB32);
  reference.fill(Qt::white);
  testing_support::PaintStraight(calls, reference, testing_support::Straight::Mixed);

  platform::Picture picture(w, h);
  platform::qt::QtCanvas canvas(picture);
  testing_support::Replay(calls, canvas);
  // Read while the canvas still holds its layers: the picture settles itself.
  long differ = 0, inked = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t want = reference.pixel(x, y) & 0xFFFFFF, got = picture.pixel(x, y) & 0xFFFFFF;
      inked += want != 0xFFFFFF;
      if (want != got && differ++ == 0) firstX = x, firstY = y;
    }
  EXPECT_EQ(differ, 0) << "first at " << firstX << "," << firstY;
  EXPECT_GT(inked, 2000);
}

std::vector<LayerCase> EveryKind() {
  using D = testing_support::StoredDesign;
  std::vector<LayerCase> cases = {
      {"road", D{"road", 3}},
      {"double road", D{"double road", 4, dpPlan, -1}},
      {"turnout line", D{"turnout line", 5}},
      {"turnout line 6", D{"turnout line 6", 6}},
      {"crossover", D{"crossover", 7}},
      {"curve", D{"curve", 8}},
      {"junction 9 with extension", D{"junction", 9, dpPlan, 1, true}},
      {"junction 10 opening right", D{"junction", 10, dpPlan, -1}},
      {"junction 11", D{"junction", 11}},
      {"junction 12", D{"junction", 12}},
      {"junction 13", D{"junction", 13}},
      {"junction 14", D{"junction", 14}},
      {"junction 15", D{"junction", 15}},
      {"junction 16", D{"junction", 16}},
      {"summary label", D{"label", 9, dpSummaryTable}},
      {"size table", D{"size table", 10, dpSizeTable}},
      {"inclined 17", D{"inclined", 17, dpInclinePlan}},
      {"inclined 18", D{"inclined", 18, dpInclinePlan}},
      {"inclined 19", D{"inclined", 19, dpInclinePlan}},
      {"inclined 20", D{"inclined", 20, dpInclinePlan}},
      {"gradient profile", D{"profile", 20, dpProfile}},
      {"elevation table", D{"elevation table", 20, dpElevationTable}},
  };
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int kind = skSMC_B; kind <= skTV_A; ++kind) n.push_back("section " + std::string(gSupKindCode[kind]));
    return n;
  }();
  for (int kind = skSMC_B; kind <= skTV_A; ++kind)
    cases.push_back({names[static_cast<std::size_t>(kind - skSMC_B)].c_str(), D{"section", 0}, kind});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Drawings, ScreenLayers, ::testing::ValuesIn(EveryKind()), testing_support::CaseName());

}  // namespace
