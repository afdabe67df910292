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
// both dialogs, and the page's handlers are written once, here.  The user
// works from the top down:
//
//   btnGetB  "取巷道宽度"    the widths from the junction's layout;
//   spdSMC   "按半圆拱巷高"  the full heights of a semicircular arch, derived;
//   spdC3    "按三心拱巷高"  a three-centred arch: the large section's height typed;
//   rdoTW / rdoTN / rdoTMW   the section to design;
//   BitBtn1  "处理断面图"    that section handed to the section dialog.
//
// The layout writes its widths and arch heights into the page of the junction
// dialog that is the active window (tVornJcd00::GetWidths, GetArchHeights),
// an inclined layout into the inclined dialog's, through the hooks
// (kernel/VornHooks.h) that the program installs with ShowActiveWidths,
// ShowActiveArchHeights and ShowLaidOutSections.
//
// The host.  What differs between the two dialogs the dialog hands to
// Connect once, in its constructor, after its own controls exist:
//
//   LargeSection.Connect({
//       .Begin = [this] { return beg(); },      // its junction, the current object
//       .Check = [this] { return ...; },        // its own input check, or empty
//       .WidthsTaken = gPmJcdWidthsTaken,       // gXmJcdWidthsTaken for the inclined
//       .WallH1 = edtWallH1, .WallH2 = EdtWallH2, .WallH3 = EdtWallH3, .WallHTn = EdtWallHTn,
//       .WholeH1 = edtWholeH1, .WholeH2 = edtWholeH2, .WholeH3 = edtWholeH3,
//       .WholeHTw = edtWholeHTw,                // the 表格 page's edits
//       .Zj = Edtzj,                            // the junction's support thickness
//       .TableCopiesBack = false,               // true for the inclined dialog
//   });
//
// Connect attaches the page's handlers and those of the host's 表格 page;
// the host's wall-height edits, rows of its dialog's table (TableWallRows),
// keep gWallH1 ... gWallHTn and copy their text into this page's, whose
// handlers copy back, so both pages always show the
// same wall heights; this page's full heights copy into the host's.  With
// TableCopiesBack the host's full-height edits copy back as well (digits
// only, above 1000; 岔道's also keeps gFullH3), as the inclined dialog's do;
// without it they have no handlers.  The page focuses its own BitBtn1 after
// spdSMC.  The host clears gWidthsTaken and gHeightsTaken itself where its
// creation asks for it (the inclined dialog).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/VornBind.h"
#include "platform/Forms.h"

class tVornJcd00;
class TDlgSupport;

struct tLargeSectionHost {
  // The dialog's junction from its fields, made the current drawing object
  // (its beg); nullptr when it makes none.
  std::function<tVornJcd00*()> Begin;
  // The dialog's own check of its inputs before the steps that work on its
  // junction (the widths, either arch; nothing changes when it refuses):
  // shows why and returns false to refuse.  Empty: none beyond the layout's.
  std::function<bool()> Check;
  // The dialog's own flag, set once this page has taken its widths.
  bool& WidthsTaken;
  // The dialog's 表格 page: the wall heights of roadways 1 to 3 and of the
  // large sections, the full heights of roadways 1 to 3 and of TW.
  platform::TEdit& WallH1;
  platform::TEdit& WallH2;
  platform::TEdit& WallH3;
  platform::TEdit& WallHTn;
  platform::TEdit& WholeH1;
  platform::TEdit& WholeH2;
  platform::TEdit& WholeH3;
  platform::TEdit& WholeHTw;
  // The junction's support thickness, which the section takes as its
  // shotcrete thickness.
  platform::TEdit& Zj;
  // The 表格 page's full heights copy back into this page.
  bool TableCopiesBack = false;
};

