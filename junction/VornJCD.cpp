// The plane-junction family: drawing sequence, layer dispatch and pens, the
// lateral shift of the double-track kinds, the store operations.

#include "junction/VornJCD.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/EditRefusal.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"

// Lays out, checks and draws a plane junction, then hands its ends and record to the store. Draw
// and DrawShifted pass from FrameReady through Layout to DrawLayers, and a refusal at either check
// ends the drawing before a line is drawn. The results live in shared globals such as these, so
// one junction's layout overwrites the last one's. AddConnectionPoints reads the points the latest
// layout left, and must therefore follow a successful Layout of the same object. AskStoreDrawing
// joins the ends first and stores the record after them.
double gNoseAngle = 0;
tPoint gTurnoutEnd;
tPoint gPointE;
tPoint gPointF;
double gSectionX = 0;
double gSectionDx = 0;
double gMainEndX = 0;
double gTangentLength = 0;
double gCurveLength = 0;
tPoint gTangentPoint;
double gInnerTangentB = 0, gInnerStartX = 0, gInnerRadius = 0;

namespace {

// The colours a layout being checked has set, sent once it is accepted.
std::vector<int>* gPendingLayoutColours = nullptr;

// Layer bits of gPlanLayerSet and the entries of the pen tables they draw with.
enum PlanLayer : int {
  // The same numbers appear as literals in the SelectLayerPen calls of the base operations and in
  // the curved roadway's layer boxes, so a change here has to be made there too. The value 3 is
  // left out.
  kLayerNetOutline = 0,
  kLayerTrack = 1,
  kLayerGrossOutline = 2,
  kLayerMeterSections = 4,
  kLayerNosePillar = 5,
  kLayerTurnoutDims = 6,
  kLayerWidths = 7,
  kLayerLengths = 8,
  kLayerArcs = 9,
  kLayerPointLabels = 10,
};

// The design state a layout writes.  A layout refused once computed puts it
// back as it found it.
auto LayoutState() {
  // A tuple of references, used both to read the state and to assign it back. A further global
  // that some CalcLayout writes has to be added here, or a refused layout leaves it changed. The
  // object's own fields, such as EndLeft3, are not covered.
  return std::tie(gTrackXmCopy, gTrackXm2, gTrackXm3, gWidthB1, gWidthB2, gWidthB3, gTurnoutA, gTurnoutB,
                  gTurnoutAlpha, gCurveCentre, gNoseAngle, gThita, gDelt, gBranchE, gTurnoutEnd, gBetaMinusPhi,
                  gSecondCurve, gPointE, gPointF, gPointU1, gPointU2, gPointU3, gPointU30, gPointU31, gPointM,
                  gPointT, gPointW, gPointN, gSectionX, gSectionDx, gMainEndX, gWidthTN, gWidthTW, gTangentLength,
                  gCurveLength, gTangentPoint, gInnerTangentB, gInnerStartX, gInnerRadius);
}
// Copies what the references point at. Keeping the tied tuple itself would not do as a snapshot,
// since its members follow the globals as CalcLayout overwrites them.
template <class Refs>
auto Values(const Refs& refs) {
  return std::apply([](const auto&... v) { return std::make_tuple(v...); }, refs);
}

// Returns the text of the first failed check. The turnout comes first because a missing one spoils
// the later figures and would otherwise be reported as some point out of range.
std::optional<std::string> LayoutResultRefusal(const tVornJcd00& j) {
  // A turnout the table lacks has no lengths or angle to lay the junction
  // out with.
  const tObjectKind kind = j.JcdKind();
  // Written as a negated comparison so that a NaN angle is refused as well. Only kinds 9 to 14
  // have a turnout.
  if (kind >= okVornPmJcd1 && kind <= okVornPmJcd6 && !(gTurnoutAlpha >= kMinTurnoutAlpha))
    return "道岔表中没有此型号，不能计算交岔点！";
  // The branch's end section carried on to roadway 2's end (the nose pillar of
  // the one-sided kinds): a branch ending parallel to the main roadway never
  // gets there.
  const tPoint end = gSecondCurve ? gPointU30 : gPointU3;
  // With a second curve the branch has turned by the nose angle plus the tail angle at its end;
  // without one it leaves at beta.
  const double endDir = gSecondCurve ? gNoseAngle + gDelt : gBeta;
  // The end section stands square to the branch, so it falls by 1/tan(endDir) for each unit of x.
  // With the end at (10000, 6000), gMainEndX 12000 and a direction of 45 degrees it gives 6000 -
  // 2000 / 1 = 4000. As the direction nears 0 the quotient grows without bound, and the limit
  // check below refuses it.
  const double pillarY = end.y - (gMainEndX - end.x) / Tan(endDir);
  const std::pair<const char*, double> lengths[] = {
      {"道岔长度a", gTurnoutA},     {"道岔长度b", gTurnoutB},       {"岔心M", gPointM.x},
      {"岔心M", gPointM.y},         {"T点", gPointT.x},             {"T点", gPointT.y},
      {"W点", gPointW.x},           {"W点", gPointW.y},             {"N点", gPointN.x},
      {"N点", gPointN.y},           {"岔道终点U3", gPointU3.x},     {"岔道终点U3", gPointU3.y},
      {"岔道端面U30", gPointU30.x}, {"岔道端面U30", gPointU30.y},   {"主巷终点U2", gPointU2.x},
      {"主巷终点U2", gPointU2.y},   {"曲线终点E", gPointE.x},       {"曲线终点E", gPointE.y},
      {"F点", gPointF.x},           {"F点", gPointF.y},             {"曲线圆心", gCurveCentre.x},
      {"曲线圆心", gCurveCentre.y}, {"切线交点", gTangentPoint.x},  {"切线交点", gTangentPoint.y},
      {"道岔终点", gTurnoutEnd.x},  {"道岔终点", gTurnoutEnd.y},    {"岔道墙端", j.EndLeft3.x},
      {"岔道墙端", j.EndLeft3.y},   {"岔道墙端", j.EndRight3.x},    {"岔道墙端", j.EndRight3.y},
      {"断面位置", gSectionX},      {"断面长度", gSectionDx},       {"主巷长度", gMainEndX},
      {"切线长T", gTangentLength},  {"曲线长KP", gCurveLength},     {"TN宽度", gWidthTN},
      {"TW宽度", gWidthTW},         {"岔道直线与主轴交点", j.XT0},  {"内侧曲线", gInnerRadius},
      {"内侧曲线", gInnerStartX},   {"内侧曲线", gInnerTangentB},   {"岔道端面延长线", pillarY},
  };
  for (const auto& [name, v] : lengths)
    if (!WithinLimit(v, kMaxPlanLength))
      return "交岔点无法布置：" + OutOfRangeText(name, v) + "\r请检查转角β、曲线半径R与巷道宽度";
  // Angles are held to one full turn rather than to a length limit, and shown in degrees although
  // kept in radians.
  for (double a : {gNoseAngle, gThita, gDelt})
    if (!WithinLimit(a, 2 * kPi)) return "交岔点无法布置：" + OutOfRangeText("曲线转角", RadToDeg(a));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> JunctionInputRefusal(bool WithBeta) {
  // Both bounds are excluded, and the negated form also refuses NaN.
  if (WithBeta && !(gBeta > 0 && gBeta < kPi / 2))
    return "转角β应大于0°、小于90°：" + FixText(RadToDeg(gBeta));
  const std::pair<const char*, int> widths[] = {
      {"巷道半宽C1", gWidthC1}, {"巷道半宽D1", gWidthD1}, {"巷道半宽C2", gWidthC2}, {"巷道半宽D2", gWidthD2},
      {"巷道半宽C3", gWidthC3}, {"巷道半宽D3", gWidthD3}, {"轨道中心距", gTrackXm1}, {"轨距", gTrackGauge},
      {"轨型", gRailType},
  };
  for (const auto& [name, v] : widths)
    if (!WithinLimit(v, kMaxSectionLength)) return OutOfRangeText(name, v);
  if (!WithinLimit(gCurveRadius, kMaxPlanLength)) return OutOfRangeText("曲线半径R", gCurveRadius);
  if (!WithinLimit(gTailLen, kMaxPlanLength)) return OutOfRangeText("岔后巷道长度", gTailLen);
  if (!WithinLimit(gFrogNo, kMaxCount)) return OutOfRangeText("辙叉号", gFrogNo);
  // The tail angle is checked only together with beta; a family that checks its own angles passes
  // false and skips both.
  if (WithBeta && !WithinLimit(gDelt, 2 * kPi)) return OutOfRangeText("尾段转角", RadToDeg(gDelt));
  return std::nullopt;
}

std::optional<std::string> NonPositiveRefusal(const std::vector<tPositiveLength>& Lengths) {
  for (const tPositiveLength& l : Lengths) {
    if (!WithinLimit(l.Value, l.Limit)) return OutOfRangeText(l.Name, l.Value);
    if (l.ZeroAllowed ? l.Value >= 0 : l.Value > 0) continue;
    return InputName(l.Name, "mm") + (l.ZeroAllowed ? "不能为负数：" : "应为正数：") + FixText(l.Value);
  }
  return std::nullopt;
}

// ------------------------------------------------------------ drawing

bool tVornJcd00::FrameReady() {
  // No message here, whereas a missing sheet frame, known by a main scale of 0, is announced.
  if (!gCurrentDevice) return false;  // the draw commands refuse first
  if (gMainScale != 0) return true;
  platform::ShowMessage("尚未绘制图框，请先绘制图框，再绘制交岔点！");
  return false;
}

// The branch's walls (and, in the symmetric layouts, roadway 2's) are drawn
// about the branch curve's centre at the radius less or more their
// half-width: a radius or such a half-width of 0 or less has no plan.
std::optional<std::string> tVornJcd00::InputRefusal() const {
  if (auto refusal = JunctionInputRefusal(true)) return refusal;
  const tObjectKind kind = JcdKind();
  if (!IsPlaneJunction(kind)) return std::nullopt;
  // The half-widths as the layout takes them: a double-track branch adds its
  // track distance to the half-width that spans its second track.
  const double xm = gTrackXm1;
  const bool symmetric = jcd::Symmetric(kind);
  const bool k12 = kind == okVornPmJcd4, k14 = kind == okVornPmJcd6;
  std::vector<tPositiveLength> lengths{{"曲线半径R", double(gCurveRadius)}, {"轨道中心距", xm, true}};
  // Roadway 2 of the other layouts runs straight: any width will do there.
  if (symmetric) lengths.insert(lengths.end(), {{"巷道半宽C2", double(gWidthC2)}, {"巷道半宽D2", double(gWidthD2)}});
  lengths.push_back(k14 ? tPositiveLength{"巷道半宽C3与轨道中心距之和", gWidthC3 + xm}
                        : tPositiveLength{"巷道半宽C3", double(gWidthC3)});
  lengths.push_back(k12 ? tPositiveLength{"巷道半宽D3与轨道中心距之和", gWidthD3 + xm}
                        : tPositiveLength{"巷道半宽D3", double(gWidthD3)});
  return NonPositiveRefusal(lengths);
}

std::optional<std::string> tVornJcd00::ResultRefusal() const { return LayoutResultRefusal(*this); }

bool tVornJcd00::Layout() {
  layoutRefused_ = true;
  if (auto refusal = InputRefusal()) {
    platform::ShowMessage(*refusal);
    return false;
  }
  const auto before = Values(LayoutState());
  // Some layouts set the device's colour on their way (the symmetric turnout,
  // the inclined junctions): a layout that is refused must not have sent even
  // that, so the colours wait until the results are accepted.
  std::vector<int> colours;
  {
    struct Pending {
      std::vector<int>* saved;
      explicit Pending(std::vector<int>* c) : saved(std::exchange(gPendingLayoutColours, c)) {}
      ~Pending() { gPendingLayoutColours = saved; }
    } pending(&colours);
    try {
      CalcLayout();
      AfterCalc();
    } catch (...) {
      LayoutState() = before;
      throw;
    }
  }
  if (auto refusal = ResultRefusal()) {
    LayoutState() = before;
    platform::ShowMessage(*refusal);
    return false;
  }
  for (int c : colours) LayoutColour(c);
  layoutRefused_ = false;
  return true;
}

void tVornJcd00::LayoutColour(int Colour) {
  if (gPendingLayoutColours) {
    gPendingLayoutColours->push_back(Colour);
  } else if (gCurrentDevice) {
    SetColor(Colour);
  }
}

void tVornJcd00::Draw() {
  if (!FrameReady() || !Layout()) return;
  DrawLayers();
}

void tVornJcd00::DrawShifted(double Dy) {
  if (!FrameReady() || !Layout()) return;
  // Pushed only once the layout has succeeded, and held by the guard until DrawLayers is done. Dy
  // was worked out by the caller before CalcLayout ran.
  tPushGuard shift(0, Dy, 0, 1, 1);
  DrawLayers();
}

// The double-track kinds draw with the frame shifted across so that the
// insertion point lies on the track nearer the roadway's C wall.
void tVornJcd03::Draw() { DrawShifted(gOpeningSide > 0 ? gTrackXm1 : 0); }
// The shift lies in a frame whose y is already multiplied by the opening side. With 1900 between
// tracks and side -1, a shift of -1900 comes out as +1900 in the placement.
void tVornJcd04::Draw() { DrawShifted(gOpeningSide < 0 ? -gTrackXm1 : 0); }
void tVornJcd06::Draw() { DrawShifted(gOpeningSide < 0 ? -gTrackXm1 : 0); }
void tVornJcd08::Draw() { DrawShifted(gOpeningSide < 0 ? -gTrackXm1 : 0); }
void tVornJcd07::Draw() { DrawShifted(gOpeningSide > 0 ? gTrackXm1 / 2.0 : -gTrackXm1 / 2.0); }

void tVornJcd00::SelectLayerPen(int Entry) {
  SetColor(gLayerColor[Entry]);
  // The table holds tenths, so an entry of 3 gives 0.3; an integer divisor would turn it into 0.
  SetPenWidth(gLayerWidth[Entry] / 10.0);
}

void tVornJcd00::DrawLayers() {
  // Set before the layers are drawn, because their code reads the extension lengths.
  gExtLen = gExtensionOn ? kExtensionLength : 0;
  gExtLen1 = gExtLen;
  gExtLen2 = gExtLen;
  gExtLen3 = gExtLen;

  if (PlanLayerIsOn(kLayerNetOutline)) DrawNetOutline();
  if (PlanLayerIsOn(kLayerNosePillar)) DrawNosePillar();
  if (PlanLayerIsOn(kLayerTrack)) DrawTrack();
  if (PlanLayerIsOn(kLayerGrossOutline)) DrawGrossOutline();
  if (PlanLayerIsOn(kLayerMeterSections)) DrawMeterSections();
  if (PlanLayerIsOn(kLayerTurnoutDims)) DimTurnout();
  if (PlanLayerIsOn(kLayerWidths)) {
    // Must come before DimWallOffsets, which selects no pen and draws with the one chosen here.
    DimWidths();
    DimWallOffsets();
  }
  if (PlanLayerIsOn(kLayerLengths)) DimLengths();
  if (PlanLayerIsOn(kLayerArcs)) DimArcs();
  if (PlanLayerIsOn(kLayerPointLabels)) LabelPoints();

  // Back to the plain pen for whatever is drawn next.
  SetPenWidth(0);
  SetColor(7);
}

// Each layer operation of the base selects the layer's pen; the layouts draw
// the layer after calling it.
void tVornJcd00::DrawNetOutline() { SelectLayerPen(0); }
void tVornJcd00::DrawTrack() { SelectLayerPen(1); }
void tVornJcd00::DrawGrossOutline() { SelectLayerPen(2); }
void tVornJcd00::DrawMeterSections() { SelectLayerPen(4); }
void tVornJcd00::DrawNosePillar() { SelectLayerPen(5); }
void tVornJcd00::DimTurnout() { SelectLayerPen(6); }
void tVornJcd00::DimWallOffsets() {}
void tVornJcd00::DimWidths() { SelectLayerPen(7); }
void tVornJcd00::DimLengths() { SelectLayerPen(8); }
// DimArcs and LabelPoints: the dimension unit.

void tVornJcd07::DimTurnout() {}
void tVornJcd08::DimTurnout() {}

// The size table and the summary table: the table unit.

tVornJcd00* NewPlaneJunction(int Kind) {
  switch (Kind) {
    case okVornPmJcd1: return new tVornJcd01;
    case okVornPmJcd2: return new tVornJcd02;
    case okVornPmJcd3: return new tVornJcd03;
    case okVornPmJcd4: return new tVornJcd04;
    case okVornPmJcd5: return new tVornJcd05;
    case okVornPmJcd6: return new tVornJcd06;
    case okVornPmJcd7: return new tVornJcd07;
    case okVornPmJcd8: return new tVornJcd08;
    default: return nullptr;
  }
}

// ------------------------------------------------------------ storing

void AskStoreDrawing(tVornJcd00& J) {
  const char* question = nullptr;
  switch (gDrawnPart) {
    case dpPlan: question = "要把连接点存入数据库吗!"; break;
    case dpSizeTable: question = "要把表格存入数据库吗!"; break;
    case dpSummaryTable: question = "要把综合标注存入数据库吗!"; break;
    case dpProfile: question = "要把坡度图存入数据库吗!"; break;
    case dpElevationTable: question = "要把坡度表存入数据库吗!"; break;
    case dpInclinePlan: question = "要把连接点存入数据库吗!"; break;
    // Any other part is neither asked about nor stored.
    default: return;
  }
  if (platform::MessageBox(question, "对话框", platform::MsgButtons::OKCancel,
                           platform::MsgKind::Confirmation) != platform::MsgResult::OK)
    return;
  const bool plan = gDrawnPart == dpPlan || gDrawnPart == dpInclinePlan;
  // The ends go in before the record, so a plan that cannot be joined leaves no record behind.
  // Tables and profiles have no ends and go straight to StoreRecord.
  if (plan && !J.AddConnectionPoints()) return;
  J.StoreRecord();
}

const tRecordFields& PlaneJunctionRecordFields() {
  using R = DrawingRecord;
  // Built once, on the first call. The entries hold addresses of the globals, so each store or
  // redraw still works with their current values.
  static const tRecordFields fields = [] {
    tRecordFields f = PlacementRecordFields();
    f.insert(f.end(), {
        {&R::C2, &gWidthC2},         {&R::Xm2, &gTrackXm2},       {&R::D2, &gWidthD2},
        {&R::Z2, &gSupportZ2},       {&R::C3, &gWidthC3},         {&R::Xm3, &gTrackXm3},
        {&R::D3, &gWidthD3},         {&R::Z3, &gSupportZ3},       {&R::Side, &gOpeningSide},
        {&R::R, &gCurveRadius},      {&R::Rail, &gRailType},      {&R::FrogNo, &gFrogNo},
        {&R::CurveNo, &gTurnoutRadiusM}, {&R::Gauge, &gTrackGauge},
        {&R::Angle, &gBeta},
        {&R::Kind, &gPmJcdKind},
        {&R::Kind, &gObjectKind, tRecordField::kRestoreOnly},
        {&R::Zj, &gSupportZj},       {&R::Part, &gDrawnPart},
        {&R::TargetX, &gLabelTarget.x}, {&R::TargetY, &gLabelTarget.y},
    });
    // Both calls return the same static list, which makes begin and end a matching pair; returning
    // it by value would break this.
    f.insert(f.end(), SectionHeightRecordFields().begin(), SectionHeightRecordFields().end());
    return f;
  }();
  return fields;
}

const tRecordFields& SectionHeightRecordFields() {
  using R = DrawingRecord;
  static const tRecordFields fields = {
      {&R::H1, &gWallH1},       {&R::H2, &gWallH2},       {&R::H3, &gWallH3},       {&R::HTn, &gWallHTn},
      {&R::FullH1, &gFullH1},   {&R::FullH2, &gFullH2},   {&R::FullH3, &gFullH3},
      {&R::FullHTN, &gFullHTN}, {&R::FullHTW, &gFullHTW},
  };
  return fields;
}

void tVornJcd00::StoreRecord() { StoreFields(PlaneJunctionRecordFields()); }

bool tVornJcd00::ScaleAllowsJoining() {
  // Scales are floating-point values, so a small difference is tolerated: 1 and 1.000005 still
  // count as equal.
  if (std::abs(gMainScale - gScale) <= 0.00001) return true;
  platform::ShowMessage("与主图比例尺不一致，不能联入");
  return false;
}

// Device positions back to main-drawing coordinates, as a pick maps them.
tPoint tVornJcd00::ToMainDrawing(const tPoint& P) {
  // Works only while the placement frame is pushed, since ToDevice applies the transformation in
  // force.
  const tPoint d = ToDevice(P.x, P.y);
  return MapDevicePoint(d.x, d.y);
}

bool tVornJcd00::AddConnectionPoints() {
  const tObjectKind kind = JcdKind();
  if (kind < okVornPmJcd1 || kind > okVornPmJcd8 || !gCurrentDevice) return false;
  if (!ScaleAllowsJoining()) return false;

  // Track-centre distances of the three ends.
  const int xm = gTrackXm1;
  // These writes stay in the design state: the record stored afterwards takes Xm2 and Xm3 from
  // them. The distance as it was before is kept in xm, which the positions below use.
  switch (kind) {
    case okVornPmJcd1:
    case okVornPmJcd2:
    case okVornPmJcd5:
      gTrackXm1 = 0;
      gTrackXm2 = 0;
      gTrackXm3 = 0;
      break;
    case okVornPmJcd3:
      gTrackXm2 = gTrackXm1;
      gTrackXm3 = 0;
      break;
    case okVornPmJcd4:
    case okVornPmJcd6:
      gTrackXm2 = 0;
      gTrackXm3 = gTrackXm1;
      break;
    default:  // kinds 15, 16
      gTrackXm2 = 0;
      gTrackXm3 = 0;
      break;
  }

  const int side = gOpeningSide;
  const bool left = side > 0;
  const tPoint U2 = gPointU2, U3 = gPointU3;
  const double half = xm / 2.0;
  // The second track of a double-track branch, beside U3.
  const tPoint Q = Polar(U3, gBeta + kPi / 2, gTrackXm3);

  // Positions in the placement frame (the side already applied).
  tPoint start{0, double(xm)}, end2 = U2, end3 = left ? U3 : MirrorY(U3);
  // Each case repeats the shift its kind is drawn with. On the right-hand side of kind 12 a point
  // y is shifted by -xm and then mirrored, giving xm - y: with xm 1900 and Q.y 5000 the end lies
  // at -3100.
  switch (kind) {
    case okVornPmJcd1:
      break;
    case okVornPmJcd2:
    case okVornPmJcd5:
      if (!left) end2 = MirrorY(U2);
      break;
    case okVornPmJcd3:
      if (left) end3 = {U3.x, U3.y + xm};
      break;
    case okVornPmJcd4:
      if (!left) {
        end2 = {U2.x, xm + U2.y};
        end3 = {Q.x, xm - Q.y};
      }
      break;
    case okVornPmJcd6:
      if (!left) {
        end2 = {U2.x, xm - U2.y};
        end3 = {Q.x, xm - Q.y};
      }
      break;
    case okVornPmJcd7:
      end2 = {U2.x, left ? half + U2.y : half - U2.y};
      end3 = {U3.x, left ? half + U3.y : half - U3.y};
      break;
    default:  // kind 16
      if (!left) {
        end2 = {U2.x, xm + U2.y};
        end3 = {U3.x, xm - U3.y};
      }
      break;
  }

  // Directions out of the drawn roadways, and the half-widths on the right (C)
  // and left (D) seen along them.
  const double alf1 = gAng0 + kPi;
  // Roadway 2 runs straight on unless the kind turns it away from the branch: by the turnout angle
  // for kind 10, by beta for the symmetric ones. With azimuth 0, beta 40 degrees and side +1, alf2
  // is -40 and alf3 is +40 degrees.
  double alf2 = gAng0;
  if (kind == okVornPmJcd2) alf2 = gAng0 - side * gTurnoutAlpha;
  const bool symmetric = jcd::Symmetric(kind);
  if (symmetric) alf2 = gAng0 - side * gBeta;
  const double alf3 = gAng0 + side * gBeta;
  // Facing backwards out of the start swaps C and D; a right-hand opening mirrors the plan and
  // swaps them back.
  const int c1 = left ? gWidthD1 : gWidthC1, d1 = left ? gWidthC1 : gWidthD1;
  const int c2 = left ? gWidthC2 : gWidthD2, d2 = left ? gWidthD2 : gWidthC2;
  // The symmetric kinds count the branch's C and D the other way round, so they are exchanged
  // before the side is applied.
  const int right3 = symmetric ? gWidthD3 : gWidthC3, left3 = symmetric ? gWidthC3 : gWidthD3;
  const int c3 = left ? right3 : left3, d3 = left ? left3 : right3;

  // The positions already carry the opening side, so the placement is pushed unmirrored; mirroring
  // here would undo it.
  tPushGuard placement(gX0, gY0, gAng0, 1, 1);
  const bool startAtInsertion =
      kind == okVornPmJcd1 || kind == okVornPmJcd2 || kind == okVornPmJcd5;
  // The single-track kinds start exactly at the insertion point. The general start lies xm across,
  // which would be off their track whenever a distance is still set.
  const tPoint p1 = startAtInsertion ? tPoint{gX0, gY0} : ToMainDrawing(start);
  const tPoint p2 = ToMainDrawing(end2);
  const tPoint p3 = ToMainDrawing(end3);
  AddPoint(c1, gTrackXm1, d1, p1.x, p1.y, alf1, gSupportZ1);
  AddPoint(c2, gTrackXm2, d2, p2.x, p2.y, alf2, gSupportZ2);
  AddPoint(c3, gTrackXm3, d3, p3.x, p3.y, alf3, gSupportZ3);
  return true;
}
