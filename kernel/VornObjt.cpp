/*
 * Passes an object's drawing calls to whichever device gCurrentDevice points at, so the same
 * drawing code can serve different devices. The pointer is read afresh on each call, so a change
 * of device takes effect at the next one, and it must be set before anything is drawn. Path, pen,
 * table font and coordinate calls leave nothing behind in the object, so code that relies on
 * earlier settings must stay on the same device.
 */
#include "kernel/VornObjt.h"

namespace {
// Every forwarder sends its call to the one device in use.
tDevice& Dev() { return *gCurrentDevice; }
}  // namespace

// An object without drawing code of its own falls back on what the device draws by default.
void tVornObject::Draw() { Dev().DrawDefault(); }
// Does nothing rather than throw, so preparing is optional, unlike the tables and title blocks
// below.
void tVornObject::Prepare() {}
// There is no device call to fall back on here or in the next four, so reaching one of these
// bodies throws, with the method's name to tell which was called.
void tVornObject::DrawSummaryTable() { throw tAbstractCall("DrawSummaryTable"); }
void tVornObject::DrawSizeTable() { throw tAbstractCall("DrawSizeTable"); }
void tVornObject::DrawStdTitleBlock() { throw tAbstractCall("DrawStdTitleBlock"); }
void tVornObject::DrawTitleBlock() { throw tAbstractCall("DrawTitleBlock"); }
void tVornObject::DrawSectionTitleBlock() { throw tAbstractCall("DrawSectionTitleBlock"); }

// A path is built over several calls and the object keeps none of it, so gCurrentDevice must not
// change between the first step and the last.
void tVornObject::MoveTo(double X, double Y) { Dev().MoveTo(X, Y); }
void tVornObject::LineTo(double X, double Y) { Dev().LineTo(X, Y); }
void tVornObject::EndPath() { Dev().EndPath(); }
void tVornObject::ClosePath() { Dev().ClosePath(); }
void tVornObject::LineMode() { Dev().LineMode(); }
void tVornObject::ArcMode() { Dev().ArcMode(); }
void tVornObject::Forward(double Dist) { Dev().Forward(Dist); }
void tVornObject::SetDirection(double A) { Dev().SetDirection(A); }
void tVornObject::SetArcSecondPoint(double X, double Y) { Dev().SetArcSecondPoint(X, Y); }
void tVornObject::SetArcCentre(double X, double Y) { Dev().SetArcCentre(X, Y); }
void tVornObject::SetArcAngle(double A) { Dev().SetArcAngle(A); }
void tVornObject::ArcAbout(double A, double Cx, double Cy) { Dev().ArcAbout(A, Cx, Cy); }
void tVornObject::LinePolar(double Angle, double Dist) { Dev().LinePolar(Angle, Dist); }
void tVornObject::SingleLineTo(double X, double Y) { Dev().SingleLineTo(X, Y); }

// A width serves the calls after it: DrawStdTitleBlock sets 0.8 for its border, then 0.2 for the
// grid.
void tVornObject::SetPenWidth(double W) { Dev().SetPenWidth(W); }
void tVornObject::RestorePenWidth() { Dev().RestorePenWidth(); }
void tVornObject::SetColor(uint8_t Index) { Dev().SetColor(Index); }
void tVornObject::SetLineStyle(uint8_t Index) { Dev().SetLineStyle(Index); }
// The device is asked, not the object, so after a change of device the answer is the new device's
// own point.
tPoint tVornObject::GetCurrentPoint() { return Dev().GetCurrentPoint(); }