// The section handed to the section design dialog: its support kind (item of
// cboSupport: 1 semicircular arch, 4 three-centred arch, both with bolts and
// shotcrete), the model (item 5, or the last of a kind with fewer), and the
// texts written into its edits, by control name, in order.
struct tSectionHandOver {
  int SupportIndex = 1;
  int ModelIndex = 5;
  std::vector<std::pair<std::string, std::string>> Writes;
};

class TLargeSectionPage;

// The wall and full heights of the three roadways and of the large sections
// on the page 表格 of both junction dialogs ("巷道高度": a row each under the
// heads 墙高 and 全高), the host's edits of the page 大断面 (Connect attaches
// their handlers).  The full heights show "待计算" until the page 大断面
// writes them.
class TSectionHeightGroup : public platform::TGroupBox {
 public:
  explicit TSectionHeightGroup(platform::TWinControl& Parent);

  // The full heights of the size table into the design state: those shown
  // here, TN's from the page; a full height not worked out yet reads 0,
  // which the table leaves open.  (The wall heights are rows of the
  // dialog's table, read with them.)
  void TakeHeights(const TLargeSectionPage& Page) const;

  platform::TLabel lblHeightHead{*this, "lblHeightHead"};
  platform::TLabel lblWallHead{*this, "lblWallHead", "墙高"};
  platform::TLabel lblWholeHead{*this, "lblWholeHead", "全高"};
  platform::TLabel lblHeight1{*this, "lblHeight1", "分岔前主巷"};
  platform::TEdit edtWallH1{*this, "edtWallH1"};
  platform::TEdit edtWholeH1{*this, "edtWholeH1", "待计算"};
  platform::TLabel lblHeight2{*this, "lblHeight2", "分岔后主巷"};
  platform::TEdit EdtWallH2{*this, "EdtWallH2"};
  platform::TEdit edtWholeH2{*this, "edtWholeH2", "待计算"};
  platform::TLabel lblHeight3{*this, "lblHeight3", "岔巷"};
  platform::TEdit EdtWallH3{*this, "EdtWallH3"};
  platform::TEdit edtWholeH3{*this, "edtWholeH3", "待计算"};
  platform::TLabel lblHeightTn{*this, "lblHeightTn", "最大断面"};
  platform::TEdit EdtWallHTn{*this, "EdtWallHTn"};
  platform::TEdit edtWholeHTw{*this, "edtWholeHTw", "待计算"};
};

class TLargeSectionPage : public platform::TPanel {
 public:
  explicit TLargeSectionPage(platform::TWinControl& Parent);
  ~TLargeSectionPage() override;
  TLargeSectionPage(const TLargeSectionPage&) = delete;
  TLargeSectionPage& operator=(const TLargeSectionPage&) = delete;

  // Plugs the host in and attaches the handlers (see above).  Once.
  void Connect(const tLargeSectionHost& Host);
  // The host's wall heights of its 表格 page, rows of its dialog's table:
  // each keeps its gWallH and copies its text into this page's.  After
  // Connect.
  std::vector<tBindRow> TableWallRows();

  // The page on the active window; nullptr when the active window has none.
  static TLargeSectionPage* Active();
  // ShowWidths and ShowArchHeights of the page on the active window, if any:
  // the hooks by which the junction layouts write their large sections.
  static void ShowActiveWidths();
  static void ShowActiveArchHeights();

  // The characteristic widths (gWidthTN, gWidthTW, gWidthTMW) and the bottom
  // widths of the three roadways, as rounded whole millimetres.
  void ShowWidths();
  // The characteristic widths alone.
  void ShowSectionWidths();
  // The full heights of semicircular-arch sections, width / 2 + wall height;
  // nothing unless 半圆拱 is chosen.  The three roadways' come first, so the
  // large sections' heights that are derived from roadway 1's see its new one.
  void ShowArchHeights();
  // What an inclined junction's layout shows: the characteristic widths,
  // then the arch heights.
  void ShowLaidOutSections();

