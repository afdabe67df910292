#pragma once
// The plan-layer check boxes of the junction and roadway dialogs.
//
// Each dialog keeps its boxes with the layer of gPlanLayerSet that each one
// switches; its click handlers put the layer in or out (PlanLayerFromCheckBox),
// and ShowPlanLayerBoxes makes the boxes show the set again after something
// else changed it (another dialog, the frame dialog's redraw).

#include <span>

#include "kernel/VORNComm.h"
#include "platform/Forms.h"

struct tPlanLayerBox {
  platform::TCheckBox* Box = nullptr;
  int Layer = 0;  // bit of gPlanLayerSet
};

// Each box checked exactly when its layer is on.  A box that changes runs its
// click handler, which leaves its layer as it is.
inline void ShowPlanLayerBoxes(std::span<const tPlanLayerBox> Boxes) {
  for (const tPlanLayerBox& b : Boxes) b.Box->setChecked(PlanLayerIsOn(b.Layer));
}
