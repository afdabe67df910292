// The shipped sample catalogues (data/*.mdl) load and compute without a
// message, and hold sections of realistic size.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Gbk.h"
#include "platform/Picture.h"
#include "section/SecGeom.h"
#include "section/SecModel.h"
#include "SectionFixture.h"

namespace {

// Opens the file in binary mode so that the bytes arrive as stored; a text-mode read could turn CR
// LF into LF on some platforms and spoil the line-end check below. A file that cannot be opened
// yields an empty string, which the caller asserts against.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

using ShippedModelsTest = SectionTest;

TEST_F(ShippedModelsTest, EveryModelLoadsAndComputes) {
  platform::SetWorkDir(QUVANE_DATA_DIR);
  // In kind order: kind 13 has no values of its own and computes on what the
  // kind-12 model before it left.
  for (int kind = skSMC_B; kind <= skTV_C; ++kind) {
    SCOPED_TRACE(gSupKindCode[static_cast<std::size_t>(kind)]);
    // Stops the test on failure, because the checks below dereference the result.
    auto chosen = ChooseSupKind(kind);
    ASSERT_TRUE(chosen);
    // The minimum also guarantees that the zero-based selection 2, the third name, lies inside the
    // list.
    std::size_t wanted = kind == skSMC_A || kind == skC3_A ? 6 : 3;
    ASSERT_GE(chosen->Names.size(), wanted);
    EXPECT_EQ(chosen->Selected, 2);
    for (const std::string& name : chosen->Names) {
      SCOPED_TRACE(name);
      ASSERT_FALSE(name.empty());
      EXPECT_LE(platform::GbkLength(name), 7u);
      ASSERT_TRUE(LoadModel(name));
      // Computes on the globals that LoadModel has just filled, so the two calls must stay in this
      // order. Both are assertions because the checks that follow read the results from gSecPara.
      ASSERT_TRUE(CalcuSec());
      const TSecPara& p = gSecPara;
      EXPECT_EQ(p.ModelName(), name);
      EXPECT_GE(p.B1, 2400);
      EXPECT_LE(p.B1, 5000);
      EXPECT_GE(p.H1, 2400);
      EXPECT_LE(p.H1, 4000);
      EXPECT_GT(p.NetS, 0);
      EXPECT_GE(p.GroS, p.NetS * (1 - 1e-12));  // equal for the bare kinds
      EXPECT_GT(gSecPerim, 0);
      if (IsSteelKind(kind)) {
        EXPECT_GE(p.UISec, 3);
        EXPECT_GT(p.L1, 0);
        EXPECT_GT(p.L2l, 0);
      }
      if (kind >= skC3_B && kind <= skARC_A) {
        // Arch rise a third or a quarter of the width.
        double ratio = p.H0 / p.B1;
        // The window is absolute. A width of 3600 passes with a rise of 1200 (0.3333) or 900
        // (0.25), while 1080 (0.30) fails both halves.
        EXPECT_TRUE(std::fabs(ratio - 1.0 / 3) < 0.01 || std::fabs(ratio - 0.25) < 0.01) << ratio;
      }
      if (IsBoltedKind(kind) || kind == skTV_C) {
        EXPECT_GT(p.UISec, 0);
      }
      // Covers four rings by four sides. A count of zero is accepted, a negative one is not.
      for (int r = 1; r <= 4; ++r)
        for (int s = sdTop; s <= sdBtm; ++s)
          EXPECT_GE(HoleRing(gHolePara, r).Holes[static_cast<std::size_t>(s)], 0);
    }
  }
}

TEST_F(ShippedModelsTest, FilesAreGbkWithCrLfAndSayTheyAreSamples) {
  for (int kind = skSMC_B; kind <= skTV_C; ++kind) {
    std::string code = gSupKindCode[static_cast<std::size_t>(kind)];
    SCOPED_TRACE(code);
    std::string bytes = FileBytes(std::string(QUVANE_DATA_DIR) + "/" + code + ".mdl");
    ASSERT_FALSE(bytes.empty());
    std::string text;
    // The text is declared outside the macro because the searches below still need the decoded
    // result.
    ASSERT_NO_THROW(text = platform::FromGbk(bytes));
    // Works on the raw bytes. The test of i comes first, so a file that starts with LF fails
    // without reading before the buffer.
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      }
    EXPECT_NE(text.find("示例"), std::string::npos);
    EXPECT_NE(text.find("替换"), std::string::npos);
    // The line ends on both sides require the marker to stand alone on a line that is not the
    // first.
    EXPECT_NE(text.find("\r\ndata:\r\n"), std::string::npos);
  }
}

// Every picture the dialog asks for is shipped and loads, at the size the
// dialog shows it.
TEST_F(ShippedModelsTest, EveryNamedSectionPictureIsShipped) {
  std::vector<std::string> names;
  for (int kind = skSMC_B; kind <= skTV_A; ++kind) {
    names.push_back(KindPictureFile(kind));
    // An empty name means that this kind has no bolt picture for that number, so it is left out of
    // the list.
    for (int bk = 0; bk <= 2; ++bk)
      if (std::string bolts = BoltPictureFile(kind, bk); !bolts.empty()) names.push_back(bolts);
  }
  names.push_back(BeamPictureFile(0));
  names.push_back(BeamPictureFile(5));
  for (int style = 1; style <= 4; ++style) names.push_back("Trans" + std::to_string(style) + ".bmp");
  EXPECT_EQ(KindPictureFile(skTV_C), "") << "kind 13 keeps the picture it has";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    platform::Picture pic;
    ASSERT_NO_THROW(pic.LoadFromFile(std::string(QUVANE_DATA_DIR) + "/" + name));
    EXPECT_EQ(pic.width(), 200);
    EXPECT_EQ(pic.height(), 150);
    // Each comparison adds 0 or 1. Of the 200 x 150 = 30000 pixels, more than 500 must differ from
    // white.
    int drawn = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) drawn += pic.pixel(x, y) != platform::Picture::kWhite;
    EXPECT_GT(drawn, 500) << "a sketch, not a blank";
  }
}
