#include "shell/vornfram.h"

#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "kernel/VORNComm.h"
#include "kernel/VORNPrnt.h"
#include "kernel/VornAcad.h"
#include "kernel/VornGrph.h"
#include "kernel/VornList.h"
#include "kernel/VornPick.h"
#include "section/SecPara.h"
#include "section/DataExch.h"
#include "shell/VORNmain.h"
#include "section/suprtdlg.h"
#include "platform/Dialogs.h"

using platform::Handler;

bool CheckInnerFrame() {
  if (gSheetWidth > gMarginA + gMarginC && gSheetHeight > gMarginB + gMarginE) return true;
  platform::MessageDlg("图边太大，内框为空：图幅 " + IntToText(gSheetWidth) + "x" +
                           IntToText(gSheetHeight) + "，图边 a=" + IntToText(gMarginA) +
                           " b=" + IntToText(gMarginB) + " c=" + IntToText(gMarginC) +
                           " e=" + IntToText(gMarginE) + "\r请重新设定图幅或图边。",
                       platform::MsgKind::Warning, platform::MsgButtons::OK);
  return false;
}

TDlgFram::TDlgFram() : TForm("DlgFram") {
  setCaption("DlgFram 图框 与 标题栏");
  setStayOnTop(true);
  setPosition(platform::TPosition::poScreenCenter);
  setHint("联接绘图设备以后才能画图框");

  // Stored values (no handler runs yet).
  rdoOutFrame.setItemIndex(2);
  rdoInFrame.setItemIndex(1);
  rdoTitle.setItemIndex(0);
  PageControl1.setActivePage(TabSheet2);
  OKBtn.setEnabled(false);
  CancelBtn.setEnabled(false);
  Panel4.setVisible(false);
  Panel5.setVisible(false);

  pnlTop.setLayout(platform::TLayout::Row);
  grpSizes.setLayout(platform::TLayout::Grid, 2);
  for (platform::TGroupBox* g : {&grpNames, &grpNames1}) g->setLayout(platform::TLayout::Grid, 3);
  for (platform::TGroupBox* g : {&grpSheet, &grpSheet1, &grpSec, &grpAreas})
    g->setLayout(platform::TLayout::Grid, 4);
  grpSupport.setLayout(platform::TLayout::Grid, 2);
  grpRock.setLayout(platform::TLayout::Grid, 2);
  pnlButtons.setLayout(platform::TLayout::Grid, 3);  // the frame buttons, then the two panels
  imgSec_X.setBounds(0, 0, 160, 120);
  imgSec_X.setStretch(true);
  Panel4.setLayout(platform::TLayout::Row);
  Panel5.setLayout(platform::TLayout::Row);

  OnShow = Handler(this, &TDlgFram::FormShow);
  rdoOutFrame.OnClick = Handler(this, &TDlgFram::rdoOutFrameClick);
  rdoInFrame.OnClick = Handler(this, &TDlgFram::rdoInFrameClick);
  rdoTitle.OnClick = Handler(this, &TDlgFram::rdoTitleClick);
  OKBtn.OnClick = Handler(this, &TDlgFram::OKBtnClick);
  CancelBtn.OnClick = Handler(this, &TDlgFram::CancelBtnClick);
  BitBtn2.OnClick = Handler(this, &TDlgFram::BitBtn2Click);
  PageControl1.OnChange = Handler(this, &TDlgFram::PageControl1Change);
  edtS11.OnChange = Handler(this, &TDlgFram::edtS11Change);
  edtS21.OnChange = Handler(this, &TDlgFram::edtS21Change);
  edtS01.OnChange = Handler(this, &TDlgFram::edtS0Change);
  edtS02.OnChange = Handler(this, &TDlgFram::edtS0Change);
  edtScale02.OnChange = Handler(this, &TDlgFram::edtScale02Change);
  edtF1.OnChange = Handler(this, &TDlgFram::edtF1Change);
  edtSecName.OnChange = Handler(this, &TDlgFram::edtSecNameChange);
  SpeedButton1.OnClick = Handler(this, &TDlgFram::SpeedButton1Click);
  // Each panel answers a click anywhere on it: the panel, its picture, its text.
  Panel4.OnClick = Image1.OnClick = Label14.OnClick = Handler(this, &TDlgFram::Image1Click);
  Panel5.OnClick = Image2.OnClick = Label15.OnClick = Handler(this, &TDlgFram::Panel5Click);

  // The frame kinds from the stored items: outer not drawn, inner thick, title.
  TakeFrameKinds();
}

