// The section design dialog: its creation, layout and handler wiring, the
// bottom bar and the main page's buttons.

#include "section/suprtdlg.h"

#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"
#include "section/DataExch.h"

using platform::Handler;

int gUIIndex = 1;

namespace {

// Indexed by THoleSide, so the order must stay that of the enum: top, left, right, bottom. The
// codes are spliced into control names, and changing one renames its controls.
const char* const kSideCode[4] = {"Top", "Lt", "Rt", "Btm"};
// The captions shown for the same four sides, in the same order as kSideCode.
const char* const kSideCaption[4] = {"顶", "左帮", "右帮", "底"};
// Indexed by the ring number less 1, since rings count from 1.
const char* const kRingCaption[4] = {"周边眼", "二圈眼", "三圈眼", "四圈眼"};
// Default delay number of each ring's holes.
constexpr int kRingDelay[4] = {4, 3, 2, 2};

// "" for ring 1, "_2" .. "_4" for the inner rings.
std::string RingSuffix(int Ring) { return Ring == 1 ? std::string() : "_" + std::to_string(Ring); }

// Builds the name of a ring's delay spin: the top side of ring 1 gives "spnSegTop", the right side
// of ring 3 gives "spnSegRt_3".
std::string SegSpinName(int Ring, THoleSide Side) {
  // The form spells the left spin of ring 4 with a capital S.
  if (Ring == 4 && Side == sdLt) return "SpnSegLt_4";
  // The first piece is made a std::string because two character pointers cannot be joined with +.
  return std::string("spnSeg") + kSideCode[Side] + RingSuffix(Ring);
}

// What is the middle part of the name, such as "ToB", "Dist" or "Holes": ring 2, left side, "Dist"
// gives "edtLtDist_2".
std::string RingEditName(int Ring, THoleSide Side, const char* What) {
  return std::string("edt") + kSideCode[Side] + What + RingSuffix(Ring);
}

// Widths of the dialog's fields, so that the pages stay compact.
constexpr int kNumberWidth = 64;
// Narrower than the general width because a ring group puts five controls side by side in each
// grid row.
constexpr int kRingNumberWidth = 52;

// Walks the tree of controls below Parent and sets the width of each edit that has no bounds yet.
// An edit with bounds keeps its size, so the order of calls matters: the ring groups apply their
// own width in their constructors, before the dialog runs this over the whole form.
void SetEditWidths(platform::TWinControl& Parent, int Width) {
  for (platform::TControl* c : Parent.Controls()) {
    if (auto* e = dynamic_cast<platform::TEdit*>(c)) {
      if (!e->HasBounds()) e->setWidth(Width);
    } else if (auto* w = dynamic_cast<platform::TWinControl*>(c)) {
      // Containers such as pages and group boxes are entered recursively, so edits at any depth
      // are reached.
      SetEditWidths(*w, Width);
    }
  }
}

// A toggle that may be released: its own group.
void MakeToggle(platform::TSpeedButton& Button, int Group) {
  // By the VCL convention a speed button stays down only if its group is not 0, so callers number
  // their groups from 1. A group shared with another button would make the two release each other.
  Button.setGroupIndex(Group);
  Button.setAllowAllUp(true);
}

}  // namespace

// ------------------------------------------------------------- ring groups

TRingSideEdits::TRingSideEdits(platform::TWinControl& Parent, int Ring, THoleSide Side)
    : Caption(Parent, "lbl" + std::string(kSideCode[Side]) + "Ring" + RingSuffix(Ring), kSideCaption[Side]),
      ToB(Parent, RingEditName(Ring, Side, "ToB")),
      Dist(Parent, RingEditName(Ring, Side, "Dist")),
      Holes(Parent, RingEditName(Ring, Side, "Holes")),
      Seg(Parent, SegSpinName(Ring, Side), 0, 5, kRingDelay[Ring - 1]) {
  // The spacing is displayed and cannot be typed; distance, hole count and delay number stay open
  // to the user.
  Dist.setReadOnly(true);
}

