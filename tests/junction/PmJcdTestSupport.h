#pragma once
// Test support for the plane-junction dialog: the dialog made as the program
// makes it (its creation step run) over the fixture's reference files, with
// a record of standard half-widths for every layout and both cars, and
// shown, so that it is the active window.

#include <memory>
#include <string>

#include "JcdTestSupport.h"
#include "junction/pmJCD.h"

class PmJcdDialogTest : public JunctionTest {
 protected:
  void SetUp() override {
    JunctionTest::SetUp();
    // The example half-widths for class 1 of every type with car 1, those
    // of car 3 a little wider; the symmetric forks keep D3 = D2.  Type 1
    // also has its classes 2 to 6 with car 3.
    std::string jcd;
    for (int type = 1; type <= 8; ++type) {
      const bool symmetric = type >= 5 && type <= 7;
      jcd += std::to_string(type) + "-1-1 1300 1500 1300 1500 1200 " + (symmetric ? "1500" : "1400") + "\r\n";
      jcd += std::to_string(type) + "-3-1 1600 1800 1600 1800 1500 " + (symmetric ? "1800" : "1700") + "\r\n";
    }
    for (int cls = 2; cls <= 6; ++cls) jcd += "1-3-" + std::to_string(cls) + " 1700 1900 1700 1900 1600 1800\r\n";
    dir.write("jcd.dat", jcd);
    // The three-ton car's turnouts too.
    dir.write("dc.dat", "DK618-4-12 3400 3600\r\nDC618-3-12 2800 3000\r\nDK624-5-15 4200 4500\r\n"
                        "DC624-3-12 3000 3200\r\n");
    gScaleNum = 1;
    gScaleDen = 100;
    testing_support::InstallActivePageHooks();
    dlg = platform::CreateForm<TDlgPmJcd>();
    gDlgPmJcd = dlg.get();
    dlg->Show();
  }
  void TearDown() override {
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gDlgPmJcd = nullptr;
    dlg.reset();
    JunctionTest::TearDown();
  }

  // The layout of the kind chosen as the user chooses it, opening to the
  // side, with R 20000 and the branch angle the dialog computes for it.
  void Choose(int kind, int side = 1) {
    dlg->rdoPmJcd.UserSelect(kind - okVornPmJcd1);
    if (side < 0 && dlg->spdright.Enabled()) dlg->spdright.UserClick();
    if (side > 0 && dlg->spdleft.Enabled()) dlg->spdleft.UserClick();
    dlg->edtVR.UserSetText("20000");
    CalcBranchAngle(dlg->edtbate);
  }

  std::unique_ptr<TDlgPmJcd> dlg;
};
