// The page "大断面": widths from the layout, heights of the arch, the section
// handed to the section design dialog.

#include "junction/LargeSection.h"

#include <algorithm>
#include <cmath>

#include "junction/VornJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornDevi.h"
#include "platform/Dialogs.h"
#include "section/suprtdlg.h"

namespace {

// A full height is taken only as digits alone above this, mm.
constexpr int kMinFullHeight = 1000;
// An along-junction span below this (mm) has no slope to interpolate with.
constexpr double kNoSpan = 1e-6;
// The section dialog's items: its support kinds "半圆拱锚喷支护" (2) and
// "三心拱锚喷支护" (5), and the sixth model of a kind.
constexpr int kSemicircularBolted = 1;
constexpr int kThreeCentredBolted = 4;
constexpr int kHandOverModel = 5;

// A full height typed: digits alone, above kMinFullHeight.
bool FullHeight(const platform::TEdit& E, int& Value) {
  return ParseUnsigned(E.Text(), Value) && Value > kMinFullHeight;
}

// |cos| of the angle between two directions: how obliquely a section across
// the first cuts a roadway along the second.
double Ratio(const tPoint& A, const tPoint& B) {
  return std::abs(std::cos(VectorAngle(A.x, A.y) - VectorAngle(B.x, B.y)));
}
tPoint Minus(const tPoint& P, const tPoint& Q) { return {P.x - Q.x, P.y - Q.y}; }

}  // namespace

TSectionHeightGroup::TSectionHeightGroup(platform::TWinControl& Parent)
    : TGroupBox(Parent, "grpHeights", "巷道高度") {
  setLayout(platform::TLayout::Grid, 3);
}

void TSectionHeightGroup::TakeHeights(const TLargeSectionPage& Page) const {
  gFullH1 = EditInt(edtWholeH1);
  gFullH2 = EditInt(edtWholeH2);
  gFullH3 = EditInt(edtWholeH3);
  gFullHTW = EditInt(edtWholeHTw);
  gFullHTN = EditInt(Page.edtTN_H);
}

TLargeSectionPage::TLargeSectionPage(platform::TWinControl& Parent) : TPanel(Parent, "pnlLargeSection") {
  pnlRoads.setLayout(platform::TLayout::Grid, 2);
  for (platform::TGroupBox* g : {&grpRoad1, &grpRoad2, &grpRoad3, &grpLargest})
    g->setLayout(platform::TLayout::Grid, 2);
  for (platform::TPanel* p : {&pnlTW, &pnlTN, &pnlTMW, &pnlSteps}) p->setLayout(platform::TLayout::Row);
  grpArch.setLayout(platform::TLayout::Row);
  for (platform::TEdit* e : {&edtB11, &edtB21, &edtB31}) e->setReadOnly(true);
  rdoSMC.setHint("半圆拱巷道的高度尺寸自动算出");
  rdoC3.setHint("选择三心拱时,请修改相关巷道的高度尺寸");
  // The two arch buttons are toggles of one group that may both be up.
  spdSMC.setGroupIndex(1);
  spdC3.setGroupIndex(1);
  spdSMC.setAllowAllUp(true);
  spdC3.setHint("须修改最大断面的全高");
  BitBtn1.setHint("默认的支护方式是半圆拱\r当选择其它支护方式时应修改巷道高度");
  Pages().push_back(this);
}

TLargeSectionPage::~TLargeSectionPage() { std::erase(Pages(), this); }

std::vector<TLargeSectionPage*>& TLargeSectionPage::Pages() {
  static std::vector<TLargeSectionPage*> pages;
  return pages;
}

TLargeSectionPage* TLargeSectionPage::Active() {
  for (TLargeSectionPage* p : Pages())
    if (p->Form() && p->Form()->Active()) return p;
  return nullptr;
}

// ------------------------------------------------------------ the host

