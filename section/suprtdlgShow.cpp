// The section shown in the dialog (ShowSecPara): the main page's values with
// the captions and display modes of the kind, the frame dialog's section
// fields, and the section pictures.
//
// Every field is written with SetEdt, which runs the edit's change handler
// when the text changes; a handler may recompute and show the section again
// before the writing call returns.  The fields are therefore always read
// afresh from gSecPara, and the steps keep their order: the frame's F1 row
// before F2 to F5 (its own handler writes F4 and F5), the support fields
// before the shape fields.

#include <algorithm>
#include <cmath>

#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"
#include "platform/Errors.h"
#include "platform/WorkDir.h"
#include "section/SecCtrl.h"
#include "section/SecModel.h"
#include "section/suprtdlg.h"

namespace {

std::string IntText(double V) { return RoundText(V); }
std::string DegText(double Rad) { return FixText(RadToDeg(Rad)); }

// Kind groups of the support fields and the frame rows.
enum TSupportGroup { sgBare, sgBolted, sgTopBolted, sgCable, sgSteel, sgNone };

TSupportGroup SupportGroup(int Kind) {
  if (IsBareKind(Kind)) return sgBare;
  if (Kind == skTV_A) return sgTopBolted;
  if (IsBoltedKind(Kind)) return sgBolted;
  if (IsSteelKind(Kind)) return sgSteel;
  if (Kind == skTV_C) return sgCable;
  return sgNone;
}

platform::TLabel* FrameLabel(std::string_view Name) {
  return dynamic_cast<platform::TLabel*>(gHooks.FrameControl(Name));
}

void SetFrameEdt(std::string_view Name, int Mode, const std::string& Text) {
  if (platform::TEdit* e = FrameEdit(Name)) SetEdt(*e, Mode, Text);
}

}  // namespace

std::string PerMetreText(int Count, double Spacing) {
  return Spacing > 10 ? FixText(Count * 1000.0 / Spacing) + "根" : std::string();
}

platform::TEdit* FrameEdit(std::string_view Name) {
  return dynamic_cast<platform::TEdit*>(gHooks.FrameControl(Name));
}

// ------------------------------------------------------------- ShowSecPara

void TDlgSupport::ShowSecPara() {
  const TSecPara& s = gSecPara;
  const int kind = s.SupKind;

  // 1. Sizes, areas (m²), support thickness, centre and haunch lines.
  for (platform::TEdit* e : {&edtH1, &edtB1}) ApplyDispMode(*e, dmEditable);
  Bind.Show(edtH1, edtB1);
  SetEdt(edtNetS, dmReadOnly, FixText(s.NetS * 1e-6));
  SetEdt(edtGroS, dmReadOnly, FixText(s.GroS * 1e-6));
  edtsupport.setText(cboSupport.Text());
  SetEdt(edtGroZ, dmReadOnly, FixText(s.GroZ));
  for (platform::TEdit* e : {&edtCenterX, &edtHaunchY}) ApplyDispMode(*e, dmEditable);
  Bind.Show(edtCenterX, edtHaunchY);

  // 2. The frame dialog's kind, areas and scale.
  SetFrameEdt("EdtSupport0", -1, cboSupport.Text());
  SetFrameEdt("edtNetS0", -1, edtNetS.Text());
  SetFrameEdt("edtGroS0", -1, edtGroS.Text());
  SetFrameEdt("edtS01", -1, edtTwS01.Text());
  SetFrameEdt("edtS02", -1, edtTwS02.Text());

  // 3. The U-steel overlap.
  if (kind == skSMC_U || kind == skC3_U || kind == skTS_I) {
    ApplyDispMode(edtUC, dmEditable);
    Bind.Show(edtUC);
    SetLbl(lblUc, "搭接长度");
  } else {
    SetEdt(edtUC, dmHidden, "");
    SetLbl(lblUc, "");
  }

  // 4. Concrete filling of the bolted kinds.
  const bool conc = IsBoltedKind(kind) || kind == skTV_C;
  pnlConc.setVisible(conc);
  pnlConc.setEnabled(conc);
  if (conc) Bind.Show(chkConc);

  // 5. Frame rows, support fields, shape fields.
  if (IsSteelKind(kind)) {
    // The steel number chosen first, so that the frame's row shows it.
    const std::span<const int> numbers = SteelNumbers(kind);
    const auto at = std::ranges::find(numbers, s.UIInt());
    if (at != numbers.end()) gUIIndex = static_cast<int>(at - numbers.begin());
    cboUI.setItemIndex(gUIIndex);
  }
  ShowFrameRows();
  ShowSupportFields();
  cboTmode.setVisible(false);
  ShowShapeFields();

  // 6. The net perimeter in metres.
  SetFrameEdt("edtCp", -1, FixText(gSecPerim / 1000));
}

