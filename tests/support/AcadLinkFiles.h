#pragma once
// The AutoCAD link settings of a working folder, for the tests that drive the
// AutoCAD device over the recording conversation.

#include "support/TempDir.h"

namespace testing_support {

// VORN.ini (the conversation's service and topic, the program, the text font)
// and gcbh.txt (AutoCAD quits when the device finishes).
inline void WriteAcadLinkFiles(TempDir& dir) {
  dir.write("VORN.ini", "AutoCAD link\r\nAutoCAD.R14.DDE\r\nSystem\r\nacad.exe\r\nhztxt.shx\r\n");
  dir.write("gcbh.txt", "x\r\nhddm\r\n");
}

}  // namespace testing_support