void TLargeSectionPage::Connect(const tLargeSectionHost& Host) {
  host_.emplace(Host);
  tLargeSectionHost& h = *host_;

  btnGetB.OnClick = [this] { btnGetBClick(); };
  spdSMC.OnClick = [this] { spdSMCClick(); };
  spdC3.OnClick = [this] { spdC3Click(); };
  for (platform::TRadioButton* r : {&rdoTW, &rdoTN, &rdoTMW}) r->OnClick = [this, r] { ChooseSection(*r); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };

  // Wall heights: the two pages show the same.  Each roadway's full height
  // follows its wall for a semicircular arch over its width.
  struct Wall {
    platform::TEdit &Page, &Table;
    int& Height;
    platform::TEdit* Whole;
    const int* Width;
  };
  const Wall walls[] = {
      {edtWallH10, h.WallH1, gWallH1, &edtWholeH10, &gWidthB1},
      {edtWallH20, h.WallH2, gWallH2, &edtWholeH20, &gWidthB2},
      {edtWallH30, h.WallH3, gWallH3, &edtWholeH30, &gWidthB3},
      {edtWallHTn0, h.WallHTn, gWallHTn, nullptr, nullptr},
  };
  for (const Wall& w : walls) {
    w.Page.OnChange = [this, w] {
      w.Height = EditInt(w.Page);
      w.Table.setText(w.Page.Text());
      if (w.Whole) {
        // Before the layout has given the roadway a width there is no arch
        // above the wall to add.
        if (*w.Width > 0) w.Whole->setText(RoundText(*w.Width / 2.0 + w.Height));
        return;
      }
      // The large sections' heights follow the wall once the widths are known.
      if (!host_->WidthsTaken || !rdoSMC.Checked()) return;
      edtTN_H.setText(RoundText(gWidthTN / 2 + gWallHTn));
      edtTW_H.setText(RoundText(gWidthTW / 2 + gWallHTn));
      edtWholeHtw0.setText(edtTW_H.Text());
      edtTMW_H.setText(edtTW_H.Text());
    };
  }

  // Full heights: taken only as digits above 1000; each copies into the
  // 表格 page (and the inclined dialog's copy back).
  struct Whole {
    platform::TEdit &Page, &Table;
    int* Height;
  };
  const Whole wholes[] = {
      {edtWholeH10, h.WholeH1, &gFullH1},
      {edtWholeH20, h.WholeH2, &gFullH2},
      {edtWholeH30, h.WholeH3, nullptr},
  };
  for (const Whole& w : wholes) {
    w.Page.OnChange = [w] {
      int v = 0;
      if (!FullHeight(w.Page, v)) return;
      w.Table.setText(w.Page.Text());
      if (w.Height) *w.Height = v;
    };
  }
  edtTW_H.OnChange = [this] {
    int v = 0;
    if (FullHeight(edtTW_H, v)) edtWholeHtw0.setText(edtTW_H.Text());
  };
  edtWholeHtw0.OnChange = [this] {
    int v = 0;
    if (!FullHeight(edtWholeHtw0, v)) return;
    edtTW_H.setText(edtWholeHtw0.Text());
    host_->WholeHTw.setText(edtWholeHtw0.Text());
    edtTMW_H.setText(edtWholeHtw0.Text());
    InterpolateTnHeight();
  };

  if (!h.TableCopiesBack) return;
  const std::pair<platform::TEdit*, platform::TEdit*> back[] = {
      {&h.WholeHTw, &edtWholeHtw0}, {&h.WholeH1, &edtWholeH10}, {&h.WholeH2, &edtWholeH20}};
  for (const auto& [table, page] : back)
    table->OnChange = [table = table, page = page] {
      int v = 0;
      if (FullHeight(*table, v)) page->setText(table->Text());
    };
  h.WholeH3.OnChange = [this] {
    int v = 0;
    if (!FullHeight(host_->WholeH3, v)) return;
    edtWholeH30.setText(host_->WholeH3.Text());
    gFullH3 = v;
  };
}

std::vector<tBindRow> TLargeSectionPage::TableWallRows() {
  tLargeSectionHost& h = *host_;
  const auto copy = [](platform::TEdit& Table, platform::TEdit& Page) {
    return [&Table, &Page] { Page.setText(Table.Text()); };
  };
  using U = tBindUnit;
  using W = tBindWay;
  return {
      {&h.WallH1, &gWallH1, U::WholeMm, W::Both, copy(h.WallH1, edtWallH10)},
      {&h.WallH2, &gWallH2, U::WholeMm, W::Both, copy(h.WallH2, edtWallH20)},
      {&h.WallH3, &gWallH3, U::WholeMm, W::Both, copy(h.WallH3, edtWallH30)},
      {&h.WallHTn, &gWallHTn, U::WholeMm, W::Both, copy(h.WallHTn, edtWallHTn0)},
  };
}

