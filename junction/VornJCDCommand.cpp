// The shared end of the junction and roadway draw commands, and the scale
// spins of their dialogs.

#include "junction/VornJCDCommand.h"

#include <memory>
#include <tuple>
#include <utility>

#include "kernel/EditRefusal.h"
#include "kernel/VornAcad.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

tPlacement PlanPlacement(bool Mirrored) {
  const double r = DrawingToMainRatio();
  return {gX0, gY0, gAng0, r, Mirrored ? gOpeningSide * r : r};
}

tPlacement TablePlacement(double Ratio) { return {gX0, gY0, 0, Ratio, Ratio}; }
tPlacement TablePlacement() { return TablePlacement(DrawingToMainRatio()); }

namespace {
// A summary label left of its target is drawn this far of paper to the left
// of its position, so that it ends there, mm.
constexpr double kSummaryLabelWidth = 34;
}  // namespace

void DrawSummaryLabel(tVornJcd00& J) {
  // Whatever was drawn last (the layout just laid out, a drawing redrawn
  // before) may have left a layer's colour.
  tGraphObj::SetPenWidth(0);
  tGraphObj::SetColor(7);
  tGraphObj::Line(gLabelTarget.x, gLabelTarget.y, gX0, gY0);
  const bool leftOfTarget =
      tGraphObj::ToDevice(gX0, gY0).x < tGraphObj::ToDevice(gLabelTarget.x, gLabelTarget.y).x;
  const tPlacement p = TablePlacement();
  tPushGuard label(p.X0, p.Y0, p.Angle, p.SX, p.SY);
  if (!leftOfTarget) return J.DrawSummaryTable();
  tPushGuard turn(0, 0, gCurrentDevice->DeviceAngle(0), 1, 1);
  tPushGuard shift(-kSummaryLabelWidth / gScale, 0, 0, 1, 1);
  J.DrawSummaryTable();
}

tVornJcd00* MakeCurrentObject(tVornJcd00* Object) {
  delete gCurrentObject;
  gCurrentObject = Object;
  return Object;
}

tJcdDrawCommand SummaryLabelCommand(std::function<tVornJcd00*()> Create, const platform::TEdit& PosX,
                                    const platform::TEdit& PosY, const platform::TEdit& TargetX,
                                    const platform::TEdit& TargetY) {
  tJcdDrawCommand label;
  label.Part = dpSummaryTable;
  // The leader is drawn before the label's table lays the junction out: a
  // layout that refuses draws neither.
  label.Check = [Create] {
    const std::unique_ptr<tVornJcd00> probe(Create());
    return probe && probe->Layout();
  };
  label.Create = std::move(Create);
  label.TakeInputs = [&PosX, &PosY, &TargetX, &TargetY] {
    gX0 = EditFloat(PosX);
    gY0 = EditFloat(PosY);
    gLabelTarget = {EditFloat(TargetX), EditFloat(TargetY)};
  };
  // The leader and the label in the sheet's frame.
  label.Placement = [] { return tPlacement{}; };
  label.Body = DrawSummaryLabel;
  return label;
}

tVornJcd00* RunJcdDrawCommand(platform::TForm& Dialog, const tJcdDrawCommand& Command) {
  if (!gCurrentDevice) return nullptr;
  // An edit holding a value the layout refuses says so, and nothing is drawn.
  if (RefusedEditStops(Dialog)) return nullptr;
  if (!tVornJcd00::FrameReady()) return nullptr;
  if (Command.Check && !Command.Check()) return nullptr;

  // What the command sets before it draws, put back when its layout refuses:
  // a refused drawing leaves the last one current, as if never asked for.
  const auto taken = std::make_tuple(gDrawnPart, gX0, gY0, gLabelTarget, gProfileScale);
  std::unique_ptr<tVornJcd00> made(Command.Create());
  if (!made) return nullptr;
  gDrawnPart = Command.Part;
  std::unique_ptr<tGraphObj> previous(std::exchange(gCurrentObject, made.get()));
  tVornJcd00* object = made.release();
  if (Command.TakeInputs) Command.TakeInputs();
  if (Command.BeforePush) Command.BeforePush();
  {
    const tPlacement p = Command.Placement ? Command.Placement() : PlanPlacement();
    tPushGuard placement(p.X0, p.Y0, p.Angle, p.SX, p.SY);
    try {
      if (Command.Body) {
        Command.Body(*object);
      } else {
        object->Prepare();
        object->Draw();
      }
    } catch (...) {
      // Stopped half-way (a device that cannot take a number, a file that
      // cannot be written): what the drawing had put aside for AutoCAD goes
      // no further, and nothing is asked or stored.
      if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->DropChineseText();
      throw;
    }
  }
  // A layout refused has shown its one message and drawn nothing: there is
  // nothing to look at and nothing to store.
  if (object->LayoutRefused()) {
    delete object;
    gCurrentObject = previous.release();
    std::tie(gDrawnPart, gX0, gY0, gLabelTarget, gProfileScale) = taken;
    return nullptr;
  }

  if (gDeviceInUse == dkScrn || gDeviceInUse == dkAcad) Dialog.Close();
  if (gDeviceInUse == dkAcad)
    if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->RunChineseText();
  AskStoreDrawing(*object);
  if (Command.ShowAgain) Dialog.Show();
  return object;
}

bool TakeScaleSpins(const platform::TSpinEdit& Num, const platform::TSpinEdit& Den, bool SetScale) {
  int num = 0, den = 0;
  const auto inRange = [](const platform::TSpinEdit& s, int v) {
    return v >= s.MinValue() && v <= s.MaxValue() && v > 0;
  };
  if (!ParseUnsigned(Num.Text(), num) || !ParseUnsigned(Den.Text(), den) || !inRange(Num, num) ||
      !inRange(Den, den)) {
    platform::MessageBox("比例设置有错!重新输入", "警告", platform::MsgButtons::OK,
                         platform::MsgKind::Warning);
    return false;
  }
  gScaleNum = num;
  gScaleDen = den;
  if (SetScale) gScale = static_cast<double>(num) / den;
  return true;
}
