#include "shell/VornAbou.h"

#include "kernel/VORNComm.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "shell/VORNmain.h"
#include "shell/vornAbu1.h"

using platform::Handler;

TFormAbout::TFormAbout() : TForm("FormAbout") {
  setCaption("Quvane");
  setPosition(platform::TPosition::poScreenCenter);
  setClientWidth(638);
  setClientHeight(446);
  setKeyPreview(true);
  lblProduct.setFontSize(36);
  lblPurpose.setFontSize(14);
  lblMore.setFontColor(platform::clBlue);
  OnCreate = Handler(this, &TFormAbout::FormCreate);
  OnKeyPress = Handler(this, &TFormAbout::FormKeyPress);
  lblMore.OnClick = Handler(this, &TFormAbout::lblMoreClick);
}

void TFormAbout::FormCreate() {
  // The main window read the file just before and has told the user of any
  // problem with it; here the resolution is only taken again when it reads.
  try {
    gPrinterDpi = ReadPrinterDpi();
  } catch (const platform::FileError&) {
  }
}

void TFormAbout::FormKeyPress(platform::TObject*, char32_t& Key) {
  const bool escape = Key == platform::kKeyEscape;
  Key = 0;
  Close();
  if (escape) gFormMain->Close();
}

void TFormAbout::lblMoreClick() { gFormAbout1->Show(); }
