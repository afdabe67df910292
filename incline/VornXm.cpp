// The inclined-junction family: the input check, the drawing entry and layer
// dispatch, the summary label, the connection points and the drawing record.

#include "incline/VornXm.h"

#include <cmath>

#include "kernel/VornList.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"

namespace {

std::string MissingTurnout(int Rail, int FrogNo, int CurveNo) {
  // The key is built with the inclined family's fixed gauge, the one the drawing record also
  // stores, so the message names the entry whatever gTrackGauge holds.
  return "道岔表中没有" + TurnoutKey(tkDK, kInclineTurnoutGauge, Rail, FrogNo, CurveNo) +
         "，不能计算斜面交岔点！";
}

}  // namespace

// ------------------------------------------------------------ the check

std::string InclinedInputFault(int Kind, DrawnPart Part) {
  // Kinds outside the inclined range have no fault here, so an empty answer does not prove that
  // the kind is an inclined one.
  if (Kind < okVornXmJcd1 || Kind > okVornXmJcd4) return {};
  const bool two = IsDoubleTrackKind(Kind);
  // An angle of zero stands for a turnout absent from the table. The negated comparison also
  // catches a NaN, which a plain <= 0 would let through.
  if (!(gXmAlpha1 > 0)) return MissingTurnout(gXmRailType1, gXmFrogNo1, gXmTurnoutRadius1);
  if (two && !(gXmAlpha2 > 0)) return MissingTurnout(gXmRailType2, gXmFrogNo2, gXmTurnoutRadius2);
  const double beta = gInclineBeta;
  // A single-track kind may lie level, beta = 0, but a double-track kind may not. Excluding 90
  // degrees keeps cos(beta), the divisor below, above zero.
  if (!(beta >= 0 && beta < kPi / 2) || (two && beta == 0)) return "上下山倾角须大于0度且小于90度！";
  if (Kind == okVornXmJcd2) {
    const double theta1 = std::atan(std::tan(gXmAlpha1) / std::cos(beta));
    // The turn in plan must exceed the turnout's own angle as projected from the incline: with
    // alpha1 = 14 and beta = 25 degrees, atan(0.2493 / 0.9063) gives about 15.4 degrees, so a
    // theta2 of 15 is refused.
    if (!(gXmTheta2 > theta1 && gXmTheta2 < kPi / 2))
      return "巷道转角水平投影须大于" + FixText(RadToDeg(theta1)) + "度且小于90度！";
  }
  // Only the profile and the elevation table need the grades, so the same inputs can pass for the
  // plan and fail here.
  if (two && (Part == dpProfile || Part == dpElevationTable) && !(gXmGradeIg + gXmGradeId > 0))
    return "高道与低道储车线坡度之和须大于0！";
  return {};
}

// The interactive form of the check: it shows the fault in a warning box, while Sound() asks the
// same question silently for the drawing methods.
bool AcceptInclinedInputs(int Kind, DrawnPart Part) {
  const std::string fault = InclinedInputFault(Kind, Part);
  if (fault.empty()) return true;
  platform::MessageDlg(fault, platform::MsgKind::Warning, platform::MsgButtons::OK);
  return false;
}

bool tVornxmJcd00::Sound(DrawnPart Part) const { return InclinedInputFault(JcdKind(), Part).empty(); }

