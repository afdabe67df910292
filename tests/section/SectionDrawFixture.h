#pragma once
// The fixture of the section drawing tests: the design dialog over the
// shipped support models (its controls give the layers their inputs, taken
// as the draw command takes them), a recording device as the current
// device, and the section drawn at 1:50 on a sheet of 1:50.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/VORNComm.h"
#include "platform/WorkDir.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"
#include "support/RecordingDevice.h"
#include "SectionFixture.h"

using testing_support::DrawOp;
using testing_support::RecordingDevice;

class SectionDrawTest : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_DATA_DIR);
    dlg = platform::CreateForm<TDlgSupport>();
    gDlgSupport = dlg.get();
    dev.Open();
    savedDevice_ = gCurrentDevice;
    gCurrentDevice = &dev;
    savedScale_ = {gScale, gMainScale};
    gScale = gMainScale = 1 / 50.0;
    gLayerSet = 0;
  }
  void TearDown() override {
    gCurrentDevice = savedDevice_;
    std::tie(gScale, gMainScale) = savedScale_;
    gDlgSupport = nullptr;
    dlg.reset();
    SectionTest::TearDown();
  }

  // The kind and, with Model >= 0, that model of its list, as the user
  // chooses them; then the object that draws it.
  std::unique_ptr<tGraphObj> Choose(int Kind, int Model = -1) {
    dlg->cboSupport.UserSelect(Kind - 1);
    EXPECT_EQ(gSecPara.SupKind, Kind);
    if (Model >= 0) dlg->cboMdl.UserSelect(Model);
    return std::unique_ptr<tGraphObj>(NewSectionObject(Kind));
  }
  // The object as a section about to draw: the dialog's controls taken into
  // the drawing's inputs, and the blast-hole rows whatever the layers.
  tVornSec_X& As(std::unique_ptr<tGraphObj>& Obj) {
    dlg->TakeDrawingInputs();
    dlg->TakeHoleRows();
    return dynamic_cast<tVornSec_X&>(*Obj);
  }
  // One ring or the whole blast-hole layout drawn, and what was drawn shown
  // in the count edits, as the draw command shows it.
  void DrawRing(std::unique_ptr<tGraphObj>& Obj, const TPerimeterRing& Ring) {
    const std::array<int, 4> drawn = As(Obj).DrawPerimeterRing(Ring);
    dlg->ShowHoleCounts(Ring.Ring, drawn);
  }
  void DrawLayout(std::unique_ptr<tGraphObj>& Obj) {
    ClearDrawnHoles();
    As(Obj).DrawBlastHoleLayout();
    dlg->ShowHoleCounts(gDrawnHoles);
  }

  // The points of the operations of one kind since op From.
  std::vector<tPoint> Points(DrawOp::Kind Kind, std::size_t From = 0) const {
    std::vector<tPoint> p;
    for (std::size_t i = From; i < dev.ops.size(); ++i)
      if (dev.ops[i].kind == Kind) p.push_back({dev.ops[i].args[0], dev.ops[i].args[1]});
    return p;
  }
  // The holes drawn, from their numbers' places (X + 30, Y - 30).
  struct Hole {
    std::string label;
    tPoint at;
  };
  std::vector<Hole> Holes() const {
    std::vector<Hole> h;
    for (const auto& t : dev.texts)
      if (t.w == 2.5 && t.h == 2.6) h.push_back({t.text, {t.x - 30, t.y + 30}});
    return h;
  }

  std::unique_ptr<TDlgSupport> dlg;
  RecordingDevice dev;

 private:
  tDevice* savedDevice_ = nullptr;
  std::pair<double, double> savedScale_;
};