void TDlgSupport::ShowFrameRows() {
  const int kind = gSecPara.SupKind;
  const TSupportGroup group = SupportGroup(kind);
  if (group == sgNone) return;
  const TSecPara& s = gSecPara;
  // A row: its caption edit and value edit.
  auto row = [](const char* captionEdit, const char* valueEdit, int mode, const std::string& caption,
                const std::string& value) {
    SetFrameEdt(captionEdit, mode, caption);
    SetFrameEdt(valueEdit, mode, value);
  };
  switch (group) {
    case sgBare:
      row("edtR01", "edtFR1", dmEditable, "", "");
      row("edtR02", "edtFR2", dmEditable, "", "");
      SetFrameEdt("edtF1", dmHidden, "");
      if (platform::TLabel* l = FrameLabel("lblF1")) SetLbl(*l, "");
      for (const char* n : {"edtF02", "edtF2", "edtF03", "edtF3", "edtF04", "edtF4", "edtF05", "edtF5"})
        SetFrameEdt(n, dmEditable, "");
      break;
    case sgBolted:
    case sgTopBolted:
      row("edtR01", "edtFR1", dmEditable, "喷层厚度", edtGroZ.Text());
      row("edtR02", "edtFR2", dmEditable, "", "");
      SetFrameEdt("edtF1", dmEditable, IntText(s.Bd));
      if (platform::TLabel* l = FrameLabel("lblF1")) SetLbl(*l, "锚杆间距");
      row("edtF02", "edtF2", dmReadOnly, "锚深", IntText(s.Bz));
      row("edtF03", "edtF3", dmReadOnly, "锚杆排距", IntText(s.Bd));
      row("edtF04", "edtF4", dmReadOnly, "锚杆排数", IntToText(s.UISec));
      row("edtF05", "edtF5", dmReadOnly, "每米锚杆数",
          PerMetreText(s.UISec, FloatOrZero(gHooks.FrameFieldText("edtF1"))));
      break;
    case sgCable:
      row("edtR01", "edtFR1", dmEditable, "喷层厚度", edtGroZ.Text());
      row("edtR02", "edtFR2", dmEditable, "", "");
      SetFrameEdt("edtF4", -1, IntToText(s.UISec));  // the cable bolts, not the kind before's count
      break;
    case sgSteel:
      row("edtR01", "edtFR1", dmEditable, "型钢+垫板厚", edtGroZ.Text());
      row("edtR02", "edtFR2", dmReadOnly, "右腿长", IntText(s.L2r));
      SetFrameEdt("edtF1", dmEditable, "1000");
      if (platform::TLabel* l = FrameLabel("lblF1")) SetLbl(*l, "棚  距");
      row("edtF02", "edtF2", dmReadOnly, "型钢号", cboUI.Text());
      row("edtF03", "edtF3", dmReadOnly, "型钢节数", IntToText(s.UISec) + "节");
      row("edtF04", "edtF4", dmReadOnly, "梁长", IntText(s.L1));
      row("edtF05", "edtF5", dmReadOnly, "左腿长", IntText(s.L2l));
      break;
    case sgNone: break;
  }
}

// ------------------------------------------------------- support fields

