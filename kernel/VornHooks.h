#pragma once
// The named calls by which the kernel and the design subsystems reach what
// lives above them: the main window, the frame dialog and the cut-out dialog
// of the shell.  Code below the shell never includes a higher unit; it calls
// one of these instead.  The drawings reach the junction dialogs' page 大断面
// the same way, so that no drawing includes a dialog.
//
// Every hook has a default that does nothing harmful (reads empty, does
// nothing), so each library works and is tested alone.  The program installs
// the real ones in one place at start-up (shell/VornStart); a test installs
// its own and puts the defaults back with ResetHooks().

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "kernel/VORNComm.h"
#include "kernel/VornList.h"

namespace platform {
class TControl;
}  // namespace platform

// A drawing class of one of the design subsystems: it makes the object of its
// kind and names what the kind's drawing record keeps of the design state.
struct tDrawingClass {
  std::function<tGraphObj*()> Create;
  const tRecordFields* Fields = nullptr;
};

struct tVornHooks {
  // --- the screen picture window (kernel/VORNScrn, kernel/VornPick)
  // A mouse press on the picture at picture pixel (X, Y): the point pick.
  std::function<void(int X, int Y)> ScreenPick = [](int, int) {};
  // The picture window or a pick takes the screen: collapse the main window.
  std::function<void()> CollapseMain = [] {};
  // A double click on the picture: show the main window again.
  std::function<void()> ShowMain = [] {};
  // A design dialog hands back to the main window: expand it again.
  std::function<void()> ExpandMain = [] {};

  // --- the frame dialog
  // The text of one of its fields, by control name: an edit's text, a memo's
  // lines joined by CR LF, a label's caption.  The title blocks and the
  // section table read it.
  std::function<std::string(std::string_view Name)> FrameFieldText =
      [](std::string_view) { return std::string(); };
  // Shows the frame dialog (the design dialogs' 图框 buttons).
  std::function<void()> ShowFrameDialog = [] {};
  // One of its controls by name, for the section design dialog, which fills
  // the section fields of the page 巷道断面标题栏 and loads the section
  // picture imgSec_X there; nullptr without the dialog or for a name it has
  // not.
  std::function<platform::TControl*(std::string_view Name)> FrameControl =
      [](std::string_view) -> platform::TControl* { return nullptr; };

  // --- the main window
  // Puts its screen device button down and runs it, so that the screen is the
  // selected device again (after a section went to the printer).
  std::function<void()> SelectScreen = [] {};

  // --- the cut-out dialog, as the AutoCAD device's cut-out reaches it
  // The name the user gave the new drawing.
  std::function<std::string()> CutOutName = [] { return std::string(); };
  // Closes the dialog before the cut-out is made.
  std::function<void()> CloseCutOut = [] {};

  // --- the page 大断面 of the junction dialogs (junction/LargeSection), as
  // the junction layouts write into it
  // The large sections' widths and the three roadways' bottom widths, from
  // the design state, on the page of the junction dialog that is the active
  // window (tVornJcd00::GetWidths); nothing when no such dialog is active.
  std::function<void()> ShowActiveLargeSectionWidths = [] {};
  // The full heights of a semicircular arch on the same page
  // (tVornJcd00::GetArchHeights).
  std::function<void()> ShowActiveArchHeights = [] {};
  // An inclined junction laid out: the large sections' widths and the arch
  // heights on the inclined dialog's page, active or not.
  std::function<void()> ShowInclinedLargeSections = [] {};

  // --- the drawing classes, by object kind, as each subsystem provides them
  // (the frame dialog's redraw re-creates stored drawings with them); a kind
  // without a class has an empty entry.
  std::array<tDrawingClass, kObjectKindCount> DrawingClasses{};
};

extern tVornHooks gHooks;

// Every hook back to its default.
void ResetHooks();

// A new object of the drawing class of Kind; nullptr when the kind has none.
tGraphObj* NewDrawingObject(tObjectKind Kind);
// The record fields of Kind's drawing class; nullptr when it has none.
const tRecordFields* RecordFieldsOf(tObjectKind Kind);
