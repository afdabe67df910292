// The section dialog's link to the design state: one table of rows, in the
// order their handlers run (kernel/VornBind.h).
//
// The scale and the insertion point; the net height and width, the centre
// and haunch lines; the support fields (floor recesses, bolts or boards,
// support thickness, U-steel overlap), the concrete filling, the bolt
// drawing and the ballast.  A size or support field is judged on a copy of
// the section computed with it; what runs after commits the copy.
//
// The blast-hole rings: each ring's distance from the contour and hole count
// per side (ring by ring, top, left, right, floor), judged as typed and laid
// out again; then the spacings the layout gives back, shown read-only in the
// order the layout writes them: the tops of the four rings, the walls ring by
// ring, the floors.

#include "kernel/VornBind.h"
#include "section/SecHoles.h"
#include "section/suprtdlg.h"

std::vector<tBindRow> TDlgSupport::BindRows() {
  using U = tBindUnit;
  using W = tBindWay;
  std::vector<tBindRow> rows;
  // The scale and where the section is placed: taken as typed, never shown
  // (the draw command reads the scale and the insertion point again).
  rows.insert(rows.end(), {
      {&edtTwS01, &gScaleNum, U::WholeMm, W::ReadOnly, {}, [this] { return ScaleTerm(edtTwS01, "比例前项"); }},
      {&edtTwS02, &gScaleDen, U::WholeMm, W::ReadOnly, {}, [this] { return ScaleTerm(edtTwS02, "比例后项"); }},
      {&edtTX, &gX0, U::Mm, W::ReadOnly, {}, [this] { return RequireNumber(edtTX, "插入点X", "mm"); }},
      {&edtTY, &gY0, U::Mm, W::ReadOnly, {}, [this] { return RequireNumber(edtTY, "插入点Y", "mm"); }},
      {&edtAng0, &gAng0, U::Degrees, W::ReadOnly, {}, [this] { return RequireNumber(edtAng0, "底板方向", "度"); }},
  });
  // The net height before the width; then the centre and haunch lines.
  // Shown in whole mm, taken as typed.  A size is judged on a copy of the
  // section computed with it, and the copy committed after the keeper took
  // it; the lines compute the section again.
  rows.insert(rows.end(), {
      {&edtH1, &gSecPara.H1, U::WholeMm, W::Both, [this] { CommitSectionCopy(); },
       [this] {
         return JudgeSectionCopy(edtH1, [this](TSecPara& p) {
           p.H1 = EditFloat(edtH1);
           return RequirePositive(edtH1, "中线净高H1", "mm");
         });
       }},
      {&edtB1, &gSecPara.B1, U::WholeMm, W::Both, [this] { CommitSectionCopy(); },
       [this] {
         return JudgeSectionCopy(edtB1, [this](TSecPara& p) {
           p.B1 = EditFloat(edtB1);
           return RequirePositive(edtB1, "底部净宽B1", "mm");
         });
       }},
      {&edtCenterX, &gCenterX, U::WholeMm, W::Both, [this] { Recompute(); },
       [this] { return RequireNumber(edtCenterX, "中线位置", "mm"); }},
      {&edtHaunchY, &gHaunchY, U::WholeMm, W::Both, [this] { Recompute(); },
       [this] { return RequireNumber(edtHaunchY, "腰线位置", "mm"); }},
  });
  // The floor recesses, judged on a copy as the sizes are, each copied to
  // its twin on the junction page once taken.
  rows.insert(rows.end(), {
      {&edtDl, &gSecPara.Dl, U::WholeMm, W::Both,
       [this] {
         CommitSectionCopy();
         pnlJCDDM3.edtDl.setText(edtDl.Text());
       },
       [this] { return NotNegativeField(edtDl, lblDl, "左窝深", &TSecPara::Dl); }},
      {&edtDr, &gSecPara.Dr, U::WholeMm, W::Both,
       [this] {
         CommitSectionCopy();
         pnlJCDDM2.edtDr.setText(edtDr.Text());
       },
       [this] { return NotNegativeField(edtDr, lblDr, "右窝深", &TSecPara::Dr); }},
  });
  // The bolts' or boards' depth, spacing and width, on the kinds that have
  // them (on the others the edit waits, unjudged); the support thickness;
  // the U-steel overlap.
  const std::function<bool()> boltsOrBoards = [] {
    return IsBoltedKind(gSecPara.SupKind) || IsSteelKind(gSecPara.SupKind);
  };
  const std::function<bool()> boardWidth = [] { return IsSteelKind(gSecPara.SupKind) || gSecPara.SupKind == skTV_A; };
  const auto field = [this, &rows](platform::TEdit& Edit, double TSecPara::*Held, std::function<bool()> Applies,
                             std::function<Refusal()> Verdict) {
    rows.push_back({.Control = &Edit,
                    .Held = &(gSecPara.*Held),
                    .Unit = U::WholeMm,
                    .Way = W::Both,
                    .After = [this] { CommitSectionCopy(); },
                    .Verdict = [Applies, Verdict]() -> Refusal {
                      return Applies && !Applies() ? std::nullopt : Verdict();
                    },
                    .Ready = Applies});
  };
  field(edtBz, &TSecPara::Bz, boltsOrBoards,
        [this] { return NotNegativeField(edtBz, lblBz, "Bz", &TSecPara::Bz); });
  field(edtBd, &TSecPara::Bd, boltsOrBoards, [this] { return SpacingField(edtBd, lblBd, "Bd", &TSecPara::Bd); });
  field(edtAz, &TSecPara::Az, nullptr,
        [this] { return NotNegativeField(edtAz, lblAz, "支护厚度Az", &TSecPara::Az); });
  field(edtBw, &TSecPara::Bw, boardWidth, [this] { return NotNegativeField(edtBw, lblBw, "Bw", &TSecPara::Bw); });
  // The overlap of the U-steel pieces (and of kind 9's legs).
  field(edtUC, &TSecPara::UC,
        [] { return gSecPara.SupKind == skSMC_U || gSecPara.SupKind == skC3_U || gSecPara.SupKind == skTS_I; },
        [this] { return NotNegativeField(edtUC, lblUc, "搭接长度", &TSecPara::UC); });
  // The concrete filling: shown on the bolted kinds and kind 13, taken on
  // the bolted kinds.
  rows.push_back({.Control = &chkConc,
                  .Held = &gSecPara.Conc,
                  .Unit = U::Checked,
                  .Way = W::Both,
                  .Ready = [] { return IsBoltedKind(gSecPara.SupKind); }});
  // How the bolts are drawn, with its picture.
  rows.push_back({&cboBk, &gSecPara.Bk, U::ItemIndex, W::Both, [this] { ShowBoltPicture(); }, {}});
  // The ballast on the floor, as typed (the section is computed from its
  // edit), copied to the facilities page's edit once taken.
  rows.push_back({&edtStoneH0, &gSecPara.StoneH0, U::WholeMm, W::ReadOnly,
                  [this] {
                    CommitSectionCopy();
                    edtStoneH.setText(edtStoneH0.Text());
                  },
                  [this] {
                    return FieldVerdict(edtStoneH0, &TSecPara::StoneH0,
                                        RequireNotNegative(edtStoneH0, "碴面厚度", "mm"));
                  }});
  for (int r = 1; r <= 4; ++r) {
    TRingRef ring = HoleRing(gHolePara, r);
    for (int s = sdTop; s <= sdBtm; ++s) {
      const auto i = static_cast<std::size_t>(s);
      const auto side = static_cast<THoleSide>(s);
      TRingSideEdits& edits = Rings(r)[s];
      for (const auto& [control, held] : {std::pair<platform::TEdit*, tBindHeld>{&edits.ToB, &ring.ToB[i]},
                                          std::pair<platform::TEdit*, tBindHeld>{&edits.Holes, &ring.Holes[i]}}) {
        platform::TEdit* edit = control;  // a name the keepers can capture
        rows.push_back({.Control = edit,
                        .Held = held,
                        .Unit = U::WholeMm,
                        .Way = W::Both,
                        .After = [this, r, side, edit] { RingLaidOut(r, side, *edit); },
                        .Verdict = [this, r, side, edit] { return RingVerdict(r, side, *edit); },
                        .Ready = [this, r, side, edit] { return RingReady(r, side, *edit); }});
      }
    }
  }
  const auto spacing = [&rows](TRingGroup& Group, int Ring, THoleSide Side) {
    rows.push_back({&Group[Side].Dist, &HoleRing(gHolePara, Ring).Dist[static_cast<std::size_t>(Side)], U::WholeMm,
                    W::ShowOnly, {}, {}});
  };
  for (int r = 1; r <= 4; ++r) spacing(Rings(r), r, sdTop);
  for (int r = 1; r <= 4; ++r) {
    spacing(Rings(r), r, sdLt);
    spacing(Rings(r), r, sdRt);
  }
  for (int r = 1; r <= 4; ++r) spacing(Rings(r), r, sdBtm);
  return rows;
}