namespace {

// How a field shows for a group of kinds: its display mode and caption.  No
// caption: hidden, empty, without caption (the bare kinds have none of these).
struct TShown {
  int Mode = dmHidden;
  const char* Caption = nullptr;
};
constexpr int dmByKind = -1;  // decided by the kind and the model (below)

struct TSupportRow {
  platform::TEdit TDlgSupport::*Edit;
  platform::TLabel TDlgSupport::*Label;
  double (*Value)(const TSecPara&);  // none: the edit shows through its row of the table
  TShown Bolted, TopBolted, Steel;
};

constexpr TSupportRow kSupportRows[] = {
    {&TDlgSupport::edtDl, &TDlgSupport::lblDl, nullptr,
     {dmEditable, "左墙窝深"}, {dmEditable, "左墙窝深"}, {dmEditable, "左腿窝深"}},
    {&TDlgSupport::edtDr, &TDlgSupport::lblDr, nullptr,
     {dmEditable, "右墙窝深"}, {dmEditable, "右墙窝深"}, {dmEditable, "右腿窝深"}},
    {&TDlgSupport::edtBz, &TDlgSupport::lblBz, nullptr,
     {dmEditable, "锚深"}, {dmEditable, "锚深"}, {dmEditable, "背板厚"}},
    {&TDlgSupport::edtBd, &TDlgSupport::lblBd, nullptr,
     {dmEditable, "锚杆排距"}, {dmEditable, "锚杆排距"}, {dmEditable, "背板间距"}},
    {&TDlgSupport::edtAz, &TDlgSupport::lblAz, nullptr,
     {dmEditable, "喷厚"}, {dmEditable, "垫板厚"}, {dmReadOnly, "型钢厚"}},
    {&TDlgSupport::edtBw, &TDlgSupport::lblBw, nullptr,
     {}, {dmEditable, "垫板宽"}, {dmEditable, "背板宽"}},
    {&TDlgSupport::edtUISec, &TDlgSupport::lblUIsec, [](const TSecPara& p) { return double(p.UISec); },
     {dmEditable, "锚杆排数"}, {dmReadOnly, "锚杆排数"}, {dmEditable, "型钢节数"}},
    {&TDlgSupport::edtL1, &TDlgSupport::lblL1, [](const TSecPara& p) { return p.L1; },
     {}, {dmReadOnly, "顶长"}, {dmByKind, "梁长"}},
    {&TDlgSupport::edtL2l, &TDlgSupport::lblL2l, [](const TSecPara& p) { return p.L2l; },
     {}, {dmReadOnly, "左墙高"}, {dmByKind, "左腿长"}},
    {&TDlgSupport::edtL2r, &TDlgSupport::lblL2r, [](const TSecPara& p) { return p.L2r; },
     {}, {dmReadOnly, "右墙高"}, {dmByKind, "右腿长"}},
};

}  // namespace

void TDlgSupport::ShowSupportFields() {
  const int kind = gSecPara.SupKind;
  const TSupportGroup group = SupportGroup(kind);
  if (group == sgNone || group == sgCable) return;  // kind 13 leaves them as they were

  // The choice lists (setting an index runs no handler).
  if (group == sgSteel) {
    SetCbo(cboUI, dmEditable, gUIIndex);
    SetLbl(lblUI, "型钢号");
  } else {
    SetCbo(cboUI, dmHidden, group == sgBare ? 3 : 0);
    SetLbl(lblUI, "");
  }
  static const char* const kBkCaption[] = {"", "锚杆绘制", "锚杆绘制", "", "背板材料"};
  if (group == sgBare) {
    SetCbo(cboBk, dmHidden, 3);
  } else {
    Bind.Show(cboBk);
    ApplyDispMode(cboBk, dmEditable);
  }
  SetLbl(lblBk, kBkCaption[group]);

  // The steel sets: the beam is typed for the trapezoids; the legs of the
  // rigid set are typed with the first model, where they fix the set.
  const bool legsTyped = kind == skTF_I && cboMdl.ItemIndex() == 0;
  for (const TSupportRow& row : kSupportRows) {
    const TShown shown = group == sgBolted   ? row.Bolted
                         : group == sgSteel  ? row.Steel
                         : group == sgTopBolted ? row.TopBolted
                                             : TShown{};
    platform::TEdit& edit = this->*row.Edit;
    if (!shown.Caption) {
      SetEdt(edit, dmHidden, "");
      SetLbl(this->*row.Label, "");
      continue;
    }
    int mode = shown.Mode;
    if (mode == dmByKind)
      mode = row.Edit == &TDlgSupport::edtL1 ? (kind == skTS_I || kind == skTF_I ? dmEditable : dmReadOnly)
                                             : (legsTyped ? dmEditable : dmReadOnly);
    if (row.Value) {
      SetEdt(edit, mode, IntText(row.Value(gSecPara)));
    } else {
      ApplyDispMode(edit, mode);
      Bind.Show(edit);  // a row of the dialog's table
    }
    SetLbl(this->*row.Label, shown.Caption);
  }
}