std::string TDlgFram::FieldText(std::string_view Name) const {
  platform::TComponent* c = FindComponent(std::string(Name));
  if (auto* e = dynamic_cast<platform::TEdit*>(c)) return e->Text();
  if (auto* m = dynamic_cast<platform::TMemo*>(c)) return m->Text();
  if (auto* l = dynamic_cast<platform::TLabel*>(c)) return l->Caption();
  throw std::logic_error("frame dialog has no text field " + std::string(Name));
}

namespace {

// A scale (paper mm per design mm) as the smallest whole numbers Num : Den
// that give it.
bool ScaleFraction(double Scale, int& Num, int& Den) {
  if (!(Scale > 0) || !std::isfinite(Scale)) return false;
  constexpr int kLargestDenominator = 1000000;
  for (int d = 1; d <= kLargestDenominator; ++d) {
    const double n = std::round(Scale * d);
    if (n > INT_MAX) return false;
    if (n >= 1 && std::abs(n / d - Scale) <= 1e-9 * Scale) {
      Num = static_cast<int>(n);
      Den = d;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ScaleText(double Scale) {
  int num = 0, den = 0;
  if (!ScaleFraction(Scale, num, den)) return FixText(Scale);
  return IntToText(num) + ":" + IntToText(den);
}

namespace {
// Item of a frame-line radio group ("细线", "粗线", "不画") as a line kind.
int FrameKindOfItem(int Item) { return Item == 0 ? flThin : Item == 1 ? flThick : flNone; }
double PenOfFrameKind(int Kind) { return Kind == flThick ? 0.8 : 0; }

// A new sheet has no drawing of its own yet: the current object is a plain one.
void StartPlainObject() {
  delete gCurrentObject;
  gCurrentObject = nullptr;
  gCurrentObject = new tGraphObj;
}
}  // namespace

void TDlgFram::TakeFrameKinds() {
  gOuterFrameKind = FrameKindOfItem(rdoOutFrame.ItemIndex());
  gInnerFrameKind = FrameKindOfItem(rdoInFrame.ItemIndex());
  gTitleBlockKind = rdoTitle.ItemIndex() == 0 ? 1 : 0;
}

void TDlgFram::rdoOutFrameClick() { gOuterFrameKind = FrameKindOfItem(rdoOutFrame.ItemIndex()); }
void TDlgFram::rdoInFrameClick() { gInnerFrameKind = FrameKindOfItem(rdoInFrame.ItemIndex()); }
void TDlgFram::rdoTitleClick() { gTitleBlockKind = rdoTitle.ItemIndex() == 0 ? 1 : 0; }

void TDlgFram::FormShow() { ShowStoredPanels(); }

void TDlgFram::ShowStoredPanels() {
  const bool stored = gRecordList != nullptr;
  Panel4.setVisible(stored);
  Panel5.setVisible(stored);
}

void TDlgFram::ShowScale(int Num, int Den) {
  // Each edit passes its text on to the others of its chain; written all,
  // the chains agree.
  const std::string num = IntToText(Num), den = IntToText(Den);
  for (platform::TEdit* e : {&edtS11, &edtS01, &edtScale01}) e->setText(num);
  for (platform::TEdit* e : {&edtS21, &edtS02, &edtScale02}) e->setText(den);
}

bool TDlgFram::ShowScale(double Scale) {
  int num = 0, den = 0;
  if (!ScaleFraction(Scale, num, den)) return false;
  ShowScale(num, den);
  return true;
}

bool TDlgFram::FrameLastSheet() {
  if (fSheetPage) PageControl1.setActivePage(*fSheetPage);
  ShowScale(gMainScale);
  return FrameCommand(false, true);
}

void TDlgFram::OKBtnClick() { FrameCommand(false); }
void TDlgFram::CancelBtnClick() { FrameCommand(true); }

// The lists go first, as the user confirmed; a frame refused afterwards (a
// wrong scale) leaves the dialog open for another frame.
void TDlgFram::Panel5Click() {
  if (platform::MessageBox("注意：存放在链表中的图形数据全部清除！\r你决定了吗？", "警告1+0",
                           platform::MsgButtons::OKCancel, platform::MsgKind::Warning) != platform::MsgResult::OK)
    return;
  ClearRecordList();
  ClearPointList();
  ShowStoredPanels();
  FrameCommand(false);
}

void TDlgFram::BitBtn2Click() {
  Close();
  gFormMain->Show();
}

void TDlgFram::reInitAcad() {
  // Only the connected AutoCAD device is renewed: an AutoCAD button pressed
  // after another device was connected must not swap that device behind the
  // shell's back (picks would map AutoCAD units as screen pixels).
  if (gSelectedDevice != dkAcad || gDeviceInUse != dkAcad) return;
  delete gCurrentDevice;
  gCurrentDevice = nullptr;
  gFramedDevice = nullptr;
  gCurrentDevice = NewDevice(dkAcad).release();
  gCurrentDevice->Open();
}

bool TDlgFram::FrameCommand(bool Virtual, bool KeepSectionScale) {
  const std::optional<SheetScale> scale = AcceptedFrame();
  if (!scale) return false;
  // Before the buttons change: an AutoCAD device that fails to open (its file
  // error is shown) leaves the frame buttons for another try and the section
  // dialog's draw and pick buttons off, as no frame was drawn.
  reInitAcad();
  tDevice& dev = StartSheet();
  // A virtual frame's own level lies below the frame's: its origin comes to
  // (2a, 1.5b) from the sheet's corner.
  if (Virtual) dev.Push(gMarginA, gMarginB / 2.0, 0, 1, 1);
  Close();
  DrawFrameLines(dev, Virtual);
  TakeSheetScale(dev, *scale, KeepSectionScale);
  StartPlainObject();
  if (!Virtual) DrawSheetTitle();
  if (gSelectedDevice == dkAcad)
    if (auto* acad = dynamic_cast<tDdeAcad*>(gCurrentDevice)) acad->RunChineseText();
  return true;
}

std::optional<TDlgFram::SheetScale> TDlgFram::AcceptedFrame() {
  if (!gCurrentDevice) return std::nullopt;
  // A page already printed takes no new sheet: the printer must be connected
  // again first.
  if (auto* printer = dynamic_cast<tPcanvas*>(gCurrentDevice); printer && printer->JobEnded()) {
    platform::ShowMessage(kPrintJobEndedMessage);
    return std::nullopt;
  }
  // The scale first: a wrong one changes nothing, and the user tries again.
  SheetScale scale;
  if (!ParseUnsigned(edtScale02.Text(), scale.den) || !ParseUnsigned(edtScale01.Text(), scale.num) ||
      scale.den == 0 || scale.num == 0) {
    platform::MessageBox("比例设置有错!重新输入", "警告", platform::MsgButtons::OK,
                         platform::MsgKind::Warning);
    return std::nullopt;
  }
  if (!CheckInnerFrame()) return std::nullopt;
  return scale;
}

tDevice& TDlgFram::StartSheet() {
  TakeFrameKinds();
  OKBtn.setEnabled(false);
  CancelBtn.setEnabled(false);
  gDlgSupport->spdFram.setEnabled(false);
  gDlgSupport->spdDraw.setEnabled(true);
  gDlgSupport->spdMouse.setEnabled(true);

  tDevice& dev = *gCurrentDevice;
  // A frame drawn again on the same device starts from the device's own
  // level, so the levels of earlier frames never pile up; on the screen the
  // old sheet goes with them.
  if (FrameOnDevice()) {
    if (gDeviceInUse == dkScrn && dev.Canvas()) dev.Canvas()->Whiten();
    while (dev.Depth() > gFrameBaseDepth) dev.Pop();
  }
  gFrameBaseDepth = dev.Depth();
  return dev;
}

void TDlgFram::DrawFrameLines(tDevice& dev, bool Virtual) {
  dev.SetColor(7);
  dev.SetPenWidth(PenOfFrameKind(gOuterFrameKind));
  if (gOuterFrameKind > 0 && !Virtual) dev.Rectangle(0, 0, gSheetWidth, gSheetHeight);
  dev.SetPenWidth(PenOfFrameKind(gInnerFrameKind));
  dev.Push(gMarginA, gMarginB, 0, 1, 1);
  gDevFrameOrigin = dev.ToDevice(0, 0);
  if (gInnerFrameKind > 0 && !Virtual)
    dev.Rectangle(0, 0, gSheetWidth - gMarginA - gMarginC, gSheetHeight - gMarginB - gMarginE);
  dev.SetPenWidth(0);
}

void TDlgFram::TakeSheetScale(tDevice& dev, SheetScale Scale, bool KeepSectionScale) {
  gScaleNum = Scale.num;
  gScaleDen = Scale.den;
  if (!KeepSectionScale) {
    gDlgSupport->edtTwS01.setText(IntToText(gScaleNum));
    gDlgSupport->edtTwS02.setText(IntToText(gScaleDen));
  }
  // Whichever page the scale was typed on and whatever wrote the fields
  // since (the section dialog's edits pass theirs on), every page shows the
  // scale the sheet is drawn at, and so does the title block.
  ShowScale(Scale.num, Scale.den);
  gScale = static_cast<double>(Scale.num) / Scale.den;
  gMainScale = gScale;

  dev.Push(0, 0, 0, gScale, gScale);
  gDevPoint00 = dev.ToDevice(0, 0);
  gDevPoint11 = dev.ToDevice(1, 1);
  gFramedDevice = &dev;
}

void TDlgFram::DrawSheetTitle() {
  fSheetPage = PageControl1.ActivePage();
  if (gTitleBlockKind != 1) return;
  gFormMain->DecWin();
  gFormMain->SetCaptionSuffix("--图框画过");
  gFormMain->setStayOnTop(true);
  if (PageControl1.ActivePage() == &TabSheet1) {
    gCurrentObject->DrawStdTitleBlock();
  } else if (PageControl1.ActivePage() == &TabSheet4) {
    gCurrentObject->DrawTitleBlock();
  } else if (PageControl1.ActivePage() == &TabSheet2) {
    gCurrentObject->DrawSectionTitleBlock();
    gDlgSupport->Show();
  }
}

void TDlgFram::PageControl1Change() {
  platform::TEdit* num = nullptr;
  platform::TEdit* den = nullptr;
  if (PageControl1.ActivePage() == &TabSheet1) {
    num = &edtScale01;
    den = &edtScale02;
  } else if (PageControl1.ActivePage() == &TabSheet2) {
    num = &edtS01;
    den = &edtS02;
  } else {
    return;
  }
  // A scale that reads 0 would make every later length infinite: keep the old.
  const int n = EditInt(num), d = EditInt(den);
  if (n != 0 && d != 0) gScale = static_cast<double>(n) / d;
}

void TDlgFram::edtS11Change() { edtS01.setText(edtS11.Text()); }
void TDlgFram::edtS21Change() { edtS02.setText(edtS21.Text()); }

void TDlgFram::edtS0Change() {
  edtScale01.setText(edtS01.Text());
  edtScale02.setText(edtS02.Text());
}

void TDlgFram::edtScale02Change() { edtS02.setText(edtScale02.Text()); }

void TDlgFram::edtF1Change() {
  edtF4.setText(IntToText(gSecPara.UISec));
  const double spacing = EditFloat(edtF1);
  if (spacing > 10) edtF5.setText(FixText(gSecPara.UISec * 1000.0 / spacing) + "根");
}

void TDlgFram::edtSecNameChange() { gDlgDataExch->edtHDMC.setText(edtSecName.Text()); }

void TDlgFram::SpeedButton1Click() {
  Close();
  gObjectKind = okVornSupport;
  gDlgSupport->Pgs.setActivePage(gDlgSupport->tabsheet1);
  gDlgSupport->Show();
}
