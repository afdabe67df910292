#include "shell/VORNmain.h"

#include <utility>
#include <vector>

#include "junction/pmJCD.h"
#include "kernel/VORNPrnt.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornAcad.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "platform/DdeClient.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "section/DataExch.h"
#include "shell/VornAbou.h"
#include "junction/VornArcDialog.h"
#include "shell/VornInte.h"
#include "shell/VornPickBack.h"
#include "shell/VornTabl.h"
#include "junction/VornTunl.h"
#include "incline/XmJcd.h"
#include "section/suprtdlg.h"
#include "shell/vornAbu1.h"
#include "shell/vornfram.h"

using platform::Handler;

namespace {

// Stands in when pdpi.ini cannot be used. FormCreate's warning spells out the same 300 in its
// text, so the two must change together.
constexpr int kDefaultDpi = 300;

std::string SheetSizeText(int W, int H) { return IntToText(W) + "x" + IntToText(H); }

}  // namespace

// Takes the first integer of pdpi.ini. A number outside the limits is thrown as the same FileError
// that a file failure raises, so FormCreate handles both in one catch; the limits themselves are
// accepted.
int ReadPrinterDpi() {
  platform::TextReader f(platform::DataPath("pdpi.ini"));
  const int dpi = f.ReadInt();
  if (dpi < kMinPrinterDpi || dpi > kMaxPrinterDpi)
    throw platform::FileError(platform::FileErrorKind::InvalidInput, f.path(),
                              "打印分辨率 " + IntToText(dpi) + " dpi 不在 " + IntToText(kMinPrinterDpi) + " 到 " +
                                  IntToText(kMaxPrinterDpi) + " dpi 之间");
  return dpi;
}

