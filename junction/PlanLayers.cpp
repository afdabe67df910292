/*
 * Connects the layer boxes and the arc-cut slider to the state that drawing reads. Boxes() is the
 * one list of box and layer pairs, used both to install the click handlers and to show the set
 * again. The slider writes its cut straight into the caller's variable, which must outlive the
 * bar.
 */
#include "junction/PlanLayers.h"

#include "kernel/VORNComm.h"

TPlanLayerGroup::TPlanLayerGroup(platform::TWinControl& Parent, const std::string& CrotchCaption,
                                 tArcDimCut& Cut)
    : TPanel(Parent, "pnlLayers"), chkCrotch(grpDims, "chkCrotch", CrotchCaption) {
  setLayout(platform::TLayout::Row);
  for (const tPlanLayerBox& b : Boxes()) KeepLayer(*b.Box, b.Layer);
  // The extensions have no layer bit, so this box sets a flag and stays out of Boxes().
  chkProlong.OnClick = [this] { gExtensionOn = chkProlong.Checked(); };
  SetUpArcCutBar(TrackBar1, Cut);
}

void SetUpArcCutBar(platform::TTrackBar& Bar, tArcDimCut& Cut) {
  Bar.setOrientation(platform::TTrackBarOrientation::trVertical);
  Bar.setSelStart(0);
  Bar.setSelEnd(10);
  Bar.setHint(" 切断半径标注的比例");
  Bar.OnChange = [&Bar, &Cut] {
    // The selection must move first, because ArcCutOf reads SelStart and not the thumb.
    Bar.setSelStart(Bar.Position());
    Cut = ArcCutOf(Bar);
  };
  Cut = ArcCutOf(Bar);
}

tArcDimCut ArcCutOf(const platform::TTrackBar& Bar) {
  // With the thumb at 3 and the end at 10 this gives 0.3 and 7 / 70 = 0.1.
  return {Bar.SelStart() * 0.1, (Bar.SelEnd() - Bar.SelStart()) / 70.0};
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

tArcDimCut TPlanLayerGroup::ArcCut() const { return ArcCutOf(TrackBar1); }
