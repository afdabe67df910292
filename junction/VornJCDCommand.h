#pragma once
// The end that every draw command of the junction and roadway dialogs shares.
//
// A draw command of the plane-junction, inclined-junction, straight-roadway
// and curved-roadway dialogs runs the same steps; only what it draws, where
// it places it and what it takes from its own edits differ.  A dialog
// describes its command in a tJcdDrawCommand and hands it to
// RunJcdDrawCommand, which runs, in this order:
//
//   1. nothing at all while no output device is connected; an edit of the
//      dialog that holds a refused value (kernel/EditRefusal.h) shows its
//      message and nothing more;
//   2. the sheet-frame check (tVornJcd00::FrameReady: a message and nothing
//      more before the first frame), then the command's own Check;
//   3. gDrawnPart := Part; gCurrentObject freed and replaced by Create();
//   4. TakeInputs: the command's own inputs into the design state (a table's
//      position edits, the label target, a profile scale);
//   5. BeforePush: what is drawn in the sheet's own frame (a label's leader);
//   6. the placement pushed (Placement(), computed now, after TakeInputs),
//      Body run inside it (Prepare and Draw by default), popped also when the
//      drawing stops on an error;
//   7. the dialog closed when the connected device is the screen or AutoCAD
//      (the user looks at the drawing), AutoCAD's Chinese texts run;
//   8. the store question by gDrawnPart (AskStoreDrawing);
//   9. the dialog shown again when ShowAgain is set.
//
// A drawing stopped by an error (the AutoCAD device's stop on a number that
// is not finite, the last guard behind the layouts' own checks) ends there:
// the Chinese texts it collected for AutoCAD are dropped, the error goes on
// to the event's message, nothing is asked or stored.
//
// A drawing whose layout refused (tVornJcd00::LayoutRefused: its one message
// shown, nothing drawn or sent) ends after step 6: the dialog stays open for
// the user to mend the input, nothing is asked and nothing stored, and the
// drawing object, gDrawnPart and the position the command took (gX0, gY0,
// gLabelTarget, gProfileScale) are those of before.
//
// Examples:
//
//   // A plan (the straight roadway's command):
//   tJcdDrawCommand plan;
//   plan.Create = [] { return NewStraightRoadway(gObjectKind); };
//   plan.ShowAgain = true;
//   RunJcdDrawCommand(*this, plan);
//
//   // A curve, never mirrored:
//   curve.Placement = [] { return PlanPlacement(false); };
//
//   // A size table at the corner typed on the page:
//   tJcdDrawCommand table;
//   table.Part = dpSizeTable;
//   table.Create = [] { return NewPlaneJunction(gPmJcdKind); };
//   table.TakeInputs = [this] { gX0 = EditFloat(Edit1); gY0 = EditFloat(Edit2); };
//   table.Placement = [] { return TablePlacement(); };
//   table.Body = [](tVornJcd00& J) { J.DrawSizeTable(); };
//
//   // A summary label at Edit5, Edit6 with its leader from Edit3, Edit4
//   // (SummaryLabelCommand: the leader and its own placement drawn by
//   // DrawSummaryLabel in the sheet's frame):
//   RunJcdDrawCommand(*this, SummaryLabelCommand([this] { return NewJunction(); },
//                                                Edit5, Edit6, Edit3, Edit4));
//
//   // A gradient profile at its own scale p:
//   profile.Part = dpProfile;
//   profile.Placement = [] { return TablePlacement(gProfileScale / gMainScale); };
//   profile.Body = [](tVornJcd00& J) { J.CalcLayout(); J.AfterCalc(); /* the profile */ };

#include <functional>

#include "junction/VornJCD.h"

namespace platform {
class TEdit;
class TForm;
class TSpinEdit;
}  // namespace platform

// One level of a draw command's placement: origin in the sheet's frame,
// angle in radians, the two scale factors.
struct tPlacement {
  double X0 = 0, Y0 = 0;
  double Angle = 0;
  double SX = 1, SY = 1;
};

// A plan's placement: the insertion point (gX0, gY0), the azimuth gAng0 and
// r = gScale / gMainScale, the y scale times gOpeningSide unless Mirrored is
// false (a curved roadway always turns to the left of its start direction).
tPlacement PlanPlacement(bool Mirrored = true);
// A table's or label's placement: (gX0, gY0), unturned, no side sign, at
// Ratio (by default r = gScale / gMainScale; an inclined junction's profile
// passes its own p = gProfileScale / gMainScale).
tPlacement TablePlacement(double Ratio);
tPlacement TablePlacement();

struct tJcdDrawCommand {
  // What is drawn: the store question and the record follow it.
  DrawnPart Part = dpPlan;
  // The object of the current kind, new; the command makes it the current
  // object.  Required.
  std::function<tVornJcd00*()> Create;
  // A refusal of the command's own, after the device and frame checks and
  // before anything changes: false stops the command (it has said why).
  std::function<bool()> Check;
  // The command's own inputs into the design state, once the object exists.
  std::function<void()> TakeInputs;
  // The placement pushed around Body.
  std::function<tPlacement()> Placement = [] { return PlanPlacement(); };
  // Drawn in the sheet's frame before the placement is pushed.
  std::function<void()> BeforePush;
  // The drawing inside the placement; Prepare, then Draw when empty.
  std::function<void(tVornJcd00&)> Body;
  // Show the dialog again after the store question (the roadway dialogs).
  bool ShowAgain = false;
};

// The summary label's command of a junction dialog: the label's position
// (PosX, PosY) into gX0, gY0 and the point it shows (TargetX, TargetY) into
// gLabelTarget, then the label as DrawSummaryLabel draws it.  A junction
// that cannot be laid out draws neither leader nor label.  The edits must
// outlive the command.
tJcdDrawCommand SummaryLabelCommand(std::function<tVornJcd00*()> Create, const platform::TEdit& PosX,
                                    const platform::TEdit& PosY, const platform::TEdit& TargetX,
                                    const platform::TEdit& TargetY);

// Runs a draw command of Dialog (the steps above).  Returns the object drawn,
// which is gCurrentObject; nullptr when nothing was drawn (no device, no
// frame, refused by Check or by the layout).
tVornJcd00* RunJcdDrawCommand(platform::TForm& Dialog, const tJcdDrawCommand& Command);

// A summary label as it stands on the sheet, drawn in the sheet's frame: the
// leader from the label target gLabelTarget to the label point (gX0, gY0)
// with the plain pen, then J's summary table at TablePlacement(); a label that lies left of its
// target on the device is turned with the frame and moved 34 mm of paper
// further left, off its leader.
void DrawSummaryLabel(tVornJcd00& J);

// Frees gCurrentObject and makes Object the current object.
tVornJcd00* MakeCurrentObject(tVornJcd00* Object);

// The scale of a dialog's two spins (S01 : S02) into gScaleNum, gScaleDen
// and, unless SetScale is false, gScale := S01 / S02.  A spin whose text is
// no whole number in its range shows "比例设置有错!重新输入" and keeps the
// scale as it was: false.
bool TakeScaleSpins(const platform::TSpinEdit& Num, const platform::TSpinEdit& Den,
                    bool SetScale = true);