// Ring must be 1 to 4, as it is used less 1 as an index into four-entry tables. Five headings and
// then five controls for each of the four sides make 25 controls, five full rows of the
// five-column grid, so a control added to one side needs the column count and the headings changed
// with it.
TRingGroup::TRingGroup(platform::TWinControl& Parent, int Ring)
    : TGroupBox(Parent, "grpRing" + std::to_string(Ring), kRingCaption[Ring - 1]),
      Ring(Ring),
      lblSide(*this, "lblSide" + RingSuffix(Ring)),
      lblToB(*this, "lblToB" + RingSuffix(Ring), "距轮廓"),
      lblDist(*this, "lblDist" + RingSuffix(Ring), "眼间距"),
      lblHoles(*this, "lblHoles" + RingSuffix(Ring), "眼数"),
      lblSeg(*this, "lblSeg" + RingSuffix(Ring), "段号"),
      Sides{TRingSideEdits(*this, Ring, sdTop), TRingSideEdits(*this, Ring, sdLt),
            TRingSideEdits(*this, Ring, sdRt), TRingSideEdits(*this, Ring, sdBtm)} {
  setLayout(platform::TLayout::Grid, 5);
  // Called in the body, when the members exist and can be found among the group's controls.
  SetEditWidths(*this, kRingNumberWidth);
}

// Collects 18 spins: the cut's, the separate bottom one and 4 rings of 4 sides. SetUpLayout
// colours this list and WireHandlers attaches the change handler to it, so a spin added here gets
// both. The pointers lead to members of the dialog and are valid only as long as it lives.
std::vector<platform::TSpinEdit*> TDlgSupport::DelaySpins() {
  std::vector<platform::TSpinEdit*> spins{&spnSegCut, &spnSegBtm_0};
  for (int r = 1; r <= 4; ++r)
    for (TRingSideEdits& side : Rings(r).Sides) spins.push_back(&side.Seg);
  return spins;
}

// Branch is 2 for the main roadway beyond the junction, captioned as the right one, and 3 for the
// branching roadway, captioned as the left one. The number also goes into the control names:
// branch 2 gives "edtB21" for the floor width.
TBranchSectionGroup::TBranchSectionGroup(platform::TWinControl& Parent, int Branch)
    : TGroupBox(Parent, "pnlJCDDM" + std::to_string(Branch), Branch == 2 ? "岔后主巷" : "岔巷"),
      lblSide(*this, "lblJCDDM" + std::to_string(Branch) + "Side", Branch == 2 ? "(右巷)" : "(左巷)"),
      lblSpace(*this, "lblJCDDM" + std::to_string(Branch) + "Space"),
      lblB(*this, "lblB" + std::to_string(Branch) + "1", "底部净宽"),
      edtB(*this, "edtB" + std::to_string(Branch) + "1"),
      lblWholeH(*this, "lblWholeH" + std::to_string(Branch) + "1", "中线净高"),
      edtWholeH(*this, "edtWholeH" + std::to_string(Branch) + "1"),
      lblWallH(*this, "lblWallH" + std::to_string(Branch) + "1", "墙高"),
      edtWallH(*this, "edtWallH" + std::to_string(Branch) + "1"),
      lblDl(*this, "lblDl" + std::to_string(Branch) + "1", "左墙窝深"),
      edtDl(*this, Branch == 2 ? "edtDL21" : "edtDl31", "200"),  // so spelt on the form
      lblDr(*this, "lblDr" + std::to_string(Branch) + "1", "右墙窝深"),
      edtDr(*this, "edtDr" + std::to_string(Branch) + "1", "200"),
      lblCosB(*this, "lblCosB" + std::to_string(Branch), "投影比例"),
      edtCosB(*this, "edtCosB" + std::to_string(Branch)),
      chkDitch(*this, "chkDitch" + std::to_string(Branch) + "1", "水沟"),
      rdoDitchSite(*this, "rdoDitchSite" + std::to_string(Branch) + "1", "位置", {"左", "右"}),
      lblDitchX(*this, "lblDitchX" + std::to_string(Branch) + "1", "沟墙距帮"),
      edtDitchX(*this, "edtDitchX" + std::to_string(Branch) + "1", "0"),
      lblDitchW(*this, "lblDitchW" + std::to_string(Branch) + "1", "沟面宽"),
      edtDitchW(*this, "edtDitchW" + std::to_string(Branch) + "1", "400"),
      lblDitchH(*this, "lblDitchH" + std::to_string(Branch) + "1", "沟深"),
      edtDitchH(*this, "edtDitchH" + std::to_string(Branch) + "1", "500") {
  // The controls come in pairs, mostly a label and its edit, to fill two columns. The blank
  // lblSpace beside the side caption keeps the pairs after it aligned.
  setLayout(platform::TLayout::Grid, 2);
  rdoDitchSite.setItemIndex(0);
}

