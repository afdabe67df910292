// Every section kind drawn by the program as a user draws it, with every
// layer and its facilities, on each device: the screen (painted with QPainter
// into the picture window), the printer (a vector PDF) and AutoCAD (the
// recording conversation).  The program starts without windows; the frame
// of a section sheet is drawn, the kind is chosen with its default model,
// and 绘图 draws it.
//
// With QUVANE_FIGURE_DIR set the pictures and PDFs are kept there to be
// looked at (section-kindN.png, section-kindN.pdf).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "shell/vornfram.h"
#include "support/CaseNames.h"
#include "support/Capture.h"
#include "support/CountingDialogs.h"
#include "support/DialogSteps.h"
#include "support/FileSizeLimit.h"
#include "support/QtApp.h"
#include "support/RecordingDdeClient.h"
#include "ShippedData.h"
#include "support/TempDir.h"

namespace {

struct SheetCase {
  int kind;
  tDeviceKind device;
  friend void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << gSupKindCode[static_cast<std::size_t>(c.kind)] << "_" << gDeviceNames[c.device];
  }
};

// The boxes a drawing may bring up: AutoCAD's link and its pause every 500
// commands, the end of its job, and the PDF that stands in for a printer.
bool ExpectedBox(const std::string& text) {
  return text == "向AutoCAD发送图件？" || text == "正在向AutoCAD 传送图件！\r稍候片刻请(OK)继续!" || text == "ch=N" ||
         text.rfind("没有设置打印机，图纸已输出到PDF文件：", 0) == 0;
}

class SectionSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApp();
    testing_support::UseShippedData(dir);
    ResetRunState();
    platform::qt::InstallCanvasFactory();
    previousPrinter_ = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
    StartProgram();
  }
  void TearDown() override {
    FreeForms();
    platform::InstallPrinter(std::move(previousPrinter_));
    platform::SetCanvasFactory(nullptr);
    platform::SetWorkDir("");
    ResetRunState();
  }

  // The device connected, the frame of a section sheet drawn, the kind and
  // its default model chosen, every layer on with the facilities placed, and
  // 绘图 clicked.  Returns the depth of the device's stack before the draw.
  int DrawKind(const SheetCase& c) {
    platform::TSpeedButton& button = c.device == dkScrn   ? gFormMain->spdScrn
                                     : c.device == dkPrnt ? gFormMain->spdPrnt
                                                          : gFormMain->spdACAD;
    button.UserClick();
    gFormMain->spdInit.UserClick();
    gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet2);
    gDlgFram->OKBtn.UserClick();
    TDlgSupport& d = *gDlgSupport;
    EXPECT_TRUE(d.Visible()) << "the section sheet goes on with the section";
    testing_support::PlaceSection(d, c.kind);
    d.CheckBox2.UserClick();         // the side view
    d.CheckBox3.UserClick();         // the plan view
    gLayerSet = (1u << 19) - 1;
    const int depth = gCurrentDevice->Depth();
    d.spdDraw.UserClick();
    return depth;
  }

  // The device point of a point of the section.
  tPoint OnDevice(double X, double Y) {
    const double r = gScale / gMainScale;
    gCurrentDevice->Push(gX0, gY0, gAng0, r, r);
    const tPoint p = gCurrentDevice->ToDevice(X, Y);
    gCurrentDevice->Pop();
    return p;
  }

  static std::string Name() { return std::string("section-kind") + std::to_string(GetParam().kind); }

  testing_support::TempDir dir;
  testing_support::CountingDialogs boxes;

 private:
  std::unique_ptr<platform::Printer> previousPrinter_;
};

