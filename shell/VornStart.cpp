#include "shell/VornStart.h"

#include <memory>

#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornGrph.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "shell/DataExch.h"
#include "shell/VORNmain.h"
#include "shell/VornAbou.h"
#include "shell/VornArc.h"
#include "shell/VornInte.h"
#include "shell/VornPickBack.h"
#include "shell/VornTabl.h"
#include "shell/VornTunl.h"
#include "shell/XmJcd.h"
#include "shell/suprtdlg.h"
#include "shell/vornAbu1.h"
#include "shell/vornfram.h"

namespace {
struct tWindows {
  std::unique_ptr<TFormMain> main;
  std::unique_ptr<TformAbout1> about1;
  std::unique_ptr<TFormAbout> about;
  std::unique_ptr<TDlgFram> fram;
  std::unique_ptr<TDlgDataExch> dataExch;
  std::unique_ptr<TDlgSupport> support;
  std::unique_ptr<TDlgStTunnel> stTunnel;
  std::unique_ptr<TDlgXmjcd> xmjcd;
  std::unique_ptr<TfrmARC> arc;
  std::unique_ptr<TfrmIntercept> intercept;
  std::unique_ptr<TDlgPmJcd> pmJcd;
  std::unique_ptr<TfrmTable> table;
};
tWindows& Windows() {
  static tWindows w;
  return w;
}

// Creates one window and publishes it in its global before the next one is
// made, so a later window's creation can already reach the earlier ones.
template <class T>
void Make(std::unique_ptr<T>& Owner, T*& Global) {
  Owner = platform::CreateForm<T>();
  Global = Owner.get();
}
}  // namespace

void CreateForms() {
  tWindows& w = Windows();
  Make(w.main, gFormMain);
  platform::Application().setMainForm(gFormMain);
  Make(w.about1, gFormAbout1);
  Make(w.about, gFormAbout);
  Make(w.fram, gDlgFram);
  Make(w.dataExch, gDlgDataExch);
  Make(w.support, gDlgSupport);
  Make(w.stTunnel, gDlgStTunnel);
  Make(w.xmjcd, gDlgXmjcd);
  Make(w.arc, gFrmARC);
  Make(w.intercept, gFrmIntercept);
  Make(w.pmJcd, gDlgPmJcd);
  Make(w.table, gFrmTable);

  gScreenHooks.PickPoint = ScreenPickPoint;
  gScreenHooks.CollapseMain = [] { gFormMain->DecWin(); };
  gScreenHooks.ShowMain = [] { gFormMain->Show(); };
}

void StartProgram() {
  InitSharedState();
  InitLists();
  platform::Application().setTitle("Quvane");
  platform::Application().resetTerminated();
  CreateForms();
  gFormMain->Show();
  gFormAbout->Show();
}

void FreeForms() {
  gScreenHooks = {};
  delete gCurrentObject;
  gCurrentObject = nullptr;
  delete gCurrentDevice;
  gCurrentDevice = nullptr;
  gFramedDevice = nullptr;
  FreeScreenForm();
  tWindows& w = Windows();
  // In the reverse order of creation.
  w.table.reset();
  w.pmJcd.reset();
  w.intercept.reset();
  w.arc.reset();
  w.xmjcd.reset();
  w.stTunnel.reset();
  w.support.reset();
  w.dataExch.reset();
  w.fram.reset();
  w.about.reset();
  w.about1.reset();
  w.main.reset();
  gFormMain = nullptr;
  gFormAbout1 = nullptr;
  gFormAbout = nullptr;
  gDlgFram = nullptr;
  gDlgDataExch = nullptr;
  gDlgSupport = nullptr;
  gDlgStTunnel = nullptr;
  gDlgXmjcd = nullptr;
  gFrmARC = nullptr;
  gFrmIntercept = nullptr;
  gDlgPmJcd = nullptr;
  gFrmTable = nullptr;
}