// Maps a ring number, counted from 1, to its group. Any number other than 2, 3 or 4 yields ring 1,
// so a wrong number is not reported but acts on the outermost ring.
TRingGroup& TDlgSupport::Rings(int Ring) {
  switch (Ring) {
    case 2: return Ring2;
    case 3: return Ring3;
    case 4: return Ring4;
    default: return Ring1;
  }
}

// ------------------------------------------------------------- creation

TDlgSupport::TDlgSupport() : TForm("DlgSupport") {
  // The order is layout, stored values, handlers. Putting the handlers last lets the values be set
  // without starting change handlers while the dialog is half prepared. The work that needs the
  // handlers' logic, such as choosing the support kind, is left to FormCreate.
  setCaption("DlgSupport  巷道断面设计参数输入对话框");

  SetUpLayout();
  // Stored values (no handler runs yet).
  spdDraw.setEnabled(false);  // drawing and picking wait for the sheet frame
  spdMouse.setEnabled(false);
  Pgs.setActivePage(tabsheet1);
  cboStyle.setItemIndex(2);  // "15"
  cboDist.setItemIndex(0);   // "600"
  rdoDitchSite.setItemIndex(0);
  rdoDitchShape.setItemIndex(0);
  rdoTrackCrosstie.setItemIndex(1);
  rdoTrackSite.setItemIndex(0);
  rdoTransShape.setItemIndex(0);
  rdoHookSite.setItemIndex(1);
  rdoPipeSite.setItemIndex(0);
  rdoPipeNameSite.setItemIndex(0);
  // Comes after SetUpLayout, which has already put the ten pattern buttons into one group.
  spdCut9.setDown(true);  // the pattern of the stored cut edits (600 x 600)
  WireHandlers();
}

