#pragma once
// VornArc: the curved roadway (its dialog: VornArcDialog.h).
//
// A curved roadway (object kind 8) turns through the angle theta (gArcTheta)
// on a track curve of radius R (gCurveRadius), with a single or a double
// track (gArcTrackCount).  Its frame: origin at the start of the first track,
// x along the start direction, y to the left; the centre of curvature lies
// at (0, R), and a point of the curve at the centre angle t (radians) lies at
// t = 3 pi/2 at the start, 3 pi/2 + theta at the end (the roadway turns to
// the left).  With xm the track-centre distance (gTrackXmCopy, taken by the
// junctions' CalcLayout): the first track has radius R, the second R - xm,
// the left wall R - xm - D1 and the right wall R + C1.  It is drawn unmirrored
// whatever the opening side.

#include "junction/VornTunl.h"

class tArcTunnel : public tTunnel00 {
 public:
  tObjectKind JcdKind() const override { return okVornArcTunnel; }
  // The junctions' drawing sequence and CalcLayout, drawn as turning left
  // (gOpeningSide +1 while it draws, as the redraw draws it).
  void Draw() override;
  void DrawNetOutline() override;
  void DrawTrack() override;
  void DrawGrossOutline() override;
  void DimWidths() override {}
  // The radius, the half-widths, the track-centre distance and the support
  // within their limits and positive, and the inner walls' radii, which the
  // arcs are drawn with.
  std::optional<std::string> InputRefusal() const override;
  // The right-hand wall's length, in the pen in force.
  void DimLengths() override;
  // The radii (cut at gArcTunnelCut's share of R, which the dialog's slider
  // keeps), the turning angle and the track's length.
  void DimArcs() override;
  // Start and end record C1, xm, D1, z1.
  void StoreRecord() override;
  // The start (on the second track of a double track) and the end of the
  // first track, through the device; false, with the message, at a scale
  // other than the main drawing's, and without a device.
  bool AddConnectionPoints() override;
};

// What a curved roadway's drawing record keeps.
const tRecordFields& CurvedRoadwayRecordFields();
