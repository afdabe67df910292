#include "kernel/VornObjt.h"

#include <cmath>
#include <utility>

// Every forwarder sends its call to the one device in use.
#define DEV (*gCurrentDevice)

void tVornObject::Draw() { DEV.DrawDefault(); }
void tVornObject::Prepare() {}
void tVornObject::DrawSummaryTable() { throw tAbstractCall("DrawSummaryTable"); }
void tVornObject::DrawSizeTable() { throw tAbstractCall("DrawSizeTable"); }
void tVornObject::DrawStdTitleBlock() { throw tAbstractCall("DrawStdTitleBlock"); }
void tVornObject::DrawTitleBlock() { throw tAbstractCall("DrawTitleBlock"); }
void tVornObject::DrawSectionTitleBlock() { throw tAbstractCall("DrawSectionTitleBlock"); }

void tVornObject::MoveTo(double X, double Y) { DEV.MoveTo(X, Y); }
void tVornObject::LineTo(double X, double Y) { DEV.LineTo(X, Y); }
void tVornObject::EndPath() { DEV.EndPath(); }
void tVornObject::ClosePath() { DEV.ClosePath(); }
void tVornObject::LineMode() { DEV.LineMode(); }
void tVornObject::ArcMode() { DEV.ArcMode(); }
void tVornObject::Forward(double Dist) { DEV.Forward(Dist); }
void tVornObject::SetDirection(double A) { DEV.SetDirection(A); }
void tVornObject::SetArcSecondPoint(double X, double Y) { DEV.SetArcSecondPoint(X, Y); }
void tVornObject::SetArcCentre(double X, double Y) { DEV.SetArcCentre(X, Y); }
void tVornObject::SetArcAngle(double A) { DEV.SetArcAngle(A); }
void tVornObject::ArcAbout(double A, double Cx, double Cy) { DEV.ArcAbout(A, Cx, Cy); }
void tVornObject::LinePolar(double Angle, double Dist) { DEV.LinePolar(Angle, Dist); }
void tVornObject::SingleLineTo(double X, double Y) { DEV.SingleLineTo(X, Y); }

void tVornObject::SetPenWidth(double W) { DEV.SetPenWidth(W); }
void tVornObject::RestorePenWidth() { DEV.RestorePenWidth(); }
void tVornObject::SetColor(uint8_t Index) { DEV.SetColor(Index); }
void tVornObject::SetLineStyle(uint8_t Index) { DEV.SetLineStyle(Index); }
tPoint tVornObject::GetCurrentPoint() { return DEV.GetCurrentPoint(); }

void tVornObject::Line(double X1, double Y1, double X2, double Y2) { DEV.Line(X1, Y1, X2, Y2); }
void tVornObject::Arc(double X0, double Y0, double R, double A1, double A2) {
  DEV.Arc(X0, Y0, R, A1, A2);
}
void tVornObject::Rectangle(double X, double Y, double W, double H) { DEV.Rectangle(X, Y, W, H); }
void tVornObject::EllipseArc(double Xc, double Yc, double Ra, double Rb, double A1, double A2) {
  DEV.EllipseArc(Xc, Yc, Ra, Rb, A1, A2);
}
void tVornObject::RadialLine(double X0, double Y0, double Angle, double R1, double R2) {
  // The forwarder finds the two points itself and draws a plain line.
  double x1, y1, x2, y2;
  PolarPoint(x1, y1, X0, Y0, Angle, R1);
  PolarPoint(x2, y2, X0, Y0, Angle, R2);
  DEV.Line(x1, y1, x2, y2);
}
void tVornObject::Circle(double X, double Y, double R) { DEV.Circle(X, Y, R); }

void tVornObject::Text(const std::string& S, int J, double X, double Y, double W, double H,
                       double Reserved, double A) {
  DEV.Text(S, J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextFont(const std::string& S, const std::string& FontName, int J, double X,
                           double Y, double W, double H, double Reserved, double A) {
  DEV.TextFont(S, FontName, J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextDefaultFont(const std::string& S, int J, double X, double Y, double W,
                                  double H, double Reserved, double A) {
  DEV.TextFont(S, "", J, X, Y, W, H, Reserved, A);
}
void tVornObject::TextCentred(const std::string& S, double X, double Y, double W, double H) {
  DEV.TextCentred(S, X, Y, W, H);
}
void tVornObject::SetTableFont(const std::string& FontName, double H) {
  DEV.SetTableFont(FontName, H);
}
void tVornObject::TableText(const std::string& S, double X, double Y) { DEV.TableText(S, X, Y); }
void tVornObject::DrawTable(bool Grid, const std::string& Title, double X, double Y, int Rows,
                            int Cols, double RowH, double ColW, tTableCells Cells,
                            int TitleFontH, int CellFontH) {
  DEV.DrawTable(Grid, Title, X, Y, Rows, Cols, RowH, ColW, Cells, TitleFontH, CellFontH);
}

void tVornObject::RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                            double AngleDeg) {
  DEV.RadiusDim(S, X0, Y0, R1, R2, AngleDeg);
}
void tVornObject::AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                             const std::string& S) {
  DEV.AlignedDim(Kind, Where, X1, Y1, X2, Y2, S);
}
void tVornObject::OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                            double Row, const std::string& S) {
  DEV.OffsetDim(Kind, Where, X1, Y1, X2, Y2, Row, S);
}
void tVornObject::AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                           double A2) {
  DEV.AngleDim(S, X0, Y0, R, A1, A2);
}
void tVornObject::ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R,
                               double A1, double A2, double Row) {
  DEV.ArcLengthDim(Kind, S, X0, Y0, R, A1, A2, Row);
}
void tVornObject::AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                            double A2) {
  DEV.AngleMark(S, X0, Y0, R, A1, A2);
}

void tVornObject::PickPoint() { DEV.PickPoint(); }
void tVornObject::Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                            double X4, double Y4) {
  DEV.Intercept(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void tVornObject::Push(double X0, double Y0, double Angle, double SX, double SY) {
  DEV.Push(X0, Y0, Angle, SX, SY);
}
void tVornObject::Pop() { DEV.Pop(); }
tPoint tVornObject::ToDevice(double X, double Y) { return DEV.ToDevice(X, Y); }
tPixel tVornObject::ToDevicePixel(double X, double Y) { return DEV.ToDevicePixel(X, Y); }
double tVornObject::CurrentScale() { return DEV.CurrentScale(); }