void TDlgSupport::SetUpLayout() {
  using platform::TLayout;
  Pgs.setAlign(platform::TAlign::alClient);
  pnlBottom.setLayout(TLayout::Row);

  // 主设计页: the design values on the left, picture, scale and buttons on the right.
  tabsheet1.setLayout(TLayout::Row);
  grpKind.setLayout(TLayout::Grid, 2);
  grpSize.setLayout(TLayout::Grid, 4);
  grpResult.setLayout(TLayout::Grid, 6);
  grpScale.setLayout(TLayout::Grid, 4);
  pnlButtons.setLayout(TLayout::Row);
  pnlConc.setLayout(TLayout::Row);
  imgSec_X1.setBounds(0, 0, 200, 150);
  imgSec_X1.setStretch(true);
  cboTmode.setVisible(false);

  // 图层
  grpLayers.setLayout(TLayout::Grid, 3);
  grpLines.setLayout(TLayout::Grid, 2);

  // 设施布置1, 2
  pnlFacilities1.setLayout(TLayout::Row);
  for (platform::TGroupBox* p : {&pnlDitch, &pnlGround, &pnlTrans, &pnlTrack, &pnlHook, &pnlPipe})
    p->setLayout(TLayout::Grid, 2);
  imgTrans.setBounds(0, 0, 120, 90);
  imgTrans.setStretch(true);

  // 掏槽眼布置
  grpCutKind.setLayout(TLayout::Grid, 5);
  grpCut.setLayout(TLayout::Grid, 4);
  grpCutCentre.setLayout(TLayout::Row);

  // 周边炮眼布置, 辅助眼布置
  pnlRing1.setLayout(TLayout::Row);
  grpRing1More.setLayout(TLayout::Grid, 4);
  pnlViews.setLayout(TLayout::Row);
  grpLegend.setLayout(TLayout::Row);
  grpViews.setLayout(TLayout::Grid, 5);
  TabSheet8.setLayout(TLayout::Grid, 2);

  // 交岔点小断面
  TabSheet3.setLayout(TLayout::Row);

  SetEditWidths(*this, kNumberWidth);
  cboSupport.setWidth(210);
  cboMdl.setWidth(110);
  // Wide enough for the longest steel number ("12工, 29U") beside the arrow,
  // whatever kind filled the list first.
  cboUI.setWidth(100);
  edtsupport.setWidth(240);
  edtsupport.setReadOnly(true);
  edtsupport.setColor(platform::clSilver);
  for (platform::TEdit* e : {&edtLtDeep, &edtRtDeep, &edtBtmDeep, &edtHorAng, &edtTopVerAng}) e->setReadOnly(true);

  // The layer buttons are toggles; the blast-hole layout and the junction
  // sections form one group in which at most one is down.
  int group = 1;
  for (platform::TSpeedButton* b : {&spdAdum, &spdSupp, &spdWebT, &spdWebS, &spdPill, &spdSizO, &spdSizI,
                                    &spdCenL, &spdHauL, &spdDitch, &spdGround, &spdTrans, &spdtrack,
                                    &spdHook, &spdPipe, &spdLamp, &spdCut00})
    MakeToggle(*b, group++);
  spdHoles.setGroupIndex(group);
  spdJCDDM.setGroupIndex(group);
  spdHoles.setAllowAllUp(true);
  // The ten cut patterns: exactly one is down.
  for (platform::TSpeedButton* b : PatternButtons()) b->setGroupIndex(20);
  for (platform::TControl* c : std::initializer_list<platform::TControl*>{
           &spdWebT, &spdWebS, &spdPill, &spdPipe, &spdLamp, &pnlPipe, &lblTrackDS, &edtTrackDS})
    c->setVisible(false);
  for (platform::TGroupBox* p : {&pnlDitch, &pnlGround, &pnlTrans, &pnlTrack, &pnlHook, &pnlPipe}) PanelLook(*p, false);
  for (platform::TGroupBox* p : {&pnlJCDDM2, &pnlJCDDM3}) p->setFontColor(platform::clGray);

  // Delay numbers: the legend's read-only spins and every delay spin in the
  // colour of its number.
  for (platform::TSpinEdit* s : {&spnSeg0, &spnSeg1, &spnSeg2, &spnSeg3, &spnSeg4, &spnSeg5}) {
    s->setReadOnly(true);
    PaintDelay(*s);
  }
  for (platform::TSpinEdit* s : DelaySpins()) PaintDelay(*s);
  PaintDelay(spnCut00);
}

