// The program through the Qt binding, headless: start it, connect the screen,
// draw the frame with the standard title block, and look at the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "ProgramOnQt.h"
#include "kernel/VORNScrn.h"
#include "shell/vornfram.h"

namespace {

bool Drawn(const platform::Picture& p, int x, int y) { return p.pixel(x, y) != platform::Picture::kWhite; }

TEST(EndToEnd, ScreenFrameAndStandardTitleBlockArePainted) {
  {
    testing_support::ProgramOnQt program;
    platform::qt::QtApplication& app = program.app;
    ASSERT_NE(gFormMain, nullptr);
    EXPECT_NE(app.Host().window(*gFormMain), nullptr);

    gFormMain->spdInit.UserClick();  // the screen is selected at start-up
    ASSERT_NE(gFormScrn, nullptr);
    EXPECT_NE(app.Host().window(*gDlgFram), nullptr) << "the frame dialog is shown";
    gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet1);
    gDlgFram->OKBtn.UserClick();
    EXPECT_EQ(gFormMain->Caption(), "Quvane--图框画过");

    const platform::Picture& pic = gFormScrn->Image1.Picture();
    auto* screen = dynamic_cast<tscreen*>(gCurrentDevice);
    ASSERT_NE(screen, nullptr);
    const double s = screen->SheetScale();
    const double ox = gDevFrameOrigin.x, oy = gDevFrameOrigin.y;  // inner frame's lower left
    auto px = [&](double mm) { return static_cast<int>(std::lround(ox + mm * s)); };
    auto py = [&](double mm) { return static_cast<int>(std::lround(oy - mm * s)); };
    // The inner frame's four sides, 385 x 277 mm, 0.8 mm pens.
    EXPECT_TRUE(Drawn(pic, px(0), py(100)));
    EXPECT_TRUE(Drawn(pic, px(385), py(100)));
    EXPECT_TRUE(Drawn(pic, px(100), py(0)));
    EXPECT_TRUE(Drawn(pic, px(100), py(277)));
    // The title block's top border (y 50) and its rule at x = 220 + 20.
    EXPECT_TRUE(Drawn(pic, px(385 - 100), py(50)));
    EXPECT_TRUE(Drawn(pic, px(385 - 165 + 20), py(45)));
    // Inside the frame, away from every line: paper white.
    EXPECT_FALSE(Drawn(pic, px(100), py(150)));
    EXPECT_FALSE(Drawn(pic, px(385 - 165 + 30), py(47)));
    // The block's texts are there: the cell of "设  计" holds dark pixels.
    int dark = 0;
    for (int x = px(385 - 165 + 4); x <= px(385 - 165 + 16); ++x)
      for (int y = py(46); y <= py(42); ++y) dark += Drawn(pic, x, y);
    EXPECT_GT(dark, 10);
  }
}

}  // namespace