std::optional<std::string> tVornxmJcd00::InputRefusal() const {
  const bool two = DoubleTrack();
  constexpr double S = kMaxSectionLength;
  const std::pair<const char*, int> widths[] = {
      {"巷道半宽C1", gWidthC1}, {"巷道半宽D1", gWidthD1}, {"巷道半宽C2", gWidthC2}, {"巷道半宽D2", gWidthD2}};
  // The first width out of range ends the check, so the user sees one refusal at a time.
  for (const auto& [name, v] : widths)
    if (!WithinLimit(v, S)) return OutOfRangeText(name, v);
  // The branch's walls follow its turn on the incline at Rp plus or less
  // their half-widths.
  std::vector<tPositiveLength> lengths{
      {"巷道半宽C3", double(gWidthC3), false, S},
      {"巷道半宽D3", double(gWidthD3), false, S},
      {"岔后巷道长度", double(gTailLen)},
      {"斜面回转半径Rp", double(gXmRp)},
      {two ? "低道竖曲线半径Rsd" : "单道竖曲线半径Rsd", double(gXmRsd)},
  };
  // The single track's design keeps the high track's values unused.
  if (two) lengths.insert(lengths.end(), {{"高道竖曲线半径Rsg", double(gXmRsg)}, {"轨中心距", double(gXmTrackXm), true, S}});
  return NonPositiveRefusal(lengths);
}

// Looks at computed points and lengths instead of inputs, so it means something only once a layout
// has filled them. Inputs that each pass can still throw a point beyond the plan limit.
std::optional<std::string> tVornxmJcd00::ResultRefusal() const {
  const std::pair<const char*, tPoint> points[] = {
      {"岔心M", gPointM},          {"T点", gPointT},           {"W点", gPointW},
      {"N点", gPointN},            {"主巷终点U2", gPointU2},   {"岔道终点U3", gPointU3},
      {"竖曲线终点", gVertCurveEnd}, {"曲线起点", CurveStart},   {"切线交点", Vertex},
  };
  for (const auto& [name, p] : points)
    for (double v : {p.x, p.y})
      if (!WithinLimit(v, kMaxPlanLength))
        return "交岔点无法布置：" + OutOfRangeText(name, v) + "\r请检查倾角、转角与曲线半径";
  for (const auto& [name, v] : {std::pair<const char*, double>{"切线长T", TangentLen}, {"曲线长KP", ArcLen}})
    if (!WithinLimit(v, kMaxPlanLength))
      return "交岔点无法布置：" + OutOfRangeText(name, v) + "\r请检查倾角、转角与曲线半径";
  return std::nullopt;
}

// ------------------------------------------------------------ helpers

bool tVornxmJcd00::DoubleTrack() const { return IsDoubleTrackKind(JcdKind()); }

// Single-track kinds get 0 even when gXmTrackXm still holds a value from a double-track design.
double tVornxmJcd00::TrackXm() const { return DoubleTrack() ? gXmTrackXm : 0; }

tPoint tVornxmJcd00::BranchEnd() const {
  const tPoint U3 = Plan(gPointU3);
  // The branch reaches at least to the end of the vertical curve: with U3.x = 8000 and the curve
  // ending at x = 9500, the curve's end is returned. On equal x, U3 wins.
  return U3.x < gVertCurveEnd.x ? gVertCurveEnd : U3;
}

void tVornxmJcd00::DrawPointMark(char Ch, double X, double Y, double Angle, double Len) {
  // The letter's circle sits Len away from the marked point in the direction Angle; the two small
  // rings mark the point itself.
  const tPoint P = Polar(X, Y, Angle, Len);
  Circle(P.x, P.y, 300);
  Circle(X, Y, 60);
  Circle(X, Y, 40);
  tVornJcd00::Line(P, tPoint{X, Y});
  TextCentred(std::string(1, Ch), P.x, P.y, 3, 3);
}

// ------------------------------------------------------------ drawing

void tVornxmJcd00::Draw() {
  // Checked as a plan, so a fault in the grades alone does not stop this drawing.
  if (!Sound(dpInclinePlan)) return;
  tVornJcd00::Draw();
}

void tVornxmJcd00::DrawLayers() {
  tVornJcd00::DrawLayers();
  if (!PlanLayerIsOn(kFeaturePointsLayer)) return;
  DrawFeaturePoints();
  // Leaves a known pen behind for whatever is drawn next.
  SetPenWidth(0);
  SetColor(7);
}

// ------------------------------------------------------------ summary label

