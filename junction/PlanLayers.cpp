#include "junction/PlanLayers.h"

#include "kernel/VORNComm.h"

TPlanLayerGroup::TPlanLayerGroup(platform::TWinControl& Parent, const std::string& CrotchCaption)
    : TPanel(Parent, "pnlLayers"), chkCrotch(grpDims, "chkCrotch", CrotchCaption) {
  setLayout(platform::TLayout::Row);
  for (const tPlanLayerBox& b : Boxes()) KeepLayer(*b.Box, b.Layer);
  chkProlong.OnClick = [this] { gExtensionOn = chkProlong.Checked(); };
  TrackBar1.setOrientation(platform::TTrackBarOrientation::trVertical);
  TrackBar1.setSelStart(0);
  TrackBar1.setSelEnd(10);
  TrackBar1.setHint(" 切断半径标注的比例");
  TrackBar1.OnChange = [this] { TrackBar1.setSelStart(TrackBar1.Position()); };
}

void TPlanLayerGroup::KeepLayer(platform::TCheckBox& Box, int Bit) {
  Box.OnClick = [&Box, Bit] { PlanLayerFromCheckBox(Box, Bit); };
}

std::vector<tPlanLayerBox> TPlanLayerGroup::Boxes() {
  return {{&chkPurify, 0}, {&chkRoute, 1},  {&chkGross, 2},  {&chkEveryMeter, 4}, {&chkBeezer, 5},
          {&chkCrotch, 6}, {&chkWidth, 7},  {&chkLength, 8}, {&chkRadius, 9},     {&chkPoints, 10}};
}

void TPlanLayerGroup::CheckAll() {
  for (platform::TCheckBox* box :
       {&chkCrotch, &chkWidth, &chkLength, &chkRadius, &chkEveryMeter, &chkProlong, &chkGross})
    box->setChecked(true);
}

tArcDimCut TPlanLayerGroup::ArcCut() const {
  return {TrackBar1.SelStart() * 0.1, (TrackBar1.SelEnd() - TrackBar1.SelStart()) / 70.0};
}