// --------------------------------------------------------- shape fields

namespace {

enum TShapeFormat { sfInt, sfFix3, sfDeg3, sfDegInt };

struct TShapeCell {
  double (*Value)(const TSecPara&) = nullptr;  // none: hidden, empty, no caption
  TShapeFormat Format = sfInt;
  int Mode = dmHidden;
  const char* Caption = "";
};

// Families of the shape fields.
enum TShapeFamily { sfSemicircle, sfSemicircleSet, sfThreeCentred, sfSegmental, sfYieldingTrapezoid,
                    sfRigidTrapezoid, sfBareRightTrapezoid, sfBoltedRightTrapezoid, kShapeFamilies };

TShapeFamily ShapeFamily(int Kind) {
  switch (Kind) {
    case skSMC_B:
    case skSMC_A: return sfSemicircle;
    case skSMC_U: return sfSemicircleSet;
    case skC3_B:
    case skC3_A:
    case skC3_U: return sfThreeCentred;
    case skARC_B:
    case skARC_A: return sfSegmental;
    case skTS_I: return sfYieldingTrapezoid;
    case skTF_I: return sfRigidTrapezoid;
    case skTV_B: return sfBareRightTrapezoid;
    default: return sfBoltedRightTrapezoid;
  }
}

struct TShapeRow {
  platform::TEdit TDlgSupport::*Edit;
  platform::TLabel TDlgSupport::*Label;
  TShapeCell Cells[kShapeFamilies];
};

constexpr auto kH30 = [](const TSecPara& p) { return p.H30; };
constexpr auto kAf1 = [](const TSecPara& p) { return p.Af1; };
constexpr auto kB2 = [](const TSecPara& p) { return p.B2; };
constexpr auto kH0 = [](const TSecPara& p) { return p.H0; };
constexpr auto kR1 = [](const TSecPara& p) { return p.R1; };
constexpr auto kR2 = [](const TSecPara& p) { return p.R2; };

// Kinds 9 and 10 show the top inner angle and the leg angles in edtH30, edtR1
// and edtR2 by the beam's inclination (ShowShapeFields).  The bare right
// trapezoid has no bolts: its bolt fields stay hidden.
constexpr TShapeRow kShapeRows[] = {
    {&TDlgSupport::edtH30, &TDlgSupport::lblH30,
     {{kH30, sfInt, dmReadOnly, "墙高"}, {kH30, sfInt, dmReadOnly, "墙高"}, {kH30, sfInt, dmEditable, "墙高"},
      {kH30, sfInt, dmEditable, "墙高"}, {}, {}, {}, {}}},
    {&TDlgSupport::edtAf1, &TDlgSupport::lblAf1,
     {{}, {kAf1, sfDeg3, dmEditable, "梁圆心角"}, {kAf1, sfDeg3, dmReadOnly, "顶圆心角"},
      {kAf1, sfDeg3, dmReadOnly, "弧圆心角"}, {kAf1, sfDegInt, dmEditable, "顶梁倾角"},
      {kAf1, sfDegInt, dmEditable, "顶梁倾角"}, {kAf1, sfDeg3, dmEditable, "顶板倾角"},
      {kAf1, sfDeg3, dmEditable, "顶板倾角"}}},
    {&TDlgSupport::edtB2, &TDlgSupport::lblB2,
     {{}, {kB2, sfDeg3, dmReadOnly, "边圆心角"}, {kB2, sfDeg3, dmReadOnly, "边圆心角"}, {},
      {kB2, sfInt, dmEditable, "顶梁内长"}, {kB2, sfInt, dmEditable, "顶梁内长"},
      {kB2, sfInt, dmReadOnly, "顶净斜长"}, {kB2, sfInt, dmReadOnly, "顶净斜长"}}},
    {&TDlgSupport::edtH0, &TDlgSupport::lblH0,
     {{kH0, sfInt, dmReadOnly, "拱高"}, {kH0, sfInt, dmReadOnly, "拱高"}, {kH0, sfInt, dmReadOnly, "拱高"},
      {kH0, sfInt, dmReadOnly, "拱高"}, {kH0, sfInt, dmEditable, "腿上段长"}, {}, {},
      {[](const TSecPara& p) { return p.TopBolt; }, sfInt, dmEditable, "顶锚排距"}}},
    {&TDlgSupport::edtR1, &TDlgSupport::lblR1,
     {{kR1, sfInt, dmReadOnly, "拱半径"}, {kR1, sfInt, dmReadOnly, "拱半径"}, {kR1, sfInt, dmReadOnly, "顶圆半径"},
      {kR1, sfInt, dmReadOnly, "拱半径"}, {}, {}, {},
      {[](const TSecPara& p) { return p.UIReal(); }, sfInt, dmEditable, "左下锚位"}}},
    {&TDlgSupport::edtR2, &TDlgSupport::lblR2,
     {{}, {kR2, sfFix3, dmReadOnly, "顶梁半径"}, {kR2, sfInt, dmReadOnly, "边圆半径"}, {}, {}, {}, {},
      {[](const TSecPara& p) { return p.UC; }, sfInt, dmEditable, "右下锚位"}}},
};

std::string ShapeText(const TShapeCell& c, const TSecPara& p) {
  const double v = c.Value(p);
  switch (c.Format) {
    case sfInt: return IntText(v);
    case sfFix3: return FixText(v);
    case sfDeg3: return DegText(v);
    case sfDegInt: return IntText(RadToDeg(v));
  }
  return {};
}

}  // namespace