void TDlgSupport::WireHandlers() {
  OnCreate = Handler(this, &TDlgSupport::FormCreate);
  OnShow = Handler(this, &TDlgSupport::FormShow);
  OnDeactivate = Handler(this, &TDlgSupport::PgsChange);
  // Any value or choice the user changes here is unsaved design until the
  // next save or load (the main window asks before that is lost).
  OnUserChange = [] { gSectionDesignChanged = true; };
  Pgs.OnChange = Handler(this, &TDlgSupport::PgsChange);

  // 主设计页
  cboSupport.OnChange = Handler(this, &TDlgSupport::cboSupportChange);
  cboMdl.OnChange = Handler(this, &TDlgSupport::cboMdlChange);
  cboUI.OnChange = Handler(this, &TDlgSupport::cboUIChange);
  edtH30.OnChange = Handler(this, &TDlgSupport::edtH30Change);
  edtAf1.OnChange = Handler(this, &TDlgSupport::edtAf1Change);
  edtB2.OnChange = Handler(this, &TDlgSupport::edtB2Change);
  edtH0.OnChange = Handler(this, &TDlgSupport::edtH0Change);
  edtR1.OnChange = Handler(this, &TDlgSupport::edtR1Change);
  edtR2.OnChange = Handler(this, &TDlgSupport::edtR2Change);
  edtUISec.OnChange = Handler(this, &TDlgSupport::edtUISecChange);
  edtL1.OnChange = Handler(this, &TDlgSupport::edtL1Change);
  edtR1.OnKeyUp = Handler(this, &TDlgSupport::edtR1KeyUp);
  edtR2.OnKeyUp = Handler(this, &TDlgSupport::edtR2KeyUp);
  edtL2l.OnKeyUp = Handler(this, &TDlgSupport::edtL2lKeyUp);
  spdFram.OnClick = Handler(this, &TDlgSupport::spdFramClick);
  spdMouse.OnClick = Handler(this, &TDlgSupport::spdMouseClick);
  spdDraw.OnClick = Handler(this, &TDlgSupport::spdDrawClick);
  ReturnBtn.OnClick = Handler(this, &TDlgSupport::ReturnBtnClick);
  ExchangBtn.OnClick = Handler(this, &TDlgSupport::ExchangBtnClick);

  // The placement, the scale, the net height and width, the support fields
  // (recesses, bolts or boards, thickness, U-steel overlap), the ballast, the concrete filling and the bolt drawing, the centre and haunch lines and
  // the rings' distances and counts keep their rows; the spacings judge and lay out by
  // hand; ring 1's edits also on leaving.
  Bind.Add(BindRows()).Keep();
  // The scale's keepers copy it to the frame first.
  edtTwS01.OnChange = [this, keep = edtTwS01.OnChange] {
    edtTwS01Change();
    keep(&edtTwS01);
  };
  edtTwS02.OnChange = [this, keep = edtTwS02.OnChange] {
    edtTwS02Change();
    keep(&edtTwS02);
  };
  for (int r = 1; r <= 4; ++r)
    for (int s = sdTop; s <= sdBtm; ++s) {
      TRingSideEdits& side = Rings(r)[s];
      side.Dist.OnChange = [this, r, s, e = &side.Dist] { RingEditChange(r, static_cast<THoleSide>(s), *e); };
      if (r == 1)
        for (platform::TEdit* e : {&side.ToB, &side.Dist, &side.Holes}) e->OnExit = e->OnChange;
    }
  for (platform::TSpinEdit* s : DelaySpins()) s->OnChange = Handler(this, &TDlgSupport::SegSpinChange);
  spdProf_2.OnClick = [this] { spdProfClick(2); };
  spdProf_3.OnClick = [this] { spdProfClick(3); };
  spdProf_4.OnClick = [this] { spdProfClick(4); };
  edtTopDeep.OnChange = Handler(this, &TDlgSupport::edtTopDeepChange);

  // Cut holes.
  edtCutW.OnChange = Handler(this, &TDlgSupport::edtCutWChange);
  edtVerSpace.OnChange = Handler(this, &TDlgSupport::edtVerSpaceChange);
  edtHorSpace.OnChange = Handler(this, &TDlgSupport::CutEditChange);
  edtCutDeep.OnChange = Handler(this, &TDlgSupport::CutEditChange);
  edtBtmVerAng.OnChange = Handler(this, &TDlgSupport::edtBtmVerAngChange);
  edtCutH.OnChange = Handler(this, &TDlgSupport::edtCutHChange);
  edtCutH.OnExit = Handler(this, &TDlgSupport::edtCutHChange);
  for (platform::TSpeedButton* b : PatternButtons()) b->OnClick = Handler(this, &TDlgSupport::spdCut2Click);
  spnCut00.OnChange = Handler(this, &TDlgSupport::spnCut00Change);

  // Layers and facilities.
  for (platform::TSpeedButton* b :
       {&spdAdum, &spdSupp, &spdWebT, &spdWebS, &spdPill, &spdSizO, &spdSizI, &spdCenL, &spdHauL})
    b->OnClick = Handler(this, &TDlgSupport::layerSec);
  spdDitch.OnClick = [this](platform::TObject* s) { LayerProc(s, pnlDitch); };
  spdGround.OnClick = [this](platform::TObject* s) { LayerProc(s, pnlGround); };
  spdTrans.OnClick = [this](platform::TObject* s) { LayerProc(s, pnlTrans); };
  spdHook.OnClick = [this](platform::TObject* s) { LayerProc(s, pnlHook); };
  spdPipe.OnClick = [this](platform::TObject* s) { LayerProc(s, pnlPipe); };
  spdtrack.OnClick = Handler(this, &TDlgSupport::spdtrackClick);
  spdHoles.OnClick = Handler(this, &TDlgSupport::spdHolesClick);
  spdJCDDM.OnClick = Handler(this, &TDlgSupport::spdJCDDMClick);
  rdoTrackSite.OnClick = Handler(this, &TDlgSupport::rdoTrackSiteClick);
  rdoTransShape.OnClick = Handler(this, &TDlgSupport::rdoTransShapeClick);
  edtStoneH.OnChange = Handler(this, &TDlgSupport::edtStoneHChange);
  pnlJCDDM2.edtDr.OnChange = Handler(this, &TDlgSupport::edtDr21Change);
  pnlJCDDM3.edtDl.OnChange = Handler(this, &TDlgSupport::edtDl31Change);
}