void tVornObject::Line(double X1, double Y1, double X2, double Y2) { Dev().Line(X1, Y1, X2, Y2); }
void tVornObject::Arc(double X0, double Y0, double R, double A1, double A2) {
  Dev().Arc(X0, Y0, R, A1, A2);
}
void tVornObject::Rectangle(double X, double Y, double W, double H) { Dev().Rectangle(X, Y, W, H); }
void tVornObject::EllipseArc(double Xc, double Yc, double Ra, double Rb, double A1, double A2) {
  Dev().EllipseArc(Xc, Yc, Ra, Rb, A1, A2);
}
void tVornObject::RadialLine(double X0, double Y0, double Angle, double R1, double R2) {
  // The forwarder finds the two points itself and draws a plain line.
  double x1, y1, x2, y2;
  PolarPoint(x1, y1, X0, Y0, Angle, R1);
  PolarPoint(x2, y2, X0, Y0, Angle, R2);
  Dev().Line(x1, y1, x2, y2);
}
void tVornObject::Circle(double X, double Y, double R) { Dev().Circle(X, Y, R); }

void tVornObject::Text(const std::string& S, int J, double X, double Y, double W, double H,
                       double Reserved, double A) {
  Dev().Text(S, J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextFont(const std::string& S, const std::string& FontName, int J, double X,
                           double Y, double W, double H, double Reserved, double A) {
  Dev().TextFont(S, FontName, J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextDefaultFont(const std::string& S, int J, double X, double Y, double W,
                                  double H, double Reserved, double A) {
  // Goes through the device's TextFont with an empty font name, not through its Text, so a change
  // to Text alone does not reach this call.
  Dev().TextFont(S, "", J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextCentred(const std::string& S, double X, double Y, double W, double H) {
  Dev().TextCentred(S, X, Y, W, H);
}
// TableText carries neither font nor height, so this has to come first. The title blocks pass an
// empty name when only the height changes, and set 4 again after a smaller text.
void tVornObject::SetTableFont(const std::string& FontName, double H) {
  Dev().SetTableFont(FontName, H);
}
void tVornObject::TableText(const std::string& S, double X, double Y) { Dev().TableText(S, X, Y); }
void tVornObject::DrawTable(bool Grid, const std::string& Title, double X, double Y, int Rows,
                            int Cols, double RowH, double ColW, tTableCells Cells,
                            int TitleFontH, int CellFontH) {
  Dev().DrawTable(Grid, Title, X, Y, Rows, Cols, RowH, ColW, Cells, TitleFontH, CellFontH);
}

void tVornObject::RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                            double AngleDeg) {
  Dev().RadiusDim(S, X0, Y0, R1, R2, AngleDeg);
}
void tVornObject::AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                             const std::string& S) {
  Dev().AlignedDim(Kind, Where, X1, Y1, X2, Y2, S);
}
void tVornObject::OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                            double Row, const std::string& S) {
  Dev().OffsetDim(Kind, Where, X1, Y1, X2, Y2, Row, S);
}
void tVornObject::AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                           double A2) {
  Dev().AngleDim(S, X0, Y0, R, A1, A2);
}
void tVornObject::ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R,
                               double A1, double A2, double Row) {
  Dev().ArcLengthDim(Kind, S, X0, Y0, R, A1, A2, Row);
}
void tVornObject::AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                            double A2) {
  Dev().AngleMark(S, X0, Y0, R, A1, A2);
}

void tVornObject::PickPoint() { Dev().PickPoint(); }
void tVornObject::Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                            double X4, double Y4) {
  Dev().Intercept(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// Pushes nest, and each needs its own Pop. The title blocks push 1 / gScale to cancel the frame's
// scale: at gScale 50 the factor 50 times 0.02 is 1, so an offset pushed after that is in paper
// millimetres.
void tVornObject::Push(double X0, double Y0, double Angle, double SX, double SY) {
  Dev().Push(X0, Y0, Angle, SX, SY);
}
void tVornObject::Pop() { Dev().Pop(); }
// This and the next two answer for the device in use at the call, so a result kept across a change
// of device no longer applies.
tPoint tVornObject::ToDevice(double X, double Y) { return Dev().ToDevice(X, Y); }
tPixel tVornObject::ToDevicePixel(double X, double Y) { return Dev().ToDevicePixel(X, Y); }
double tVornObject::CurrentScale() { return Dev().CurrentScale(); }
