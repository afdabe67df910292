// The drawing layers and the facilities: the layer buttons with the input
// panels they enable, the facility inputs, and what every page change does
// (the ditch areas for the frame dialog, the blast-hole rings).

#include "kernel/VORNComm.h"
#include "section/SecCtrl.h"
#include "section/suprtdlg.h"

namespace {

// The layer each button sets while it is down (section/SecPara.h).
struct tLayerButton {
  platform::TSpeedButton TDlgSupport::*Button;
  TSecLayer Bit;
};

constexpr tLayerButton kLayerButtons[] = {
    {&TDlgSupport::spdAdum, slExcavation},    {&TDlgSupport::spdHoles, slBlastHoles},
    {&TDlgSupport::spdSupp, slMainSupport},   {&TDlgSupport::spdWebT, slRoofMesh},
    {&TDlgSupport::spdWebS, slSideMesh},      {&TDlgSupport::spdPill, slProps},
    {&TDlgSupport::spdSizO, slOuterDims},     {&TDlgSupport::spdSizI, slInnerDims},
    {&TDlgSupport::spdCenL, slCenterLine},    {&TDlgSupport::spdHauL, slHaunchLine},
    {&TDlgSupport::spdDitch, slDitch},        {&TDlgSupport::spdGround, slGround},
    {&TDlgSupport::spdPipe, slPipes},         {&TDlgSupport::spdLamp, slLamps},
    {&TDlgSupport::spdtrack, slTrack},        {&TDlgSupport::spdTrans, slConveyor},
    {&TDlgSupport::spdHook, slCableHooks},    {&TDlgSupport::spdJCDDM, slJunctionSections},
};

// The button's layer; -1 for a control that is no layer button.
int LayerOfButton(TDlgSupport& d, const platform::TObject* Button) {
  for (const tLayerButton& b : kLayerButtons)
    if (&(d.*b.Button) == Button) return b.Bit;
  return -1;
}

// Puts the buttons up and clears their layers, without their own actions:
// the facility panels keep their look.
void Raise(TDlgSupport& d, std::initializer_list<platform::TSpeedButton*> Buttons) {
  for (platform::TSpeedButton* b : Buttons) {
    b->setDown(false);
    LayerOff(LayerOfButton(d, b));
  }
}

}  // namespace

// ------------------------------------------------------------- the layers

void TDlgSupport::layerSec(platform::TObject* Sender) {
  const int bit = LayerOfButton(*this, Sender);
  if (bit < 0) return;
  if (static_cast<platform::TSpeedButton*>(Sender)->Down())
    LayerOn(bit);
  else
    LayerOff(bit);
}

void TDlgSupport::PanelLook(platform::TWinControl& Panel, bool On) {
  Panel.setEnabled(On);
  Panel.setFontColor(On ? platform::clBlack : platform::clGray);
}

void TDlgSupport::LayerProc(platform::TObject* Sender, platform::TWinControl& Panel) {
  layerSec(Sender);
  if (auto* b = dynamic_cast<platform::TSpeedButton*>(Sender)) PanelLook(Panel, b->Down());
}

void TDlgSupport::spdtrackClick() {
  LayerProc(&spdtrack, pnlTrack);
  if (!spdtrack.Down()) return;
  // A track lies on ballast.
  edtStoneH.setText("200");
  spdGround.setDown(true);
  LayerProc(&spdGround, pnlGround);
}

void TDlgSupport::spdHolesClick() {
  layerSec(&spdHoles);
  if (!spdHoles.Down()) return;
  // The blast-hole layout is drawn with the excavation outline only.
  spdAdum.setDown(true);
  LayerOn(slExcavation);
  Raise(*this, {&spdSupp, &spdWebT, &spdWebS, &spdPill, &spdSizO, &spdSizI, &spdCenL, &spdHauL, &spdDitch,
                &spdGround, &spdPipe, &spdLamp, &spdtrack, &spdTrans, &spdHook, &spdJCDDM});
}

void TDlgSupport::spdJCDDMClick() {
  layerSec(&spdJCDDM);
  const bool down = spdJCDDM.Down();
  for (platform::TGroupBox* p : {&pnlJCDDM2, &pnlJCDDM3}) p->setFontColor(down ? platform::clBlack : platform::clGray);
  if (!down) return;
  // The junction's small sections stand beside the main support: the
  // dimensions, lines and facilities go.  The hole layout, whose button the
  // group has just put up, goes with it.
  LayerOff(slBlastHoles);
  Raise(*this, {&spdWebT, &spdWebS, &spdPill, &spdSizO, &spdSizI, &spdCenL, &spdHauL, &spdDitch, &spdGround,
                &spdPipe, &spdLamp, &spdtrack, &spdTrans, &spdHook});
}

// ---------------------------------------------------------- facilities

void TDlgSupport::rdoTrackSiteClick() {
  const bool twoTracks = rdoTrackSite.ItemIndex() == 2;
  lblTrackDS.setVisible(twoTracks);
  edtTrackDS.setVisible(twoTracks);
  SetLbl(lblTrackX, twoTracks ? "左轨距中线" : "轨道距中线");
}

void TDlgSupport::rdoTransShapeClick() {
  const int style = rdoTransShape.ItemIndex();
  if (style < 0 || style > 3) return;
  LoadPicture(imgTrans, "Trans" + std::to_string(style + 1) + ".bmp");
}

void TDlgSupport::edtStoneHChange() { edtStoneH0.setText(edtStoneH.Text()); }
void TDlgSupport::edtDr21Change() { edtDr.setText(pnlJCDDM2.edtDr.Text()); }
void TDlgSupport::edtDl31Change() { edtDl.setText(pnlJCDDM3.edtDl.Text()); }

// ----------------------------------------------------------- page change

namespace {

// Net and gross area of the ditch channel, mm²: a rectangular channel with
// walls of 100 mm and a floor of 100 mm, or a simple trapezoid dug in the rock.
void DitchAreas(int Shape, double Depth, double Width, double& Net, double& Gross) {
  if (Shape == 2) {
    Net = Gross = Depth * (Width - 50);
  } else {
    Net = Width * Depth;
    Gross = (Width + 200) * (Depth + 100);
  }
}

}  // namespace

void TDlgSupport::PgsChange() {
  std::string net = "  ", gross = "  ";
  if (spdDitch.Down()) {
    double n = 0, g = 0;
    DitchAreas(rdoDitchShape.ItemIndex(), EditFloat(edtDitchH), EditFloat(edtDitchW), n, g);
    net = FixText(n * 1e-6);
    gross = FixText(g * 1e-6);
  }
  if (platform::TEdit* e = FrameEdit("edtWS")) e->setText(net);
  if (platform::TEdit* e = FrameEdit("edtGWS")) e->setText(gross);
  CalcuTop();
}
