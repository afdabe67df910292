#pragma once
// The program body's start-up: the design state's start values, both lists
// empty, the application title, and the twelve windows, each created once in
// the program's fixed order.  Afterwards the windows are only shown and
// hidden; the screen picture window comes and goes with the screen device.
//
// The Qt program hands ProgramForms() to its application object, which owns
// the windows; StartProgram does the same without the window system (tests).

#include <functional>
#include <memory>
#include <vector>

#include "platform/Forms.h"

// Start-up steps 1 and 2 and the title: InitSharedState, InitLists, "Quvane".
void InitProgram();

// The twelve windows in their order: TFormMain, TformAbout1, TFormAbout,
// TDlgFram, TDlgDataExch, TDlgSupport, TDlgStTunnel, TDlgXmjcd, TfrmARC,
// TfrmIntercept, TDlgPmJcd, TfrmTable.  Each factory creates its window and
// publishes it in its global (gFormMain ... gFrmTable) before the next one is
// made, so a later window's creation can reach the earlier ones.
using tFormFactory = std::function<std::unique_ptr<platform::TForm>()>;
std::vector<tFormFactory> ProgramForms();

// Installs the kernel's hooks (kernel/VornHooks.h): the picture window's
// pick, collapse and show requests, the frame dialog's fields and its showing,
// the main window's screen button, the cut-out dialog.  Run once, before the
// windows are created: each hook finds its window through the window's
// global when it is called, so a window's creation reaches the windows made
// before it (the section dialog fills the frame dialog's section fields).
void InstallHooks();

// InitProgram, the hooks, the twelve windows (kept here); the main window and
// the start-up box are shown.
void StartProgram();

// Frees what StartProgram made (and the device and drawing object) and clears
// the window globals, for tests that start the program more than once.
void FreeForms();