TFormMain::TFormMain() : TForm("FormMain") {
  setCaption(platform::Application().Title());
  // Stored values, before any handler is attached.
  RdoPaper.setItemIndex(3);
  RdoPaper.setHint("选择图纸型号");
  RdoPaper.setColumns(3);
  rdoPattern.setItemIndex(0);
  rdoPattern.setHint("选择图纸放置方式");
  edtDevice.setReadOnly(true);
  for (platform::TSpeedButton* b : {&spdACAD, &spdScrn, &spdPrnt, &spdPlot, &spdNone})
    b->setGroupIndex(1);
  spdScrn.setDown(true);
  spdPlot.setHint("HP GL/2 绘图仪绘图");
  spdForm.setHint("主窗口卷起");
  spdPrntSec.setHint("巷道断面图直接打印");
  spdAcadSec.setHint("巷道断面图传送到AutoCAD加工处理");
  spdWrtSecDlg.setHint("保存巷道断面参数");
  spdGetSec.setHint("取巷道断面参数");
  ExitBtn.setHint("退出运行");
  itmArcTunnel.setShortCut("Ctrl+D");
  ExitItem.setShortCut("Alt+X");
  const std::vector<std::pair<platform::TMenuItem*, int>> dpiItems = {
      {&N180dpi, 180}, {&N300dpi, 300}, {&N360dpi, 360}, {&N600dpi, 600}, {&N720dpi, 720}};
  for (auto [item, dpi] : dpiItems) {
    item->setRadioItem(true);
    item->setGroupIndex(1);
    item->setTag(dpi);
    item->OnClick = Handler(this, &TFormMain::DpiItemClick);
  }
  // The AutoCAD menu stays hidden; 工具 opens the table and cut-out tools.
  for (platform::TMenuItem* hidden : {&N2, &N3}) hidden->setVisible(false);

  pnlTools.setLayout(platform::TLayout::Row);
  pnlTools.setAlign(platform::TAlign::alTop);
  pnlSetup.setLayout(platform::TLayout::Row);
  pnlSizes.setLayout(platform::TLayout::Row);
  grpSize.setLayout(platform::TLayout::Grid, 2);
  grpMargins.setLayout(platform::TLayout::Grid, 4);
  grpDevice.setLayout(platform::TLayout::Grid, 3);
  pnlPaper.setLayout(platform::TLayout::Absolute);
  pnlPaper.setBounds(0, 0, 135, 120);
  Bevel1.setBounds(15, 20, 117, 80);
  StatusBar.setAlign(platform::TAlign::alBottom);

  OnCreate = Handler(this, &TFormMain::FormCreate);
  OnKeyPress = Handler(this, &TFormMain::FormKeyPress);
  OnClose = Handler(this, &TFormMain::FormClose);
  RdoPaper.OnClick = Handler(this, &TFormMain::RdoPaperClick);
  rdoPattern.OnClick = Handler(this, &TFormMain::rdoPatternClick);
  spnPW.OnChange = spnPW.OnExit = Handler(this, &TFormMain::spnPWChange);
  spnPH.OnChange = spnPH.OnExit = Handler(this, &TFormMain::spnPHChange);
  for (platform::TSpinEdit* s : {&spnPA, &spnPB, &SpnPC, &spnPE})
    s->OnChange = s->OnExit = Handler(this, &TFormMain::spnMarginChange);
  spdACAD.OnClick = Handler(this, &TFormMain::spdACADClick);
  spdScrn.OnClick = Handler(this, &TFormMain::spdScrnClick);
  spdPrnt.OnClick = Handler(this, &TFormMain::spdPrntClick);
  spdPlot.OnClick = Handler(this, &TFormMain::spdPlotClick);
  spdNone.OnClick = Handler(this, &TFormMain::spdNoneClick);
  spdInit.OnClick = Handler(this, &TFormMain::spdInitClick);
  spdForm.OnClick = Handler(this, &TFormMain::spdFormClick);
  spdFram.OnClick = Handler(this, &TFormMain::spdFramClick);
  spnSFS.OnChange = Handler(this, &TFormMain::spnSFSChange);
  spdPrntSec.OnClick = Handler(this, &TFormMain::spdPrntSecClick);
  spdAcadSec.OnClick = Handler(this, &TFormMain::spdAcadSecClick);
  spdWrtSecDlg.OnClick = Handler(this, &TFormMain::spdWrtSecDlgClick);
  spdGetSec.OnClick = Handler(this, &TFormMain::spdGetSecClick);
  btnAcadXY.OnClick = Handler(this, &TFormMain::btnAcadXYClick);
  ExitBtn.OnClick = Handler(this, &TFormMain::ExitBtnClick);
  itmHDDM.OnClick = Handler(this, &TFormMain::itmHDDMClick);
  itmPmJcd.OnClick = Handler(this, &TFormMain::itmPmJcdClick);
  itmXmJCD.OnClick = Handler(this, &TFormMain::itmXmJCDClick);
  itmStTunnel.OnClick = Handler(this, &TFormMain::itmStTunnelClick);
  itmArcTunnel.OnClick = Handler(this, &TFormMain::itmArcTunnelClick);
  N9.OnClick = Handler(this, &TFormMain::N9Click);
  winMain.OnClick = Handler(this, &TFormMain::winMainClick);
  NSaveDpi.OnClick = Handler(this, &TFormMain::NSaveDpiClick);
  NPrtSetup.OnClick = Handler(this, &TFormMain::NPrtSetupClick);
  About1.OnClick = Handler(this, &TFormMain::About1Click);
  AoutQuvane.OnClick = Handler(this, &TFormMain::AoutQuvaneClick);
  N3.OnClick = Handler(this, &TFormMain::N3Click);
  N5.OnClick = Handler(this, &TFormMain::N5Click);
  N8.OnClick = Handler(this, &TFormMain::N8Click);
  ExitItem.OnClick = Handler(this, &TFormMain::ExitBtnClick);
}