void TLargeSectionPage::InterpolateTnHeight() {
  gFullHTW = EditInt(edtTW_H);
  gFullH1 = EditInt(host_->WholeH1);
  const tPoint T = gPointT, M = gPointM;
  const double span = M.x + T.x;
  // The rise above the walls grows from roadway 1's to the large section's.
  const double rise1 = double(gFullH1) - gWallH1;
  if (std::abs(span) < kNoSpan) {
    gFullHTN = gFullHTW;
  } else {
    const double d = (double(gFullHTW) - gWallHTn) - rise1;
    const double k = d / span * 2;
    gFullHTN = RoundHalfEven(T.x * k + (rise1 + gWallHTn));
  }
  edtTN_H.setText(IntToText(gFullHTN));
}

// ------------------------------------------------------------ widths, heights

void TLargeSectionPage::ShowSectionWidths() {
  edtTN_w.setText(RoundText(gWidthTN));
  edtTW_w.setText(RoundText(gWidthTW));
  edtTMW_w.setText(RoundText(gWidthTMW));
}

void TLargeSectionPage::ShowWidths() {
  ShowSectionWidths();
  edtB11.setText(RoundText(gWidthB1));
  edtB21.setText(RoundText(gWidthB2));
  edtB31.setText(RoundText(gWidthB3));
  edtTW_W1.setText(RoundText(gWidthTW));
}

void TLargeSectionPage::ShowArchHeights() {
  if (!rdoSMC.Checked()) return;
  edtWholeH10.setText(RoundText(gWidthB1 / 2.0 + gWallH1));
  edtWholeH20.setText(RoundText(gWidthB2 / 2.0 + gWallH2));
  edtWholeH30.setText(RoundText(gWidthB3 / 2.0 + gWallH3));
  edtTN_H.setText(RoundText(gWidthTN / 2 + gWallHTn));
  edtTW_H.setText(RoundText(gWidthTW / 2 + gWallHTn));
  edtTMW_H.setText(edtTW_H.Text());
  edtWholeHtw0.setText(edtTW_H.Text());
}

void TLargeSectionPage::ShowLaidOutSections() {
  ShowSectionWidths();
  ShowArchHeights();
}

void TLargeSectionPage::ShowActiveWidths() {
  if (TLargeSectionPage* page = Active()) page->ShowWidths();
}

void TLargeSectionPage::ShowActiveArchHeights() {
  if (TLargeSectionPage* page = Active()) page->ShowArchHeights();
}

bool TLargeSectionPage::TakeWidths() {
  if (!gCurrentDevice || !host_ || !HostAccepts()) return false;
  tVornJcd00* junction = host_->Begin();
  if (!junction || !junction->Layout()) return false;
  gWidthsTaken = true;
  host_->WidthsTaken = true;
  tVornJcd00::GetWidths(junction);
  return true;
}

void TLargeSectionPage::btnGetBClick() { TakeWidths(); }

bool TLargeSectionPage::DeriveArchHeights() {
  rdoSMC.setChecked(true);
  if (!TakeWidths()) return false;
  tVornJcd00::GetArchHeights();
  LockLargeHeights(true);
  return true;
}

void TLargeSectionPage::LockLargeHeights(bool Locked) {
  for (platform::TEdit* e : {&host_->WholeHTw, &edtTW_H}) {
    e->setEnabled(!Locked);
    e->setColor(Locked ? platform::clSilver : platform::clWhite);
    // The value in the window-text colour, legible on the grey too.
    e->setFontColor(platform::clBlack);
  }
}

bool TLargeSectionPage::HostAccepts() const { return !host_->Check || host_->Check(); }

bool TLargeSectionPage::ArchStepAccepted() {
  if (gCurrentDevice && host_ && HostAccepts()) {
    smcDown_ = spdSMC.Down();
    c3Down_ = spdC3.Down();
    return true;
  }
  // The click has already moved the toggles: a step refused puts them back
  // as the last step left them, so that the next click does what it says.
  for (platform::TSpeedButton* b : {&spdSMC, &spdC3}) b->setDown(false);
  spdSMC.setDown(smcDown_);
  spdC3.setDown(c3Down_);
  return false;
}

