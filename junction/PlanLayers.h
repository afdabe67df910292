#pragma once
// The plan layers of the junction dialogs, one control group with the same
// names in both.
//
// The plane-junction and the inclined-junction dialog each embed a
// TPlanLayerGroup on their layer page: the outline layers (grpLayers:
// chkPurify, chkRoute, chkGross, chkEveryMeter, chkBeezer, and chkProlong for
// the roadway extensions), the dimension layers (grpDims: chkCrotch, chkWidth,
// chkLength, chkRadius, chkPoints) and the slider TrackBar1 of the arc
// dimensions, side by side.  Each box includes its layer in gPlanLayerSet when
// it becomes checked and excludes it when unchecked; the three of the default
// layer set {0, 1, 5} start checked.  A dialog adds boxes of its own to
// grpDims (KeepLayer, and to its list of boxes) and its buttons after the
// slider:
//
//   TPlanLayerGroup Layers{TabSheet3, "线路尺寸", gXmJcdArcCut};
//   platform::TCheckBox CheckBox5{Layers.grpDims, "CheckBox5", "线路特征点"};
//   platform::TBitBtn BitBtn3{Layers, "BitBtn3", "标注全选"};

#include <string>
#include <vector>

#include "junction/PlanLayerBoxes.h"
#include "platform/Forms.h"

// A slider of the arc-dimension cut (0 to 10, vertical, its selection 0 to
// 10), whose selection starts where the thumb stands.  It keeps Cut, the cut
// of the arc dimensions its dialog's drawings take (tArcDimCut, VORNComm.h),
// from the start and whenever the thumb moves.
void SetUpArcCutBar(platform::TTrackBar& Bar, tArcDimCut& Cut);
// The cut the slider's selection gives.
tArcDimCut ArcCutOf(const platform::TTrackBar& Bar);

class TPlanLayerGroup : public platform::TPanel {
 public:
  // CrotchCaption: the caption of the turnout dimension layer's box; Cut:
  // the dialog's cut of the arc dimensions, which the slider keeps.
  TPlanLayerGroup(platform::TWinControl& Parent, const std::string& CrotchCaption, tArcDimCut& Cut);

  // The box keeps the plan layer Bit in gPlanLayerSet by its checked state.
  static void KeepLayer(platform::TCheckBox& Box, int Bit);
  // The group's layer boxes with their layers (ShowPlanLayerBoxes shows
  // gPlanLayerSet in them).
  std::vector<tPlanLayerBox> Boxes();
  // Every dimension layer, the gross outline, the metre sections and the
  // extensions on, through the boxes' own handlers.
  void CheckAll();
  // The cut of the radius dimensions the slider stands at.
  tArcDimCut ArcCut() const;

  platform::TGroupBox grpLayers{*this, "grpLayers", "主图图层"};
  platform::TCheckBox chkPurify{grpLayers, "chkPurify", "净巷道轮廓", true};
  platform::TCheckBox chkRoute{grpLayers, "chkRoute", "线路", true};
  platform::TCheckBox chkGross{grpLayers, "chkGross", "毛巷道轮廓"};
  platform::TCheckBox chkEveryMeter{grpLayers, "chkEveryMeter", "每米断面线"};
  platform::TCheckBox chkBeezer{grpLayers, "chkBeezer", "牛鼻子柱墩", true};
  platform::TCheckBox chkProlong{grpLayers, "chkProlong", "巷道延长段"};
  platform::TGroupBox grpDims{*this, "grpDims", "标注图层"};
  platform::TCheckBox chkCrotch;
  platform::TCheckBox chkWidth{grpDims, "chkWidth", "宽度c,d,TW"};
  platform::TCheckBox chkLength{grpDims, "chkLength", "长度L,P,s,g"};
  platform::TCheckBox chkRadius{grpDims, "chkRadius", "弧与半径"};
  platform::TCheckBox chkPoints{grpDims, "chkPoints", "型值点标识"};
  // Where the radius lines of the arc dimensions start, in tenths of the
  // radius (the selection's start, which follows the thumb).
  platform::TTrackBar TrackBar1{*this, "TrackBar1", 0, 10};
};