// Sets the shared hole values and layers first and selects the support kind last, so that
// cboSupportChange runs with the list filled and the globals set.
void TDlgSupport::FormCreate() {
  gHolePara.CutHoleDist = 150;
  gHolePara.CutH = 600;
  gLayerSet = kSecLayersAtCreation;
  // Shows as pressed the buttons of the support, centre line and haunch line layers. The layer set
  // is stored separately on the line above, so a different starting choice means changing both.
  for (platform::TSpeedButton* b : {&spdSupp, &spdCenL, &spdHauL}) b->setDown(true);
  rdoTransShapeClick();  // the conveyor picture of the stored style
  std::vector<std::string> kinds;
  for (int k = skSMC_B; k <= skTV_C; ++k) kinds.emplace_back(gSupKindName[static_cast<std::size_t>(k)]);
  cboSupport.Items().Assign(std::move(kinds));
  // The list starts with skSMC_B, so a kind's number less 1 is its index as long as skSMC_B is 1
  // and the kinds are consecutive. The three-centred arch, kind 5, is then item 4.
  cboSupport.setItemIndex(skC3_A - 1);
  // Called directly because in the VCL selecting an item from code does not raise the change
  // event.
  cboSupportChange();
}

// Runs at every showing, not just at creation, so the shared object kind is set again whenever the
// user comes back to this dialog.
void TDlgSupport::FormShow() { gObjectKind = okVornSupport; }

// ------------------------------------------------------------- commands

void TDlgSupport::spdFramClick() {
  // The dialog is hidden, not destroyed, so its entries are still there when it is shown again.
  Hide();
  gHooks.ShowFrameDialog();
}

// The two edits themselves are passed, not their numbers, so that the picked point can be written
// into them.
void TDlgSupport::spdMouseClick() { GetPoint0(edtTX, edtTY); }

void TDlgSupport::ReturnBtnClick() {
  Hide();
  gHooks.ShowMain();
}

void TDlgSupport::ExchangBtnClick() {
  // The pointer may be null, and the click then does nothing. Unlike the frame and return buttons,
  // this one leaves the dialog on the screen.
  if (gDlgDataExch) gDlgDataExch->Show();
}