void TLargeSectionPage::spdSMCClick() {
  if (!ArchStepAccepted()) return;
  gHeightsTaken = true;
  if (!spdSMC.Down()) return;
  if (DeriveArchHeights()) BitBtn1.SetFocus();
}

void TLargeSectionPage::spdC3Click() {
  if (!ArchStepAccepted()) return;
  gHeightsTaken = true;
  if (!spdC3.Down()) {
    DeriveArchHeights();
    return;
  }
  rdoC3.setChecked(true);
  LockLargeHeights(false);
  edtTW_H.SetFocus();
  platform::ShowMessage("请修改最大断面全高");
}

void TLargeSectionPage::ChooseSection(platform::TRadioButton& Chosen) {
  for (platform::TRadioButton* r : {&rdoTW, &rdoTN, &rdoTMW})
    if (r != &Chosen) r->setChecked(false);
}

// ------------------------------------------------------------ the hand-over

std::optional<tSectionHandOver> TLargeSectionPage::HandOver() const {
  const platform::TEdit *height = &edtTMW_H, *width = &edtTMW_w;
  if (rdoTN.Checked()) height = &edtTN_H, width = &edtTN_w;
  if (rdoTW.Checked()) height = &edtTW_H, width = &edtTW_w;
  if (!IsFloatText(height->Text()) || !IsFloatText(width->Text())) return std::nullopt;

  // How obliquely the section cuts roadways 2 and 3.
  const tPoint T = gPointT, N = gPointN, W = gPointW, M = gPointM;
  const double rW = Ratio(Minus(M, T), Minus(W, T));
  const double rT = Ratio(Minus(T, W), Minus(M, W));
  const double rN = Ratio(Minus(M, T), {N.x - T.x, M.y - T.y});
  std::string cos2 = "1.000", cos3 = "1.000";
  if (rdoTN.Checked()) cos3 = FixText(rN);
  if (rdoTW.Checked()) cos2 = FixText(rT), cos3 = FixText(rW);

  tSectionHandOver s;
  s.SupportIndex = rdoC3.Checked() ? kThreeCentredBolted : kSemicircularBolted;
  s.ModelIndex = kHandOverModel;
  if (rdoC3.Checked()) s.Writes.push_back({"edtH30", edtWallHTn0.Text()});
  s.Writes.insert(s.Writes.end(), {
      {"edtH1", height->Text()},
      {"edtB1", width->Text()},
      {"edtCosB2", cos2},
      {"edtCosB3", cos3},
      {"edtB21", edtB21.Text()},
      {"edtWallH21", edtWallH20.Text()},
      {"edtWholeH21", edtWholeH20.Text()},
      {"edtB31", edtB31.Text()},
      {"edtWallH31", edtWallH30.Text()},
      {"edtWholeH31", edtWholeH30.Text()},
      {"edtHaunchY", edtWallHTn0.Text()},
      {"edtAz", host_ ? host_->Zj.Text() : std::string()},
  });
  return s;
}

void TLargeSectionPage::HandOverTo(const tSectionHandOver& Section, TDlgSupport& Dialog) {
  Dialog.cboSupport.setItemIndex(Section.SupportIndex);
  Dialog.cboSupportChange();
  Dialog.cboMdl.setItemIndex(std::min(Section.ModelIndex, Dialog.cboMdl.Items().Count() - 1));
  Dialog.cboMdlChange();
  Dialog.Show();
  for (const auto& [name, text] : Section.Writes)
    if (auto* edit = dynamic_cast<platform::TEdit*>(Dialog.FindControl(name))) edit->setText(text);
}

void TLargeSectionPage::BitBtn1Click() {
  if (!gCurrentDevice) return;
  const std::optional<tSectionHandOver> section = HandOver();
  if (!section) {
    platform::ShowMessage("尚未取得巷道宽、高参数!");
    return;
  }
  if (Form()) Form()->Close();
  if (gDlgSupport) HandOverTo(*section, *gDlgSupport);
}
