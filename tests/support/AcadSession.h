#pragma once
// AutoCAD as the program finds it at its start, for the tests that drive the
// AutoCAD device over the recording conversation: never set up, no layers
// made, no command counted, no batch of Chinese texts open.  The link
// settings are those a working folder gets from WriteAcadLinkFiles.

#include "kernel/VornAcad.h"
#include "support/TempDir.h"

namespace testing_support {

// VORN.ini (the conversation's service and topic, the program, the text font)
// and gcbh.txt (AutoCAD quits when the device finishes).
inline void WriteAcadLinkFiles(TempDir& dir) {
  dir.write("VORN.ini", "AutoCAD link\r\nAutoCAD.R14.DDE\r\nSystem\r\nacad.exe\r\nhztxt.shx\r\n");
  dir.write("gcbh.txt", "x\r\nhddm\r\n");
}

inline void ResetAcadSession() {
  gAcadSessionOpen = false;
  gAcadLayersMade = false;
  gAcadCommandCount = 0;
  gAcadArcRun = false;
  gWhzOpen = false;
  gWhzFile.reset();
}

}  // namespace testing_support
