#pragma once
// The page "大断面" of the two junction dialogs.
//
// Inside a junction the roadway is wider than on either side, and its largest
// cross-sections are designed like any roadway section.  The plane-junction
// and the inclined-junction dialog each embed one TLargeSectionPage on their
// page "大断面": the bottom widths and heights of the three roadways and of the
// characteristic sections TW, TN and TMW, the arch shape, and the buttons that
// take the widths from the layout, derive the heights and hand the chosen
// section to the section design dialog.  The controls carry the same names in
// both dialogs.
//
// The layout writes its widths and arch heights into the page of the junction
// dialog that is the active window (tVornJcd00::GetWidths, GetArchHeights).

#include <vector>

#include "platform/Forms.h"

class TLargeSectionPage : public platform::TPanel {
 public:
  explicit TLargeSectionPage(platform::TWinControl& Parent);
  ~TLargeSectionPage() override;
  TLargeSectionPage(const TLargeSectionPage&) = delete;
  TLargeSectionPage& operator=(const TLargeSectionPage&) = delete;

  // The page on the active window; nullptr when the active window has none.
  static TLargeSectionPage* Active();

  // The characteristic widths (gWidthTN, gWidthTW, gWidthTMW) and the bottom
  // widths of the three roadways, as rounded whole millimetres.
  void ShowWidths();
  // The characteristic widths alone.
  void ShowSectionWidths();
  // The full heights of semicircular-arch sections, width / 2 + wall height;
  // nothing unless 半圆拱 is chosen.  The three roadways' come first, so the
  // large sections' heights that are derived from roadway 1's see its new one.
  void ShowArchHeights();

  platform::TLabel lblNote1{*this, "lblNote1", "设定交岔点类型后"};
  platform::TLabel lblNote2{*this, "lblNote2", "从上往下依次执行"};
  platform::TButton btnGetB{*this, "btnGetB", "取巷道宽度"};

  // --- the three roadways: bottom width, wall height, full height
  platform::TGroupBox grpRoad1{*this, "grpRoad1", "分岔前主巷"};
  platform::TLabel lblB11{grpRoad1, "lblB11", "底宽"};
  platform::TEdit edtB11{grpRoad1, "edtB11"};
  platform::TLabel lblWallH10{grpRoad1, "lblWallH10", "墙高"};
  platform::TEdit edtWallH10{grpRoad1, "edtWallH10"};
  platform::TLabel lblWholeH10{grpRoad1, "lblWholeH10", "全高"};
  platform::TEdit edtWholeH10{grpRoad1, "edtWholeH10", "待计算"};

  platform::TGroupBox grpRoad2{*this, "grpRoad2", "岔后主巷"};
  platform::TLabel lblB21{grpRoad2, "lblB21", "底宽"};
  platform::TEdit edtB21{grpRoad2, "edtB21"};
  platform::TLabel lblWallH20{grpRoad2, "lblWallH20", "墙高"};
  platform::TEdit edtWallH20{grpRoad2, "edtWallH20"};
  platform::TLabel lblWholeH20{grpRoad2, "lblWholeH20", "全高"};
  platform::TEdit edtWholeH20{grpRoad2, "edtWholeH20", "待计算"};

  platform::TGroupBox grpRoad3{*this, "grpRoad3", "岔道"};
  platform::TLabel lblB31{grpRoad3, "lblB31", "底宽"};
  platform::TEdit edtB31{grpRoad3, "edtB31"};
  platform::TLabel lblWallH30{grpRoad3, "lblWallH30", "墙高"};
  platform::TEdit edtWallH30{grpRoad3, "edtWallH30"};
  platform::TLabel lblWholeH30{grpRoad3, "lblWholeH30", "全高"};
  platform::TEdit edtWholeH30{grpRoad3, "edtWholeH30", "待计算"};

  // --- the largest section
  platform::TGroupBox grpLargest{*this, "grpLargest", "最大断面"};
  platform::TLabel lblTW_W1{grpLargest, "lblTW_W1", "底宽"};
  platform::TEdit edtTW_W1{grpLargest, "edtTW_W1"};
  platform::TLabel lblWallHTn0{grpLargest, "lblWallHTn0", "墙高"};
  platform::TEdit edtWallHTn0{grpLargest, "edtWallHTn0"};
  platform::TLabel lblTW_H{grpLargest, "lblTW_H", "全高"};
  platform::TEdit edtTW_H{grpLargest, "edtTW_H", "待计算"};

  // --- the three characteristic sections, one to be designed
  platform::TPanel pnlTW{*this, "pnlTW"};
  platform::TRadioButton rdoTW{pnlTW, "rdoTW", "TW断面", true};
  platform::TEdit edtTW_w{pnlTW, "edtTW_w"};
  platform::TEdit edtWholeHtw0{pnlTW, "edtWholeHtw0", "待计算"};
  platform::TPanel pnlTN{*this, "pnlTN"};
  platform::TRadioButton rdoTN{pnlTN, "rdoTN", "TN断面"};
  platform::TEdit edtTN_w{pnlTN, "edtTN_w"};
  platform::TEdit edtTN_H{pnlTN, "edtTN_H", "待计算"};
  platform::TPanel pnlTMW{*this, "pnlTMW"};
  platform::TRadioButton rdoTMW{pnlTMW, "rdoTMW", "TMW断面"};
  platform::TEdit edtTMW_w{pnlTMW, "edtTMW_w"};
  platform::TEdit edtTMW_H{pnlTMW, "edtTMW_H", "待计算"};

  // --- arch shape and the steps
  platform::TGroupBox grpArch{*this, "grpArch", "拱形"};
  platform::TRadioButton rdoSMC{grpArch, "rdoSMC", "半圆拱", true};
  platform::TRadioButton rdoC3{grpArch, "rdoC3", "三心拱"};
  platform::TPanel pnlSteps{*this, "pnlSteps"};
  platform::TSpeedButton spdSMC{pnlSteps, "spdSMC", "按半圆拱巷高"};
  platform::TSpeedButton spdC3{pnlSteps, "spdC3", "按三心拱巷高"};
  platform::TBitBtn BitBtn1{pnlSteps, "BitBtn1", "处理断面图"};

 private:
  static std::vector<TLargeSectionPage*>& Pages();
};