// Brings globals and controls to a common start. Configuration problems are collected on the way
// and shown last, when the window, device state and sheet are complete.
void TFormMain::FormCreate() {
  // A missing or unreadable configuration file must not leave the window half
  // made: its values take their defaults and the user is told once.
  std::vector<std::string> problems;
  try {
    gPrinterDpi = ReadPrinterDpi();
  } catch (const platform::FileError& e) {
    gPrinterDpi = kDefaultDpi;
    problems.push_back(e.userMessage() + "（打印分辨率取 300 dpi）");
  }
  // Exact match: a resolution from the file that is within the limits but not one of the five
  // leaves every item unchecked, and is still used.
  for (platform::TMenuItem* item : {&N180dpi, &N300dpi, &N360dpi, &N600dpi, &N720dpi})
    item->setChecked(item->Tag() == gPrinterDpi);
  fCollapsed = false;
  try {
    platform::TextReader f(platform::DataPath("VORN.ini"));
    // The first line is skipped; the next three are service, topic and application, in that order.
    // All are read before the link is set, so a failed read cannot leave a mixture of new and old
    // settings.
    f.ReadLine();
    const std::string service = f.ReadLine();
    const std::string topic = f.ReadLine();
    const std::string application = f.ReadLine();
    platform::DdeClient().SetLink(service, topic);
    platform::DdeClient().setServiceApplication(application);
  } catch (const platform::FileError& e) {
    platform::DdeClient().SetLink({}, {});
    platform::DdeClient().setServiceApplication({});
    problems.push_back(e.userMessage() + "（AutoCAD 连接设置为空，找回此文件之前不能联接 AutoCAD）");
  }

  // The spin edit counts in tens: 8 gives 80. spnSFSChange uses the same factor.
  gTextSizePct = spnSFS.Value() * 10;
  // Lets the form see keys before the focused control does; FormKeyPress needs this to catch
  // Escape from any edit.
  setKeyPreview(true);
  SetCaptionSuffix("--图纸设置");
  setClientWidth(kWidth);
  setClientHeight(kExpandedHeight);
  setScreenPos((platform::Screen().Width - kWidth) / 2, 0);
  gScale = 1.0;
  ShowStatus();

  spdScrn.setDown(true);
  edtDevice.setText("屏幕绘图");
  // gSelectedDevice is the user's choice and gDeviceInUse the connected kind. They differ here on
  // purpose: the screen is chosen, but no device exists until ConnectDevice runs.
  gSelectedDevice = dkScrn;
  gDeviceInUse = dkNone;
  gCurrentDevice = nullptr;
  gScreenFormShown = false;
  gAcadSessionOpen = false;

  SetPaperSize();
  ShowPaperCopies(gSheetWidth, gSheetHeight);
  Label5.setCaption("(GB4457.1-84)");
  // Called by hand because the constructor set the paper choice before its handler was attached.
  // This call carries the choice into gPaperIndex and sizes the sheet from it.
  RdoPaperClick();

  if (!problems.empty()) {
    std::string text = "配置文件有误，程序以默认设置继续运行：";
    for (const std::string& p : problems) text += "\r" + p;
    platform::MessageDlg(text, platform::MsgKind::Warning, platform::MsgButtons::OK);
  }
}

// ------------------------------------------------------------ window size

void TFormMain::SetCaptionSuffix(const std::string& Suffix) {
  // Builds the caption from the application title each time, so a new suffix replaces the last one
  // and an empty suffix removes it.
  setCaption(platform::Application().Title() + Suffix);
}

void TFormMain::DecWin() {
  setClientHeight(kCollapsedHeight);
  spdForm.setDown(false);
  spdForm.setHint("主窗口展开");
  SetCaptionSuffix("");
}

void TFormMain::IncWin() {
  setClientHeight(kExpandedHeight);
  spdForm.setHint("主窗口卷起");
  SetCaptionSuffix("--图纸设置");
}

// The returned caption names what the next click will do: after folding the window it offers to
// unfold it. The caller puts it on its own button or menu item.
const char* TFormMain::ToggleWindow() {
  const char* caption;
  if (!fCollapsed) {
    DecWin();
    caption = "松展主窗";
  } else {
    IncWin();
    caption = "压缩主窗";
  }
  fCollapsed = !fCollapsed;
  return caption;
}

void TFormMain::spdFormClick() { spdForm.setCaption(ToggleWindow()); }
void TFormMain::N9Click() { N9.setCaption(ToggleWindow()); }

void TFormMain::winMainClick() {
  // The caption names the next action, not the present state. ConnectDevice sets the same pair of
  // caption and stay-on-top for AutoCAD, so a change here belongs there too.
  if (StayOnTop()) {
    setStayOnTop(false);
    winMain.setCaption("主窗常驻");
  } else {
    setStayOnTop(true);
    winMain.setCaption("主窗正常");
  }
}

// ------------------------------------------------------------------ paper

void TFormMain::ShowStatus() {
  const std::string text = "图纸尺寸：" + SheetSizeText(gSheetWidth, gSheetHeight) +
                           "     图边尺寸：" + "a=" + IntToText(gMarginA) + "b=" +
                           IntToText(gMarginB) + " c=" + IntToText(gMarginC) +
                           " e=" + IntToText(gMarginE);
  StatusBar.setSimpleText(text);
  StatusBar.setHint(text);
  // The area inside the margins: a and c come off the width, b and e off the height. A 420x297
  // sheet with a=25 and b=c=e=5 gives 390x287. ConnectDevice shows the same figure in the dialogs.
  pnlPaper.setCaption(SheetSizeText(gSheetWidth - gMarginA - gMarginC,
                                    gSheetHeight - gMarginB - gMarginE));
}