void tVornxmJcd00::DrawSummaryTable() {
  if (!Sound(dpSummaryTable) || !FrameReady()) return;
  SelectLayerPen(7);
  tTableCells cells;
  for (auto& row : cells) row.fill("AAAAA");
  // Kinds 20 and 17 select their colour here; the label is drawn in it.
  if (!Layout()) return;
  // TangentLen and ArcLen are results, so the texts are put together only after Layout() has
  // succeeded.
  const std::string rows[] = {
      "a1=" + AngleDMSText(gXmAlpha1), "a2=" + AngleDMSText(gXmAlpha2),
      "T2=" + AngleDMSText(gXmTheta2), "B=" + AngleDMSText(gInclineBeta),
      "Rp=" + RoundText(gXmRp),        "T=" + RoundText(TangentLen),
      "KP=" + RoundText(ArcLen),
  };
  for (int k = 0; k < 7; ++k) cells[k][0] = platform::CutToGbkBytes(rows[k], 20);
  // Dividing by the scale turns sizes on paper into drawing units: at 0.01 a row of 6 becomes 600
  // and the width of 34 becomes 3400.
  const double s = gMainScale;
  DrawTable(false, " ", 0, 0, 6, 0, 6 / s, 34 / s, cells, int(std::lround(5.5 / s)),
            int(std::lround(3.5 / s)));
  SetPenWidth(0);
  SetColor(7);
}

// ------------------------------------------------------------ size table

void tVornxmJcd00::DrawSizeTable() {
  if (!Sound(dpSizeTable)) return;
  tVornJcd00::DrawSizeTable();
}

std::vector<tSizeTableRow> tVornxmJcd00::SizeTableSectionRows() {
  return {SizeTableTNRow(), SizeTableTWRow("(TW)"),
          {"TW", Dist(Plan(gPointT), Plan(gPointW)), true},
          SizeTableQWRow(), SizeTableTMRow()};
}

// ------------------------------------------------------------ storing

const tRecordFields& InclinedJunctionRecordFields() {
  using R = DrawingRecord;
  // Built once, on the first call. The entries hold addresses of globals, not their values, so one
  // list serves every junction.
  static const tRecordFields fields = [] {
    const std::function<int()> single = [] { return 0; };
    const std::function<int()> gauge = [] { return kInclineTurnoutGauge; };
    tRecordFields f = PlacementRecordFields();
    // Kind is listed twice: gObjectKind supplies the stored value, and the restore-only entry lets
    // the same value set gXmJcdKind as well. gXmRp likewise fills both R and Rp.
    f.insert(f.end(), {
        // Roadways 1 and 2 of an inclined junction are single track.
        {&R::Xm1, single},
        {&R::C2, &gWidthC2},          {&R::Xm2, single},             {&R::D2, &gWidthD2},
        {&R::Z2, &gSupportZ2},        {&R::C3, &gWidthC3},           {&R::Xm3, &gXmTrackXm},
        {&R::D3, &gWidthD3},          {&R::Z3, &gSupportZ3},         {&R::Side, &gOpeningSide},
        {&R::R, &gXmRp},              {&R::Rail, &gXmRailType1},     {&R::FrogNo, &gXmFrogNo1},
        {&R::CurveNo, &gXmTurnoutRadius1},
        // Both turnouts are looked up at their own gauge, whatever gTrackGauge holds.
        {&R::Gauge, gauge},
        {&R::Angle, &gInclineBeta},
        {&R::Kind, &gObjectKind},
        {&R::Kind, &gXmJcdKind, tRecordField::kRestoreOnly},
        {&R::Zj, &gSupportZj},
        {&R::Rail2, &gXmRailType2},   {&R::FrogNo2, &gXmFrogNo2},    {&R::CurveNo2, &gXmTurnoutRadius2},
        {&R::Theta2, &gXmTheta2},     {&R::Part, &gDrawnPart},
        {&R::TargetX, &gLabelTarget.x}, {&R::TargetY, &gLabelTarget.y},
        {&R::Rp, &gXmRp},             {&R::Rsg, &gXmRsg},            {&R::Rsd, &gXmRsd},
        {&R::Id, &gXmGradeId},        {&R::Ig, &gXmGradeIg},
        {&R::ProfileScale, &gProfileScale},
    });
    // begin() and end() come from two separate calls, so both must refer to the same lasting list.
    f.insert(f.end(), SectionHeightRecordFields().begin(), SectionHeightRecordFields().end());
    return f;
  }();
  return fields;
}