  // --- the steps (nothing without an output device)
  // The widths from the host's junction laid out: false, after the layout's
  // or the host's message, when it cannot be laid out; the flags stay as
  // they were then.
  bool TakeWidths();
  void btnGetBClick();
  void spdSMCClick();
  void spdC3Click();
  // The section to design: one of the three, on their separate panels.
  void ChooseSection(platform::TRadioButton& Chosen);
  // The chosen section for the section dialog; nothing while its width or
  // height is no number (not yet taken).
  std::optional<tSectionHandOver> HandOver() const;
  // The hand-over's support kind and model chosen in the section dialog,
  // the dialog shown, the texts written into its edits.
  static void HandOverTo(const tSectionHandOver& Section, TDlgSupport& Dialog);
  void BitBtn1Click();

  platform::TLabel lblNote1{*this, "lblNote1", "设定交岔点类型后"};
  platform::TLabel lblNote2{*this, "lblNote2", "从上往下依次执行"};
  platform::TButton btnGetB{*this, "btnGetB", "取巷道宽度"};

  // --- the three roadways and the largest section: bottom width, wall
  // height, full height
  platform::TPanel pnlRoads{*this, "pnlRoads"};
  platform::TGroupBox grpRoad1{pnlRoads, "grpRoad1", "分岔前主巷"};
  platform::TLabel lblB11{grpRoad1, "lblB11", "底宽"};
  platform::TEdit edtB11{grpRoad1, "edtB11"};
  platform::TLabel lblWallH10{grpRoad1, "lblWallH10", "墙高"};
  platform::TEdit edtWallH10{grpRoad1, "edtWallH10"};
  platform::TLabel lblWholeH10{grpRoad1, "lblWholeH10", "全高"};
  platform::TEdit edtWholeH10{grpRoad1, "edtWholeH10", "待计算"};

  platform::TGroupBox grpRoad2{pnlRoads, "grpRoad2", "岔后主巷"};
  platform::TLabel lblB21{grpRoad2, "lblB21", "底宽"};
  platform::TEdit edtB21{grpRoad2, "edtB21"};
  platform::TLabel lblWallH20{grpRoad2, "lblWallH20", "墙高"};
  platform::TEdit edtWallH20{grpRoad2, "edtWallH20"};
  platform::TLabel lblWholeH20{grpRoad2, "lblWholeH20", "全高"};
  platform::TEdit edtWholeH20{grpRoad2, "edtWholeH20", "待计算"};

  platform::TGroupBox grpRoad3{pnlRoads, "grpRoad3", "岔道"};
  platform::TLabel lblB31{grpRoad3, "lblB31", "底宽"};
  platform::TEdit edtB31{grpRoad3, "edtB31"};
  platform::TLabel lblWallH30{grpRoad3, "lblWallH30", "墙高"};
  platform::TEdit edtWallH30{grpRoad3, "edtWallH30"};
  platform::TLabel lblWholeH30{grpRoad3, "lblWholeH30", "全高"};
  platform::TEdit edtWholeH30{grpRoad3, "edtWholeH30", "待计算"};

  platform::TGroupBox grpLargest{pnlRoads, "grpLargest", "最大断面"};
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
  // The host's own check of its inputs (its message shown when it refuses),
  // before any step that works on the junction.
  bool HostAccepts() const;
  // An arch button's step may run (a device, the host's check passed);
  // otherwise both arch buttons are put back as the last step left them.
  bool ArchStepAccepted();
  // The full heights of the large section TW and of the 表格 page's TW
  // locked (derived for a semicircular arch) or open for typing.
  void LockLargeHeights(bool Locked);
  // The full heights of a semicircular arch from the widths just taken.
  bool DeriveArchHeights();
  // The TN section's full height interpolated along the junction from
  // roadway 1's and the large section's rise above their walls.
  void InterpolateTnHeight();

  std::optional<tLargeSectionHost> host_;
  // The arch buttons as the last step that ran left them.
  bool smcDown_ = false, c3Down_ = false;
};
