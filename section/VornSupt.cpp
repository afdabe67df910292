// The section class tree: the class of each support kind, the layer dispatch,
// and the operations that only call others.

#include "section/VornSupt.h"

#include "section/SecPara.h"

tGraphObj* NewSectionObject(int Kind) {
  switch (Kind) {
    case skSMC_B: return new tVornSMC_B;
    case skSMC_A: return new tVornSMC_A;
    case skSMC_U: return new tVornSMC_U;
    case skC3_B: return new tVornC3_B;
    case skC3_A: return new tVornC3_A;
    case skC3_U: return new tVornC3_U;
    case skARC_B: return new tVornARC_B;
    case skARC_A: return new tVornARC_A;
    case skTS_I: return new tVornTS_I;
    case skTF_I: return new tVornTF_I;
    case skTV_B: return new tVornTV_B;
    case skTV_A: return new tVornTV_A;
    default: return nullptr;  // kind 13 has no drawing
  }
}

// ----------------------------------------------------------- layer dispatch

namespace {

// The layers in drawing order.  The ballast and floor come last: they leave
// gaps for the track and the ditch drawn before them.  Bit 16 and bits 19 to
// 31 draw nothing.
struct tLayerStep {
  TSecLayer Bit;
  void (*Run)(tVornSec_X& Section);
};

constexpr tLayerStep kLayerOrder[] = {
    {slExcavation, [](tVornSec_X& s) { s.DrawExcavationOutline(); }},
    {slBlastHoles, [](tVornSec_X& s) { s.DrawBlastHoleLayout(); }},
    {slMainSupport, [](tVornSec_X& s) { s.DrawMainSupport(); }},
    {slRoofMesh, [](tVornSec_X& s) { s.DrawRoofMesh(); }},
    {slSideMesh, [](tVornSec_X& s) { s.DrawSideMesh(); }},
    {slProps, [](tVornSec_X& s) { s.DrawProps(); }},
    {slOuterDims, [](tVornSec_X& s) { s.DrawOuterDimensions(); }},
    {slInnerDims, [](tVornSec_X& s) { s.DrawInnerDimensions(); }},
    {slCenterLine, [](tVornSec_X& s) { s.DrawCenterLine(gCenterX); }},
    {slHaunchLine, [](tVornSec_X& s) { s.DrawHaunchLine(gHaunchY); }},
    {slDitch, [](tVornSec_X& s) { s.DrawDitch(); }},
    {slPipes, [](tVornSec_X& s) { s.DrawPipes(); }},
    {slLamps, [](tVornSec_X& s) { s.DrawLamps(); }},
    {slTrack, [](tVornSec_X& s) { s.DrawTrack(); }},
    {slCableHooks, [](tVornSec_X& s) { s.DrawCableHooks(); }},
    {slJunctionSections, [](tVornSec_X& s) { s.DrawJunctionSections(); }},
    {slConveyor, [](tVornSec_X& s) { s.DrawConveyor(); }},
    {slGround, [](tVornSec_X& s) { s.DrawBallastAndFloor(); }},
};

}  // namespace

void tVornSec_X::Draw() { DrawLayers(); }

void tVornSec_X::DrawLayers() {
  // The rough rock lines follow the support thickness of the kind (shotcrete,
  // steel height or bearing plate).
  fRoughStep = gSecPara.Az / 3;
  fRoughAmplitude = gSecPara.Az / 15;
  fRoughRegular = false;
  for (const tLayerStep& step : kLayerOrder) {
    SetPenWidth(0);
    if (LayerIsOn(step.Bit)) step.Run(*this);
  }
  SetPenWidth(0);
}

// ------------------------------------------------------- empty slots

// The root draws no outline, support, mesh, props or inner dimensions of its
// own; the kinds do, where they have them.
void tVornSec_X::DrawExcavationOutline() {}
void tVornSec_X::DrawMainSupport() {}
void tVornSec_X::DrawRoofMesh() {}
void tVornSec_X::DrawSideMesh() {}
void tVornSec_X::DrawProps() {}
void tVornSec_X::DrawInnerDimensions() {}

void tVornSec_BA::DrawArchOutline(double, double, double, double) {}
void tVornSec_BA::DrawLining() {}
void tVornSec_BA::Reserved1() {}
void tVornSec_BA::Reserved2() {}
void tVornSec_BA::DrawBolts() {}

// ------------------------------------------------------- main support

// A bare roadway has no support: its outline stands for it.
void tVornSMC_B::DrawMainSupport() { DrawExcavationOutline(); }
void tVornC3_B::DrawMainSupport() { DrawExcavationOutline(); }
void tVornARC_B::DrawMainSupport() { DrawExcavationOutline(); }
void tVornTV_B::DrawMainSupport() { DrawExcavationOutline(); }

// Bolted arches: the shotcrete first, the bolts through it.
void tVornSMC_A::DrawMainSupport() {
  DrawLining();
  DrawBolts();
}
void tVornC3_A::DrawMainSupport() {
  DrawLining();
  DrawBolts();
}
void tVornARC_A::DrawMainSupport() {
  DrawLining();
  DrawBolts();
}

// The right trapezoid sets its bolts first; the lining is drawn over their heads.
void tVornTV_A::DrawMainSupport() {
  DrawBolts();
  DrawLining();
}

// Kinds 9 and 10 share the trapezoid and the I-beam set.
void tVornTF_I::DrawExcavationOutline() { DrawTrapezoidOutline(); }
void tVornTF_I::DrawMainSupport() { DrawIBeamSet(); }
void tVornTS_I::DrawExcavationOutline() { DrawTrapezoidOutline(); }
void tVornTS_I::DrawMainSupport() { DrawIBeamSet(); }