void tVornxmJcd00::StoreRecord() { StoreFields(InclinedJunctionRecordFields()); }

bool tVornxmJcd00::AddConnectionPoints() {
  const tObjectKind kind = JcdKind();
  if (kind < okVornXmJcd1 || kind > okVornXmJcd4 || !gCurrentDevice) return false;
  // Every refusal comes before the first global is written, so a false return leaves the track
  // spacings untouched.
  if (!ScaleAllowsJoining()) return false;
  gTrackXm1 = 0;
  gTrackXm2 = 0;
  gTrackXm3 = DoubleTrack() ? gXmTrackXm : 0;

  const int side = gOpeningSide;
  const bool left = side > 0;
  const double phi = (kind == okVornXmJcd1 || kind == okVornXmJcd3) ? gXmTheta1 : gXmTheta2;
  // The branch's end: on its first track for a left-hand junction; for a
  // right-hand one on the track beside it, mirrored.
  const tPoint E = BranchEnd();
  // The shift is square to the branch: for phi = 30 degrees and a spacing of 1300 it is about
  // (-650, +1126) before mirroring. On a single track the spacing is 0 and only the mirroring
  // remains.
  const tPoint end3 = left ? E : MirrorY(Polar(E, phi + kPi / 2, gTrackXm3));

  // Must be in force before ToMainDrawing() converts the two ends, or they would miss the
  // junction's own position and rotation.
  tPushGuard placement(gX0, gY0, gAng0, 1, 1);
  const tPoint p2 = ToMainDrawing(Plan(gPointU2));
  const tPoint p3 = ToMainDrawing(end3);
  // C is the half-width on the right seen along the point's direction: looking
  // back out of roadway 1 that is its branch-side wall D1 for a left-hand
  // junction; along roadway 2 its wall C2, mirrored for a right-hand one.
  const int c1 = left ? gWidthD1 : gWidthC1, d1 = left ? gWidthC1 : gWidthD1;
  const int c2 = left ? gWidthC2 : gWidthD2, d2 = left ? gWidthD2 : gWidthC2;
  const int c3 = left ? gWidthC3 : gWidthD3, d3 = left ? gWidthD3 : gWidthC3;
  AddPoint(c1, gTrackXm1, d1, gX0, gY0, gAng0 + kPi, gSupportZ1);
  AddPoint(c2, gTrackXm2, d2, p2.x, p2.y, gAng0, gSupportZ2);
  // The side's sign turns the branch: phi = 30 degrees gives +30 for side 1 and -30 for side -1.
  // Any other magnitude would scale the angle.
  AddPoint(c3, gTrackXm3, d3, p3.x, p3.y, side * phi + gAng0, gSupportZ3);
  return true;
}

// ------------------------------------------------------------ the family

tVornxmJcd00* NewInclinedJunction(int Kind) {
  // The caller owns the new object and must expect null for a kind outside the family. A kind
  // added here also needs the range tests in InclinedInputFault() and AddConnectionPoints()
  // widened.
  switch (Kind) {
    case okVornXmJcd1: return new tVornxmJcd01;
    case okVornXmJcd2: return new tVornxmJcd02;
    case okVornXmJcd3: return new tVornxmJcd03;
    case okVornXmJcd4: return new tVornxmJcd04;
    default: return nullptr;
  }
}
