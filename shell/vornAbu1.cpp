/*
 * Sets up a centred, stay-on-top box whose form and three labels share one click handler, so
 * clicking text works like clicking the background.
 */
#include "shell/vornAbu1.h"

#include "kernel/VORNComm.h"
#include "shell/VORNmain.h"

using platform::Handler;

TformAbout1::TformAbout1() : TForm("formAbout1") {
  setCaption("关于《Quvane》");
  setPosition(platform::TPosition::poScreenCenter);
  setStayOnTop(true);
  setHint("单击,继续");
  lblProduct.setFontSize(24);
  OnClick = Handler(this, &TformAbout1::FormClick);
  for (platform::TLabel* l : {&lblProduct, &lblPurpose, &lblClick}) {
    l->setHint("单击,继续");
    l->OnClick = Handler(this, &TformAbout1::FormClick);
  }
}

void TformAbout1::FormClick() {
  Close();
  // gFormMain must exist by the first click; the constructor doesn't use it.
  gFormMain->IncWin();
}
