#pragma once
// Plane geometry on points, shared by the devices and the drawing objects:
// the point forms of the common routines' PolarPoint, Distance and
// VectorAngle (kernel/VORNComm.h).

#include <numbers>

#include "kernel/VORNComm.h"

inline constexpr double kPi = std::numbers::pi;

// P moved Dist along the direction Angle (radians).
inline tPoint Polar(const tPoint& P, double Angle, double Dist) {
  tPoint Q;
  PolarPoint(Q.x, Q.y, P.x, P.y, Angle, Dist);
  return Q;
}
inline tPoint Polar(double X0, double Y0, double Angle, double Dist) {
  return Polar(tPoint{X0, Y0}, Angle, Dist);
}
// The same with the direction in degrees.
inline tPoint PolarDeg(double X0, double Y0, double AngleDeg, double Dist) {
  tPoint Q;
  PolarPointDeg(Q.x, Q.y, X0, Y0, AngleDeg, Dist);
  return Q;
}

inline double Dist(const tPoint& P, const tPoint& Q) { return Distance(P.x, P.y, Q.x, Q.y); }

// The direction from From to To, as VectorAngle gives it.
inline double Dir(const tPoint& From, const tPoint& To) {
  return VectorAngle(To.x - From.x, To.y - From.y);
}

// The mirror image across the x axis.
inline tPoint MirrorY(const tPoint& P) { return {P.x, -P.y}; }