// The size comes by value, so the handlers that overwrite gSheetWidth and gSheetHeight meanwhile
// cannot disturb it. Those handlers also blank Label5, so a caller that wants the standard's note
// must set it after this call.
void TFormMain::ShowPaperCopies(int W, int H) {
  // Each spin edit's change handler writes its value into the design state.
  spnPW.setValue(W);
  spnPH.setValue(H);
  spnPA.setValue(gMarginA);
  spnPB.setValue(gMarginB);
  SpnPC.setValue(gMarginC);
  spnPE.setValue(gMarginE);
}

void TFormMain::RdoPaperClick() {
  // The index is stored before SetPaperSize, and the edits are filled afterwards from the sheet
  // globals that call leaves.
  gPaperIndex = static_cast<uint8_t>(RdoPaper.ItemIndex());
  SetPaperSize();
  ShowPaperCopies(gSheetWidth, gSheetHeight);
  // The orientation group follows the orientation the sheet size forces.
  rdoPattern.setItemIndex(gPaperOrientation);
  Label5.setCaption("(GB4457.1-84)");
  ShowStatus();
}

void TFormMain::rdoPatternClick() {
  gPaperOrientation = static_cast<uint8_t>(rdoPattern.ItemIndex());
  int w = spnPW.Value(), h = spnPH.Value();
  // Index 0 wants the width no smaller than the height, the other index the reverse. With index 0,
  // 297x420 becomes 420x297, while 420x297 and a square sheet stay as they are.
  if (gPaperOrientation == 0 ? w < h : w > h) std::swap(w, h);
  const std::string note = Label5.Caption();
  ShowPaperCopies(w, h);
  Label5.setCaption(note);  // only a typed size loses the standard's note
  if (gPaperOrientation == 0)
    Bevel1.setBounds(15, 20, 117, 80);
  else
    Bevel1.setBounds(40, 15, 80, 100);
  ShowStatus();
}

void TFormMain::spnPWChange() {
  Label5.setCaption("");
  gSheetWidth = spnPW.Value();
  ShowStatus();
}

void TFormMain::spnPHChange() {
  Label5.setCaption("");
  gSheetHeight = spnPH.Value();
  ShowStatus();
}

void TFormMain::spnMarginChange(platform::TObject* Sender) {
  // Reads the sender's edit alone. While ShowPaperCopies fills the edits one after another,
  // reading all four would store the old contents of those still waiting over their margins.
  if (Sender == &spnPA) gMarginA = spnPA.Value();
  if (Sender == &spnPB) gMarginB = spnPB.Value();
  if (Sender == &SpnPC) gMarginC = SpnPC.Value();
  if (Sender == &spnPE) gMarginE = spnPE.Value();
  ShowStatus();
}

void TFormMain::spnSFSChange() { gTextSizePct = spnSFS.Value() * 10; }

// ---------------------------------------------------------------- devices

void TFormMain::SelectDevice(platform::TSpeedButton& Button, tDeviceKind Kind, const char* Name,
                             const char* Hint) {
  // Choosing the same kind again changes nothing, so the caption and spdInit keep their state. The
  // plotter is excepted and goes through the steps each time.
  if (Kind != dkHPGL && gSelectedDevice == Kind) return;
  Button.setDown(true);
  spdInit.setEnabled(true);
  SetCaptionSuffix("");
  gSelectedDevice = Kind;
  edtDevice.setText(Name);
  Button.setHint(Hint);
}

// These five handlers record a choice and open nothing; the connected device keeps working until
// ConnectDevice runs.
void TFormMain::spdNoneClick() { SelectDevice(spdNone, dkNone, "无设备", "无绘图设备"); }
void TFormMain::spdACADClick() { SelectDevice(spdACAD, dkAcad, "AutoCAD", "Acad绘图"); }
void TFormMain::spdScrnClick() { SelectDevice(spdScrn, dkScrn, "显示屏幕", "屏幕绘图"); }
void TFormMain::spdPrntClick() { SelectDevice(spdPrnt, dkPrnt, "打印机", "打印机绘图"); }
void TFormMain::spdPlotClick() { SelectDevice(spdPlot, dkHPGL, "HP绘图仪", "HP GL/2 绘图仪绘图"); }