void TDlgSupport::ShowShapeFields() {
  const int kind = gSecPara.SupKind;
  if (kind < skSMC_B || kind > skTV_A) return;  // kinds 0 and 13 leave them as they were
  const TShapeFamily family = ShapeFamily(kind);
  // edtH30, edtR1 and edtR2 of the trapezoid sets are written below.
  const bool trapezoidSet = kind == skTS_I || kind == skTF_I;
  for (const TShapeRow& row : kShapeRows) {
    if (trapezoidSet && (row.Edit == &TDlgSupport::edtH30 || row.Edit == &TDlgSupport::edtR1 ||
                         row.Edit == &TDlgSupport::edtR2))
      continue;
    const TShapeCell& cell = row.Cells[family];
    if (!cell.Value) {
      SetEdt(this->*row.Edit, dmHidden, "");
      SetLbl(this->*row.Label, "");
    } else {
      SetEdt(this->*row.Edit, cell.Mode, ShapeText(cell, gSecPara));
      SetLbl(this->*row.Label, cell.Caption);
    }
  }
  if (!trapezoidSet) return;

  SetLbl(lblR2, "右腿扎角");
  SetLbl(lblR1, "左腿扎角");
  if (std::fabs(gSecPara.Af1) > 0.01) {
    // An inclined beam fixes the floor width.
    ApplyDispMode(edtB1, dmReadOnly);
    SetEdt(edtH30, dmEditable, DegText(gSecPara.TopBolt));
    SetLbl(lblH30, "顶内角");
    SetEdt(edtR2, dmEditable, DegText(gSecPara.AngR));
    SetEdt(edtR1, dmEditable, DegText(gSecPara.AngL));
  } else {
    ApplyDispMode(edtH30, dmHidden);
    SetLbl(lblH30, "");
    // The first model of a level beam takes its leg angles as typed.
    const int legs = cboMdl.ItemIndex() == 0 ? dmEditable : dmReadOnly;
    SetEdt(edtR2, legs, DegText(gSecPara.AngR));
    SetEdt(edtR1, legs, DegText(gSecPara.AngL));
    if (legs == dmEditable) SetEdt(edtAf1, dmReadOnly, "0");
  }
}

// ------------------------------------------------------------- pictures

void TDlgSupport::LoadPicture(platform::TImage& Image, const std::string& File) {
  try {
    Image.LoadFromFile(platform::DataPath(File));
  } catch (const platform::FileError&) {
    Image.Picture().resize(0, 0);
  }
}

void TDlgSupport::LoadSectionPicture(const std::string& File) {
  if (File.empty()) return;
  auto* frame = dynamic_cast<platform::TImage*>(gHooks.FrameControl("imgSec_X"));
  LoadPicture(frame ? *frame : imgSec_X1, File);
  if (frame) imgSec_X1.Picture().assign(frame->Picture());
}
