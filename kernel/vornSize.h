#pragma once
// Dimensions and rubble-stone fills, built from the path operations.
//
// tsize is the layer of the device tree between tDevice and the devices: it
// implements the dimension operations (Arrow to AngleMark) and the stone fills
// (DrawStone to FillArcStripWithStones) with Line, Arc, MoveTo/LineTo and Text,
// so the screen, the printed page and AutoCAD get the same arrowheads,
// dimension lines, texts and stones.  Sizes meant on paper (arrow lengths,
// row pitches, text heights, gaps) are paper millimetres divided by gScale.

#include "kernel/VornDevi.h"

// Direction on the device of the current frame's x axis; recomputed by
// tsize::UpdateAxisAngle before every upright-text decision.
extern double gAxisAngle;

class tsize : public tDevice {
 public:
  void Arrow(double X1, double Y1, double X2, double Y2) override;
  void DimLine(int Kind, double X1, double Y1, double X2, double Y2) override;
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override;
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override;
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override;
  void ArcArrow(double X0, double Y0, double R, double A, double L) override;
  void ArcDimLine(int Kind, double X0, double Y0, double R, double A1, double A2) override;
  void ArcDimText(const std::string& S, double X0, double Y0, double R, double A1,
                  double A2) override;
  void AngleDim(const std::string& S, double X0, double Y0, double R, double A1,
                double A2) override;
  void ArcLengthDim(int Kind, const std::string& S, double X0, double Y0, double R, double A1,
                    double A2, double Row) override;
  void ArchHeightDim(const std::string& S, double X0, double Y0, double A, double H, double C,
                     double B, double Row) override;
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                 double A2) override;
  void DrawStone(double X, double Y, double Size) override;
  void FillStripWithStones(double X0, double Y0, double Angle, double Length, double Thickness,
                           double Spacing) override;
  void FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                              double Thickness, double Spacing) override;

  // The normal of P1->P2 turned by +pi/2, 0.5 paper millimetres long.
  static void ArrowNormal(double& NX, double& NY, double X1, double Y1, double X2, double Y2);
  // gAxisAngle := the device direction of the current frame's x axis.
  void UpdateAxisAngle();

  // The most stones one straight strip draws, and one arc strip.
  static constexpr int kMaxStripStones = 499;
  static constexpr int kMaxArcStones = 10000;
};

// The degree-minute-second text of the angle dimensions: D.M'S and a double
// quote, from an angle in degrees (seconds rounded half to even; 60 seconds
// stay 60).
std::string AngleDimText(double Degrees);
