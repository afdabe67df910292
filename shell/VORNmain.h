#pragma once
// VORNmain: the main window.
//
// The user's starting point: the paper (size, orientation, margins), the text
// size and the printer resolution; the choice and connection of the one output
// device; the menu to the design dialogs; printing, sending, saving and
// loading the current cross-section; and the return of a point picked in
// AutoCAD.  It collapses to its tool bar while the user works in a dialog or
// the picture window.

#include <string>

#include "kernel/VORNComm.h"
#include "platform/Forms.h"

// The printer resolutions pdpi.ini may hold, dots per inch.
inline constexpr int kMinPrinterDpi = 72, kMaxPrinterDpi = 2400;
// The printer resolution in pdpi.ini: one integer, blanks before it skipped,
// the rest of the line ignored.  A missing or unreadable file, or a resolution
// outside the range, throws platform::FileError naming the file.
int ReadPrinterDpi();

class TFormMain : public platform::TForm {
 public:
  // Client height with the paper panel: the widgets with the CJK font need
  // 445 pixels for its rows of controls and the status line.
  static constexpr int kExpandedHeight = 445;
  static constexpr int kCollapsedHeight = 45;   // only the tool bar
  static constexpr int kWidth = 640;

  TFormMain();

  // Creation: configuration files, defaults, the A3 sheet.
  void FormCreate();

  void DecWin();  // collapse to the tool bar
  void IncWin();  // expand
  // Caption: the product name followed by Suffix.
  void SetCaptionSuffix(const std::string& Suffix);

  // --- handlers ---
  void FormKeyPress(platform::TObject* Sender, char32_t& Key);
  // Every way out (Esc, 退出, 退出(X), the window's close box) comes here:
  // stored drawings and an unsaved section design are only in memory.
  void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
  void RdoPaperClick();
  void rdoPatternClick();
  void spnPWChange();
  void spnPHChange();
  void spnMarginChange(platform::TObject* Sender);  // spnPA, spnPB, SpnPC, spnPE
  void spdACADClick();
  void spdScrnClick();
  void spdPrntClick();
  void spdPlotClick();
  void spdNoneClick();
  void spdInitClick();
  void spdFormClick();
  void N9Click();
  void spdFramClick();
  void spnSFSChange();
  void spdPrntSecClick();
  void spdAcadSecClick();
  void spdWrtSecDlgClick();
  void spdGetSecClick();
  void btnAcadXYClick();
  void ExitBtnClick();
  void itmHDDMClick();
  void itmPmJcdClick();
  void itmXmJCDClick();
  void itmStTunnelClick();
  void itmArcTunnelClick();
  void winMainClick();
  void DpiItemClick(platform::TObject* Sender);
  void NSaveDpiClick();
  void NPrtSetupClick();
  void About1Click();
  void AoutQuvaneClick();
  void N3Click();
  void N5Click();
  void N8Click();

  // The status line and the inner-frame size of the paper panel.
  void ShowStatus();

  // --- tool bar ---
  platform::TPanel pnlTools{*this, "pnlTools"};
  platform::TSpeedButton spdForm{pnlTools, "spdForm", "松展/压缩主窗"};
  platform::TSpeedButton spdFram{pnlTools, "spdFram", "图框"};
  platform::TSpeedButton spdPrntSec{pnlTools, "spdPrntSec", "断面打印"};
  platform::TSpeedButton spdAcadSec{pnlTools, "spdAcadSec", "断面传AutoCAD"};
  platform::TSpeedButton spdWrtSecDlg{pnlTools, "spdWrtSecDlg", "断面存盘"};
  platform::TSpeedButton spdGetSec{pnlTools, "spdGetSec", "断面取盘"};
  platform::TButton btnAcadXY{pnlTools, "btnAcadXY", "ACAD坐标回传"};
  platform::TSpeedButton ExitBtn{pnlTools, "ExitBtn", "退出"};

