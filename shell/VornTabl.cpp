#include "shell/VornTabl.h"

#include <numeric>
#include <string>

#include "kernel/VORNComm.h"
#include "kernel/VornAcad.h"
#include "kernel/VornPick.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"

using platform::Handler;

void tVornTable::Draw() { platform::ShowMessage("DrawTable"); }

namespace {
// Speed-button groups of the form.
constexpr int kFontGroup = 1;
constexpr int kAnchorGroup = 2;
}  // namespace

TfrmTable::TfrmTable() : TForm("frmTable") {
  setCaption("Form1均匀表格制作");
  grpTable.setLayout(platform::TLayout::Grid, 4);
  grpCols.setLayout(platform::TLayout::Grid, 8);
  pnlFont.setLayout(platform::TLayout::Row);
  pnlAnchor.setLayout(platform::TLayout::Grid, 2);
  pnlPoint.setLayout(platform::TLayout::Row);

  for (platform::TSpeedButton* b : {&spdFontL, &spdFontM, &spdFontR}) b->setGroupIndex(kFontGroup);
  spdFontM.setDown(true);
  for (platform::TSpeedButton* b : {&spdLB, &spdRB, &spdRU, &spdLU, &spdMU, &spdMB}) {
    b->setGroupIndex(kAnchorGroup);
    b->OnClick = Handler(this, &TfrmTable::spdAnchorClick);
  }
  spdLB.setDown(true);

  OnActivate = Handler(this, &TfrmTable::FormActivate);
  spdDrawTable.OnClick = Handler(this, &TfrmTable::spdDrawTableClick);
}

std::array<platform::TSpinEdit*, 20> TfrmTable::ColumnWidthSpins() {
  return {&spnCol1,  &spnCol2,  &spnCol3,  &spnCol4,  &spnCol5,  &spnCol6,  &spnCol7,
          &spnCol8,  &spnCol9,  &spnCol10, &spnCol11, &spnCol12, &spnCol13, &spnCol14,
          &spnCol15, &spnCol16, &spnCol17, &spnCol18, &spnCol19, &spnCol20};
}

void TfrmTable::GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY) { ::GetPoint0(*this, EditX, EditY); }

void TfrmTable::FormActivate() { gObjectKind = okVornTable; }

void TfrmTable::spdAnchorClick() { GetPoint0(edtX1, edtY1); }

// Sizes: h the character height and r the row height in paper millimetres,
// a column of w characters w h 1.2 wide; on the sheet all of them at the main
// drawing's scale, so that the rules, the rectangle and the texts agree
// whatever scale a design dialog left in gScale.  The table is pushed at the
// text size k, its anchor offsets scaled with it, so the picked point stays
// on the chosen corner.
void TfrmTable::spdDrawTableClick() {
  if (!gCurrentDevice) return;
  if (!FrameOnDevice()) {
    platform::MessageDlg("尚未绘制图框，请先绘制图框，再绘制表格！", platform::MsgKind::Warning,
                         platform::MsgButtons::OK);
    return;
  }
  const int rows = spnRowS.Value();
  const int cols = spnColS.Value();
  const double r = spnRowH.Value();
  const double h = spnFontH.Value() / 10.0;
  const double s = gMainScale;
  const double k = gTextSizePct / 100.0;
  const auto spins = ColumnWidthSpins();
  std::array<double, 20> widths{};  // of the columns, on the sheet
  // A character of the sample text is two bytes: a cell of a column w
  // characters wide shows the first w whole characters.
  std::array<std::string, 20> texts;
  for (int i = 0; i < cols; ++i) {
    widths[i] = spins[i]->Value() * h * 1.2 / s;
    texts[i] = platform::CutToGbkBytes(kTableCellText, 2 * spins[i]->Value());
  }
  const double W = std::accumulate(widths.begin(), widths.begin() + cols, 0.0);
  const double H = rows * r / s;

  gX0 = FloatOrZero(edtX1.Text());
  gY0 = FloatOrZero(edtY1.Text());
  delete gCurrentObject;
  gCurrentObject = nullptr;
  gCurrentObject = new tVornTable;

  double dx = 0, dy = 0;
  if (spdLU.Down() || spdMU.Down() || spdRU.Down()) dy = -H;
  if (spdMB.Down() || spdMU.Down()) dx = -W / 2;
  if (spdRB.Down() || spdRU.Down()) dx = -W;

  const bool acad = gDeviceInUse == dkAcad;  // AutoCAD's texts are in paper mm
  {
    tPushGuard table(gX0 + dx * k, gY0 + dy * k, 0, k, k);
    tGraphObj::SetPenWidth(0.6);
    tGraphObj::Rectangle(0, 0, W, H);
    const double c = acad ? 1.3 * h : 1.3 * h / s;
    tGraphObj::TextFont(kTableTitle, "宋体", 1, W / 2, H + 0.39 * h / s, c, c, 0.1 * c, 0);

    tGraphObj::SetPenWidth(0.2);
    for (int j = 1; j < rows; ++j) tGraphObj::Line(0, j * r / s, W, j * r / s);
    double x = 0;
    for (int i = 0; i < cols; ++i) {
      x += widths[i];
      tGraphObj::Line(x, 0, x, H);
    }

    const double ch = acad ? h : h / s;
    const double oy = (r - h) / 2 / s + 0.1 * h / s;
    const int J = spdFontL.Down() ? 0 : spdFontR.Down() ? 2 : 1;
    for (int j = 0; j < rows; ++j) {
      x = 0;
      for (int i = 0; i < cols; ++i) {
        const double ox = J == 0 ? 0.1 * h / s : J == 2 ? widths[i] - 0.1 * h / s : widths[i] / 2;
        tGraphObj::TextFont(texts[i], "宋体", J, x + ox, j * r / s + oy, ch, ch, 0.1 * ch, 0);
        x += widths[i];
      }
    }
    tGraphObj::SetPenWidth(0);
  }
  if (acad)
    if (auto* a = dynamic_cast<tDdeAcad*>(gCurrentDevice)) a->RunChineseText();
  if (gDeviceInUse == dkScrn || acad) Close();
}
