#include "shell/VornStart.h"

#include "junction/LargeSection.h"
#include "junction/VornJCD.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornGrph.h"
#include "kernel/VornHooks.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "section/DataExch.h"
#include "shell/VORNmain.h"
#include "shell/VornAbou.h"
#include "junction/VornArcDialog.h"
#include "shell/VornInte.h"
#include "shell/VornPickBack.h"
#include "shell/VornTabl.h"
#include "junction/VornTunl.h"
#include "incline/VornXm.h"
#include "incline/XmJcd.h"
#include "section/suprtdlg.h"
#include "shell/vornAbu1.h"
#include "shell/vornfram.h"

namespace {
// Nothing is created until the returned factory is called. The lambda's reference is bound to the
// global variable itself, not to the parameter, so it stays valid after Make returns. The global
// only observes the window; the unique_ptr handed to the caller owns it.
template <class T>
tFormFactory Make(T*& Global) {
  return [&Global]() -> std::unique_ptr<platform::TForm> {
    auto form = platform::CreateForm<T>();
    Global = form.get();
    return form;
  };
}

// Keeps the windows alive after StartProgram returns. A second StartProgram without FreeForms
// between would append to the windows already held.
std::vector<std::unique_ptr<platform::TForm>>& OwnForms() {
  static std::vector<std::unique_ptr<platform::TForm>> forms;
  return forms;
}
}  // namespace

void InitProgram() {
  InitSharedState();
  InitLists();
  platform::Application().setTitle("Quvane");
}

std::vector<tFormFactory> ProgramForms() {
  return {Make(gFormMain),    Make(gFormAbout1),  Make(gFormAbout),    Make(gDlgFram),
          Make(gDlgDataExch), Make(gDlgSupport),  Make(gDlgStTunnel),  Make(gDlgXmjcd),
          Make(gFrmARC),      Make(gFrmIntercept), Make(gDlgPmJcd),    Make(gFrmTable)};
}

void InstallHooks() {
  gHooks.ScreenPick = ScreenPickPoint;
  gHooks.CollapseMain = [] {
    if (gFormMain) gFormMain->DecWin();
  };
  gHooks.ShowMain = [] {
    if (gFormMain) gFormMain->Show();
  };
  gHooks.ExpandMain = [] {
    if (gFormMain) gFormMain->IncWin();
  };
  gHooks.FrameFieldText = [](std::string_view Name) {
    return gDlgFram ? gDlgFram->FieldText(Name) : std::string();
  };
  gHooks.ShowFrameDialog = [] {
    if (gDlgFram) gDlgFram->Show();
  };
  gHooks.FrameControl = [](std::string_view Name) -> platform::TControl* {
    return gDlgFram ? gDlgFram->FindControl(std::string(Name)) : nullptr;
  };
  gHooks.CutOutName = [] { return gFrmIntercept ? gFrmIntercept->edtInterCeptName.Text() : std::string(); };
  gHooks.CloseCutOut = [] {
    if (gFrmIntercept) gFrmIntercept->Close();
  };
  gHooks.SelectScreen = [] {
    if (!gFormMain) return;
    gFormMain->spdScrn.setDown(true);
    gFormMain->spdScrnClick();
  };

  // The junction layouts' large sections onto the dialogs' pages 大断面.
  gHooks.ShowActiveLargeSectionWidths = TLargeSectionPage::ShowActiveWidths;
  gHooks.ShowActiveArchHeights = TLargeSectionPage::ShowActiveArchHeights;
  gHooks.ShowInclinedLargeSections = [] {
    if (gDlgXmjcd) gDlgXmjcd->LargeSection.ShowLaidOutSections();
  };

  for (int k = okVornStTunnel1; k <= okVornStDX; ++k)
    gHooks.DrawingClasses[k] = {[k]() -> tGraphObj* { return NewStraightRoadway(k); },
                                &StraightRoadwayRecordFields(k)};
  gHooks.DrawingClasses[okVornArcTunnel] = {[]() -> tGraphObj* { return new tArcTunnel; },
                                            &CurvedRoadwayRecordFields()};
  for (int k = okVornPmJcd1; k <= okVornPmJcd8; ++k)
    gHooks.DrawingClasses[k] = {[k]() -> tGraphObj* { return NewPlaneJunction(k); },
                                &PlaneJunctionRecordFields()};
  for (int k = okVornXmJcd1; k <= okVornXmJcd4; ++k)
    gHooks.DrawingClasses[k] = {[k]() -> tGraphObj* { return NewInclinedJunction(k); },
                                &InclinedJunctionRecordFields()};
}

void StartProgram() {
  InitProgram();
  platform::Application().resetTerminated();
  InstallHooks();
  for (const tFormFactory& make : ProgramForms()) OwnForms().push_back(make());
  platform::Application().setMainForm(gFormMain);
  gFormMain->Show();
  gFormAbout->Show();
}

// The hooks are reset first because they only test the window globals for null, and those are
// cleared after the windows are destroyed; a hook called in between could reach a window already
// gone.
void FreeForms() {
  ResetHooks();
  delete gCurrentObject;
  gCurrentObject = nullptr;
  delete gCurrentDevice;
  gCurrentDevice = nullptr;
  // Only cleared, as the device is deleted through gCurrentDevice above.
  gFramedDevice = nullptr;
  FreeScreenForm();
  auto& forms = OwnForms();
  while (!forms.empty()) forms.pop_back();  // the last created first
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
