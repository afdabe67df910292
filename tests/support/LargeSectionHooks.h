#pragma once
// The hooks by which the junction layouts write the dialogs' pages 大断面,
// installed as the program installs them (shell/VornStart), for the tests of
// the junction dialogs without the shell.  ResetRunState (or ResetHooks)
// takes them out again.

#include "junction/LargeSection.h"
#include "kernel/VornHooks.h"

namespace testing_support {

// The plane and inclined layouts' widths and arch heights onto the page of
// the active window.
inline void InstallActivePageHooks() {
  gHooks.ShowActiveLargeSectionWidths = TLargeSectionPage::ShowActiveWidths;
  gHooks.ShowActiveArchHeights = TLargeSectionPage::ShowActiveArchHeights;
}

// And an inclined layout's onto the page of the inclined dialog that Global
// points to (gDlgXmjcd), active or not.
template <class InclinedDialog>
void InstallLargeSectionHooks(InclinedDialog*& Global) {
  InstallActivePageHooks();
  gHooks.ShowInclinedLargeSections = [&Global] {
    if (Global) Global->LargeSection.ShowLaidOutSections();
  };
}

}  // namespace testing_support