TEST_P(SectionSheet, EveryLayerIsDrawnWithoutAMessageAndTheStackIsBalanced) {
  const SheetCase& c = GetParam();
  testing_support::RecordingDdeClient link;
  const int depth = DrawKind(c);
  ASSERT_NE(gCurrentDevice, nullptr);
  EXPECT_EQ(gCurrentDevice->Depth(), depth);
  for (const std::string& text : boxes.texts) EXPECT_TRUE(ExpectedBox(text)) << text;
  const char* figures = std::getenv("QUVANE_FIGURE_DIR");

  if (c.device == dkScrn) {
    // The outline's floor corners and the crown are inked.
    const platform::Picture& pic = gFormScrn->Image1.Picture();
    const auto inked = [&pic](tPoint p) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (pic.pixel(int(p.x) + dx, int(p.y) + dy) != platform::Picture::kWhite) return true;
      return false;
    };
    const TSecPara& s = gSecPara;
    EXPECT_TRUE(inked(OnDevice(s.GroPt[1].x, s.GroPt[1].y)));
    EXPECT_TRUE(inked(OnDevice(s.GroPt[4].x, s.GroPt[4].y)));
    EXPECT_TRUE(inked(OnDevice((s.GroPt[2].x + s.GroPt[3].x) / 2, s.SupKind >= skTS_I ? (s.GroPt[2].y + s.GroPt[3].y) / 2
                                                                                          : s.H1 + s.GroZ)));
    if (figures)
      QImage(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(), pic.width() * 4,
             QImage::Format_RGB32)
          .save(QString::fromStdString(std::string(figures) + "/" + Name() + ".png"));
  } else if (c.device == dkPrnt) {
    const std::string pdf = dir.file("print-001.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = testing_support::Capture("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(info.find("pts (A3)"), std::string::npos) << info;
    // Pure vector drawing: no picture on the page.
    const std::string images = testing_support::Capture("pdfimages -list '" + pdf + "' 2>&1");
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    const std::string text = testing_support::Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("轨中"), std::string::npos);
    if (figures)
      std::filesystem::copy_file(pdf, std::string(figures) + "/" + Name() + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
  } else {
    // The Chinese label reaches AutoCAD through the AutoLISP file; no number
    // that is not finite goes out.
    EXPECT_TRUE(std::any_of(link.loads.begin(), link.loads.end(),
                            [](const auto& l) { return l.source.find("轨中") != std::string::npos; }));
    for (const std::string& e : link.executes) {
      EXPECT_EQ(e.find("nan"), std::string::npos) << e;
      EXPECT_EQ(e.find("inf"), std::string::npos) << e;
    }
  }
}

std::vector<SheetCase> AllKindsOnAllDevices() {
  std::vector<SheetCase> cases;
  for (tDeviceKind device : {dkScrn, dkPrnt, dkAcad})
    for (int kind = skSMC_B; kind <= skTV_A; ++kind) cases.push_back({kind, device});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SectionSheet, ::testing::ValuesIn(AllKindsOnAllDevices()),
                         testing_support::CaseName());

// The folder's files and their bytes.
std::map<std::string, std::string> FilesIn(const testing_support::TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    files[e.path().filename().string()] = dir.read(e.path().filename().string());
  return files;
}

using SectionPrint = SectionSheet;

// The designed section printed from the main window, without a printer, on a
// disk that takes no more than a part of the page: the one box is the file
// error naming the PDF it could not write, and the folder keeps only what it
// had, the older print byte for byte.
TEST_F(SectionPrint, OnAFullDiskIsOneFileErrorAndNoFile) {
  DrawKind({skSMC_B, dkScrn});
  ASSERT_TRUE(gDlgSupport->spdDraw.Enabled());
  dir.write("print-001.pdf", "an older print");
  const auto before = FilesIn(dir);
  const std::size_t shown = boxes.texts.size();
  {
    testing_support::FileSizeLimit full(2900);
    gFormMain->spdPrntSec.UserClick();
  }
  EXPECT_EQ(std::vector<std::string>(boxes.texts.begin() + static_cast<std::ptrdiff_t>(shown), boxes.texts.end()),
            std::vector<std::string>{
                platform::FileError(platform::FileErrorKind::WriteFailed, dir.file("print-002.pdf")).userMessage()});
  EXPECT_EQ(FilesIn(dir), before);
}

}  // namespace
