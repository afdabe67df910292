#pragma once
// The program body's start-up, without the window system: the design state's
// start values, both lists empty, the application title, and the twelve
// windows, each created once in the program's fixed order.  Afterwards the
// windows are only shown and hidden; the screen picture window comes and goes
// with the screen device.

// Start-up steps 1 to 3.  The main window and the start-up box are shown.
void StartProgram();

// The twelve windows into gFormMain ... gFrmTable, in order: TFormMain,
// TformAbout1, TFormAbout, TDlgFram, TDlgDataExch, TDlgSupport, TDlgStTunnel,
// TDlgXmjcd, TfrmARC, TfrmIntercept, TDlgPmJcd, TfrmTable.  Also connects the
// picture window's pick, collapse and show requests to the shell.
void CreateForms();

// Frees the windows again (and the device and drawing object), for a clean
// end and for tests that start the program more than once.
void FreeForms();
