#pragma once
// Test support for the inclined-junction dialog: the dialog made as the
// program makes it (its creation step run, its help text read) over a fresh
// run with turnout DK624-4-12 (a 3462, b 3588, alpha 2 atan(1/8) = 14.250
// degrees) in the turnout table, shown, so that it is the active window, on
// a recording device with an A3 sheet frame at 1:100 (a derived fixture may
// set sheetScale in its constructor).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "incline/XmJcd.h"
#include "kernel/VORNComm.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "support/CaseNames.h"
#include "support/LargeSectionHooks.h"
#include "support/RecordingDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/SheetAtScale.h"
#include "support/TempDir.h"

using testing_support::DrawOp;

// A help text of two paragraphs: "说明" and "顺序" in GBK.
inline constexpr const char* kHelpRtf = "{\\rtf1\\ansi\\ansicpg936 \\'cb\\'b5\\'c3\\'f7\\par \\'cb\\'b3\\'d0\\'f2\\par}";

class XmJcdDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("dc.dat", "DK624-4-12 3462 3588\r\n");
    dir.write("direct.rtf", kHelpRtf);
    platform::SetWorkDir(dir.path());
    ResetRunState();
    testing_support::UseA3Sheet(sheetScale);
    gCurrentDevice = &dev;
    dev.Open();
    testing_support::PushFrame(dev);
    gScaleNum = 1;
    gScaleDen = static_cast<int>(std::lround(1 / sheetScale));
    // Flags another dialog may have left: the creation clears them.
    gWidthsTaken = gHeightsTaken = true;
    testing_support::InstallLargeSectionHooks(gDlgXmjcd);
    dlg = platform::CreateForm<TDlgXmjcd>();
    gDlgXmjcd = dlg.get();
    dlg->Show();
    dev.ops.clear();
  }
  void TearDown() override {
    delete gCurrentObject;
    gCurrentObject = nullptr;
    gDlgXmjcd = nullptr;
    dlg.reset();
    ResetRunState();
    platform::SetWorkDir("");
  }

  // The layout of the kind chosen as the user chooses it.
  void Choose(int kind) { dlg->rdoXmJcd.UserSelect(kind - okVornXmJcd1); }

  static int PointCount() {
    int n = 0;
    for (const ConnPoint* p = gPointList; p; p = p->Next) ++n;
    return n;
  }
  static int RecordCount() {
    int n = 0;
    for (const DrawingRecord* r = gRecordList; r; r = r->Next) ++n;
    return n;
  }

  double sheetScale = 0.01;
  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingDevice dev;
  std::unique_ptr<TDlgXmjcd> dlg;
};