void TFormMain::spdInitClick() { ConnectDevice(); }

bool TFormMain::ConnectDevice() {
  // No plotter device exists: the kind is refused and the connected device stays.
  if (gSelectedDevice == dkHPGL) {
    platform::MessageDlg("HP-GL/2 绘图仪没有输出设备，不能联接。\r请选择屏幕、打印机或AutoCAD。",
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return false;
  }
  if (!CheckInnerFrame()) return false;
  // AutoCAD without its settings: refused before anything changes.
  if (gSelectedDevice == dkAcad) tDdeAcad::CheckSettings();

  gDlgFram->OKBtn.setEnabled(true);
  gDlgFram->CancelBtn.setEnabled(true);
  gDlgFram->setHint("");
  gDlgSupport->spdFram.setEnabled(true);
  gDlgSupport->spdDraw.setEnabled(false);
  gDlgSupport->spdMouse.setEnabled(false);
  Label4.setVisible(false);

  // The picture window keeps its picture while other devices are in use: a
  // new sheet on the screen starts clean only if the user wants it so.
  if (gSelectedDevice == dkScrn && ScreenPictureHoldsDrawing() &&
      platform::MessageDlg("绘图屏幕已在工作，你想清屏重来吗？", platform::MsgKind::Information,
                           platform::MsgButtons::YesNo) == platform::MsgResult::Yes)
    WhitenScreenPicture();

  gDeviceInUse = gSelectedDevice;
  if (gCurrentDevice) {
    gCurrentDevice->Disconnect();
    delete gCurrentDevice;
    gCurrentDevice = nullptr;
  }
  gFramedDevice = nullptr;
  gCurrentDevice = NewDevice(gDeviceInUse).release();
  if (gDeviceInUse == dkAcad) {
    winMain.setCaption("主窗正常");
    setStayOnTop(true);
  }
  gCurrentDevice->Open();

  DecWin();
  SetCaptionSuffix("--图框与标题栏");

  const std::string outer = SheetSizeText(gSheetWidth, gSheetHeight);
  const std::string inner = SheetSizeText(gSheetWidth - gMarginA - gMarginC,
                                          gSheetHeight - gMarginB - gMarginE);
  gDlgFram->lblOutFrame.setCaption(outer);
  gDlgFram->lblInFrame.setCaption(inner);
  gFrmIntercept->lblOutFrame.setCaption(outer);
  gFrmIntercept->lblInFrame.setCaption(inner);

  const bool sectionSheet = gPaperIndex == 4 || gPaperIndex == 7 || gPaperIndex == 8;
  gDlgFram->PageControl1.setActivePage(sectionSheet ? gDlgFram->TabSheet2 : gDlgFram->TabSheet4);
  // The stored drawings go on at the scale they were stored at; a new sheet
  // takes the paper's usual one.
  if (!gRecordList || !gDlgFram->ShowScale(gRecordList->MainScale)) {
    const char* denominator = sectionSheet ? "50" : "100";
    for (platform::TEdit* e : {&gDlgFram->edtS21, &gDlgFram->edtS02, &gDlgFram->edtScale02})
      e->setText(denominator);
  }

  gDlgFram->Show();
  gObjectKind = okVornSupport;
  gDlgSupport->Pgs.setActivePage(gDlgSupport->tabsheet1);
  return true;
}

void TFormMain::spdFramClick() { gDlgFram->Show(); }

// --------------------------------------------------------------- sections

void TFormMain::PrintOrSendSection(platform::TSpeedButton& Button, const char* Refusal) {
  if (!gDlgSupport->spdDraw.Enabled()) {
    platform::ShowMessage(Refusal);
    gDlgSupport->Show();
    return;
  }
  Button.Click();  // selects the device as the user's press would
  // A refused connect or frame has said why; the section must not go out
  // without its sheet (on the old device, or off the frame).
  if (!ConnectDevice()) return;
  // The screen's sheet again (its title block, at its scale), the section at
  // the scale it was designed at.
  if (!gDlgFram->FrameLastSheet() || !FrameOnDevice()) return;
  gDlgSupport->spdDraw.Click();
}

void TFormMain::spdPrntSecClick() { PrintOrSendSection(spdPrnt, "先用屏幕设计断面,满意了再打印!"); }
void TFormMain::spdAcadSecClick() { PrintOrSendSection(spdACAD, "先用屏幕设计断面,再传给AutoCAD加工!"); }

void TFormMain::spdWrtSecDlgClick() {
  platform::TextReader f(platform::DataPath("gcbh.txt"));
  f.ReadLine();
  // The name is taken from the second line; a file that ends after the first is reported as a read
  // failure. Chinese characters take two bytes in GBK, so four of them fit, and seven letters
  // followed by one are cut to the seven letters.
  if (f.Eof()) throw platform::FileError(platform::FileErrorKind::ReadFailed, f.path());
  // The base name offered is at most 8 bytes, cut on a character boundary.
  gDlgDataExch->SaveDialog1.setFileName(platform::CutToGbkBytes(f.ReadLine(), 8) + ".Dlg");
  gDlgDataExch->spdSaveSecClick();
}

void TFormMain::spdGetSecClick() { gDlgDataExch->spdGetSecClick(); }

void TFormMain::btnAcadXYClick() { AcadPickReturn(); }

void TFormMain::ExitBtnClick() { Close(); }

// ------------------------------------------------------------------- menu

void TFormMain::itmHDDMClick() {
  DecWin();
  // Names the kind of object being designed before its dialog appears. itmArcTunnelClick does the
  // same with its own kind; the other menu handlers leave the value as it was.
  gObjectKind = okVornSupport;
  gDlgSupport->Pgs.setActivePage(gDlgSupport->tabsheet1);
  gDlgSupport->Show();
}

void TFormMain::itmPmJcdClick() {
  DecWin();
  gDlgPmJcd->Show();
}

void TFormMain::itmXmJCDClick() {
  DecWin();
  gDlgXmjcd->Show();
}

void TFormMain::itmStTunnelClick() {
  DecWin();
  gDlgStTunnel->Show();
}

void TFormMain::itmArcTunnelClick() {
  DecWin();
  gObjectKind = okVornArcTunnel;
  gFrmARC->Show();
}

void TFormMain::DpiItemClick(platform::TObject* Sender) {
  auto* item = dynamic_cast<platform::TMenuItem*>(Sender);
  if (!item) return;
  // Changes the resolution for this run; it reaches pdpi.ini only through NSaveDpiClick.
  gPrinterDpi = item->Tag();
  item->setChecked(true);
}

void TFormMain::NSaveDpiClick() {
  platform::TextWriter f(platform::DataPath("pdpi.ini"));
  // Writes the bare number that ReadPrinterDpi expects as the first integer at the next start.
  f.WriteLine(IntToText(gPrinterDpi));
  f.Close();
}

void TFormMain::NPrtSetupClick() { platform::TPrinterSetupDialog().Execute(); }

void TFormMain::About1Click() {
  DecWin();
  gFormAbout->Show();
}

void TFormMain::AoutQuvaneClick() { gFormAbout1->Show(); }

void TFormMain::N3Click() {
  // Does nothing unless AutoCAD is the connected kind. The cast also yields null when there is no
  // device, so that case ends quietly too.
  if (gDeviceInUse != dkAcad) return;
  if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->RunChineseText();
}

void TFormMain::N5Click() { gFrmIntercept->Show(); }
void TFormMain::N8Click() { gFrmTable->Show(); }

// ------------------------------------------------------------------- keys

void TFormMain::FormKeyPress(platform::TObject*, char32_t& Key) {
  // Escape closes the main window whether or not anything is printing; a running print job is
  // aborted first. Other keys pass through untouched.
  if (Key != platform::kKeyEscape) return;
  platform::ShowMessage("!! Escape");
  if (platform::ThePrinter().Printing()) {
    platform::ShowMessage("Printing");
    platform::ThePrinter().Abort();
    platform::MessageDlg("退出打印", platform::MsgKind::Information, platform::MsgButtons::OK);
  }
  // Marks the key as used, so the focused control does not receive it as well.
  Key = 0;
  Close();
}

void TFormMain::FormClose(platform::TObject*, platform::TCloseAction& Action) {
  const bool stored = gRecordList || gPointList;
  if (!stored && !gSectionDesignChanged) return;
  if (platform::MessageBox("内存中的图件和未存盘的断面设计将丢失！\r你决定退出吗？", "警告",
                           platform::MsgButtons::OKCancel,
                           platform::MsgKind::Warning) != platform::MsgResult::OK)
    Action = platform::TCloseAction::caNone;
}
