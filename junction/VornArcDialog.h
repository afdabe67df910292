#pragma once
// The curved roadway's dialog: its curve, widths and track, its placement,
// its plan layers and the cut of its radius lines.

#include <vector>

#include "junction/Placement.h"
#include "junction/PlanLayerBoxes.h"
#include "junction/VornArc.h"
#include "kernel/VornBind.h"
#include "platform/Forms.h"

// "frmARC": designs, places, draws and stores a curved roadway.  Created once,
// hidden and shown again; showing it makes the curved roadway the object kind.
class TfrmARC : public platform::TForm {
 public:
  TfrmARC();

  // A new curved roadway as the current object.
  tArcTunnel* beg();
  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);
  // The layer boxes with their layers of gPlanLayerSet.
  std::vector<tPlanLayerBox> PlanLayerBoxes();
  // The layer boxes as gPlanLayerSet holds the layers.
  void ShowPlanLayers();

  // --- handlers
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  void edtVRChange();
  void edtThitaChange();
  void edtD1Change();
  void edtC1Change();
  void edtxmChange();
  void edtZ1Change();
  void rdoDoubleClick();
  void SpeedButton7Click();
  // Places the curve at the stored end nearest the insertion point.
  void spdCaptureClick();
  // Draws the curve and asks whether to store it.
  void spdDrawGraphClick();
  // The current junction or roadway's ends into the connection-point list.
  void btnSavePointsClick();

  // --- pages
  platform::TPageControl PageControl1{*this, "PageControl1"};

  // 平面图层: the plan layers and the cut of the radius lines
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "平面图层"};
  platform::TPanel pnlLayers{TabSheet1, "pnlLayers"};
  platform::TCheckBox chkPurify{pnlLayers, "chkPurify", "净巷道轮廓", true};
  platform::TCheckBox chkRoute{pnlLayers, "chkRoute", "线路", true};
  platform::TCheckBox chkGross{pnlLayers, "chkGross", "毛巷道轮廓"};
  platform::TCheckBox chkWidth{pnlLayers, "chkWidth", "宽度c,d,TW", true};
  platform::TCheckBox chkLength{pnlLayers, "chkLength", "长度L,P,s,g", true};
  platform::TCheckBox chkRadius{pnlLayers, "chkRadius", "弧与半径", true};
  platform::TTrackBar TrackBar1{TabSheet1, "TrackBar1", 0, 10};

  // 平面参数: placement, curve, widths, track
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "平面参数"};
  TPlacementGroup Place{TabSheet2};

  platform::TGroupBox grpCurve{TabSheet2, "grpCurve", "弯道"};
  platform::TLabel lblVR{grpCurve, "lblVR", "弯道半径"};
  platform::TEdit edtVR{grpCurve, "edtVR", "15000"};
  platform::TLabel lblThita{grpCurve, "lblThita", "转角"};
  platform::TEdit edtThita{grpCurve, "edtThita"};

  platform::TGroupBox grpWidth{TabSheet2, "grpWidth", "巷道宽度"};
  platform::TLabel lblD1{grpWidth, "lblD1", "D1"};
  platform::TEdit edtD1{grpWidth, "edtD1", "1300"};
  platform::TLabel lblC1{grpWidth, "lblC1", "C1"};
  platform::TEdit edtC1{grpWidth, "edtC1", "1300"};
  platform::TLabel lblxm{grpWidth, "lblxm", "中心距"};
  platform::TEdit edtxm{grpWidth, "edtxm", "1300"};
  platform::TLabel lblZ1{grpWidth, "lblZ1", "支护厚度"};
  platform::TEdit edtZ1{grpWidth, "edtZ1"};

  platform::TRadioGroup rdoDouble{TabSheet2, "rdoDouble", "线路", {"&1单轨线路", "&2双轨线路"}};
  platform::TPanel pnlPoint{TabSheet2, "pnlPoint"};
  platform::TSpeedButton SpeedButton7{pnlPoint, "SpeedButton7", "鼠标取点"};
  platform::TSpeedButton spdCapture{pnlPoint, "spdCapture", "调整到连接点"};

  // Section pages: no code reads them.
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "断面图层"};
  platform::TTabSheet TabSheet4{PageControl1, "TabSheet4", "断面参数"};

  // --- the bottom panel
  platform::TPanel pnlBottom{*this, "pnlBottom"};
  platform::TSpeedButton spdDrawGraph{pnlBottom, "spdDrawGraph", "绘圆弧巷道"};
  platform::TButton btnSavePoints{pnlBottom, "btnSavePoints", "保存连接点信息"};

  // The dialog's controls tied to the design state, in the order the
  // activation shows them.
  tBindTable Bind;

 private:
  std::vector<tBindRow> BindRows();
};