  // --- paper and device panel ---
  platform::TPanel pnlSetup{*this, "pnlSetup"};
  platform::TRadioGroup RdoPaper{pnlSetup, "RdoPaper", "图纸型号",
                                 {"A&0 1189x841", "A&1 841x594", "A&2 594x420", "A&3 420x297",
                                  "A&4 297x210", "&B4 364x257", "U4 386x268", "B&5 257x182 ",
                                  "&U5 202x161"}};
  platform::TPanel pnlSheet{pnlSetup, "pnlSheet"};
  platform::TPanel pnlPaper{pnlSheet, "pnlPaper"};
  platform::TBevel Bevel1{pnlPaper, "Bevel1"};
  platform::TLabel Label5{pnlSheet, "Label5", "(GB4457.1-84)"};
  platform::TRadioGroup rdoPattern{pnlSetup, "rdoPattern", "放置方式", {"&L 横式", "&R 竖式"}};
  platform::TPanel pnlSizes{*this, "pnlSizes"};
  platform::TGroupBox grpSize{pnlSizes, "grpSize", "用户选定幅面尺寸"};
  platform::TLabel lblPW{grpSize, "lblPW", "幅宽"};
  platform::TSpinEdit spnPW{grpSize, "spnPW", 1, 9999, 420};
  platform::TLabel lblPH{grpSize, "lblPH", "幅高"};
  platform::TSpinEdit spnPH{grpSize, "spnPH", 1, 9999, 297};
  platform::TGroupBox grpMargins{pnlSizes, "grpMargins", "图边"};
  platform::TLabel lblPA{grpMargins, "lblPA", "a"};
  platform::TSpinEdit spnPA{grpMargins, "spnPA", 0, 99, 25};
  platform::TLabel lblPB{grpMargins, "lblPB", "b"};
  platform::TSpinEdit spnPB{grpMargins, "spnPB", 0, 99, 10};
  platform::TLabel lblPC{grpMargins, "lblPC", "c"};
  platform::TSpinEdit SpnPC{grpMargins, "SpnPC", 0, 99, 10};
  platform::TLabel lblPE{grpMargins, "lblPE", "e"};
  platform::TSpinEdit spnPE{grpMargins, "spnPE", 0, 99, 10};
  platform::TGroupBox grpDevice{pnlSizes, "grpDevice", "绘图设备"};
  platform::TSpeedButton spdACAD{grpDevice, "spdACAD", "AutoCAD"};
  platform::TSpeedButton spdScrn{grpDevice, "spdScrn", "屏幕显示"};
  platform::TSpeedButton spdPrnt{grpDevice, "spdPrnt", "打印机"};
  platform::TSpeedButton spdPlot{grpDevice, "spdPlot", "HP-GL/2"};
  platform::TSpeedButton spdNone{grpDevice, "spdNone", "无设备"};
  platform::TEdit edtDevice{grpDevice, "edtDevice"};
  platform::TSpeedButton spdInit{grpDevice, "spdInit", "设备联接"};
  platform::TLabel lblSFS{grpDevice, "lblSFS", "字号"};
  platform::TSpinEdit spnSFS{grpDevice, "spnSFS", 0, 99, 10};
  platform::TLabel Label4{*this, "Label4", "请首先设定图幅，选择和联接设备，然后开始设计、作图"};
  platform::TStatusBar StatusBar{*this, "StatusBar"};

  // --- menu ---
  platform::TMainMenu MainMenu1{*this, "MainMenu1"};
  platform::TMenuItem itmHDDM{MainMenu1, "itmHDDM", "巷道断面"};
  platform::TMenuItem itmPmJcd{MainMenu1, "itmPmJcd", "平面交岔点"};
  platform::TMenuItem itmXmJCD{MainMenu1, "itmXmJCD", "斜面交岔点"};
  platform::TMenuItem itmStTunnel{MainMenu1, "itmStTunnel", "直道"};
  platform::TMenuItem itmArcTunnel{MainMenu1, "itmArcTunnel", "弯道"};
  platform::TMenuItem N9{MainMenu1, "N9", "压缩主窗"};
  platform::TMenuItem winMain{MainMenu1, "winMain", "主窗常驻"};
  platform::TMenuItem N6{MainMenu1, "N6", "打印参数"};
  platform::TMenuItem N180dpi{N6, "N180dpi", "180  dpi  LQ1600K 针式打印机"};
  platform::TMenuItem N300dpi{N6, "N300dpi", "300  dpi  Canon 喷墨打印机"};
  platform::TMenuItem N360dpi{N6, "N360dpi", "360  dpi  AR3240 高密度打印"};
  platform::TMenuItem N600dpi{N6, "N600dpi", "600  dpi  Panasonic  激光打印"};
  platform::TMenuItem N720dpi{N6, "N720dpi", "720  dpi"};
  platform::TMenuItem NSaveDpi{N6, "NSaveDpi", "保存 dpi 设置"};
  platform::TMenuItem NPrtSetup{N6, "NPrtSetup", "打印机调整"};
  platform::TMenuItem Help1{MainMenu1, "Help1", "帮助"};
  platform::TMenuItem About1{Help1, "About1", "版权页"};
  platform::TMenuItem AoutQuvane{Help1, "AoutQuvane", "关于《Quvane》Quvane"};
  platform::TMenuItem N2{MainMenu1, "N2", "ACAD"};
  platform::TMenuItem N3{N2, "N3", "写汉字"};
  platform::TMenuItem N4{MainMenu1, "N4", "工具"};
  platform::TMenuItem N5{N4, "N5", "截取子图"};
  platform::TMenuItem N8{N4, "N8", "自动表格"};
  platform::TMenuItem ExitItem{MainMenu1, "ExitItem", "退出(&X)"};

 private:
  void SelectDevice(platform::TSpeedButton& Button, tDeviceKind Kind, const char* Name,
                    const char* Hint);
  void ShowPaperCopies(int W, int H);
  // Collapses or expands by the toggle, flips it; the caption for the control.
  const char* ToggleWindow();
  void PrintOrSendSection(platform::TSpeedButton& Button, const char* Refusal);
  // The connect command; false when it refused (and said why).
  bool ConnectDevice();

  bool fCollapsed = false;  // the toggle of spdForm and N9
};
