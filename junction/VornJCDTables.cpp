// The two tables a plane junction draws instead of its plan: the summary
// table (the branch curve's angles and lengths, in one column next to the
// junction) and the section size table (the width, wall height, arch height,
// full height and support thickness of every metre of roadway 1 up to the
// large section, and of the large and end sections, to set out the
// excavation).  Both are laid out by the device's DrawTable in the frame the
// dialog pushed, their sizes paper millimetres divided by the main drawing's
// scale, so they keep their paper size whatever the drawing scale.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "junction/VornJCD.h"
#include "platform/Gbk.h"

namespace {

// The grid: rows 0 to 20, columns 0 to 7, texts of at most 20 (GBK) bytes.
constexpr int kLastRow = 20;
constexpr std::size_t kCellBytes = 20;
// A divisor below this (mm) is no length.
constexpr double kNoLength = 1e-6;
constexpr double kMetre = 1000;

void Put(tTableCells& Cells, int Row, int Col, const std::string& S) {
  Cells[Row][Col] = platform::CutToGbkBytes(S, kCellBytes);
}

tTableCells Filled(const std::string& S) {
  tTableCells cells;
  for (auto& row : cells) row.fill(S);
  return cells;
}

int PaperSize(double Mm) { return RoundHalfEven(Mm / gMainScale); }

// A row of the size table from column 1 on: width, wall, arch, full height,
// support.  A full height not yet worked out (0 or less) leaves the arch and
// the full height "?" rather than a negative arch.
void PutSection(tTableCells& Cells, int Row, double Width, double Wall, double Arch,
                bool HeightKnown, int Support) {
  Put(Cells, Row, 1, RoundText(Width));
  Put(Cells, Row, 2, RoundText(Wall));
  if (HeightKnown) {
    Put(Cells, Row, 3, RoundText(Arch));
    Put(Cells, Row, 4, RoundText(Arch + Wall));
  }
  Put(Cells, Row, 5, RoundText(Support));
}

}  // namespace

// ------------------------------------------------------------ summary table

void tVornJcd00::DrawSummaryTable() {
  if (!FrameReady()) return;
  tTableCells cells = Filled("AAAAA");
  if (!Layout()) return;
  // After the layout: the symmetric turnout's leaves the device colour at 4.
  SelectLayerPen(7);

  int row = 0;
  switch (JcdKind()) {
    case okVornPmJcd1:
    case okVornPmJcd3:
    case okVornPmJcd4:
      Put(cells, row, 0, "Alf=" + AngleDMSText(gTurnoutAlpha));
      break;
    case okVornPmJcd5:
    case okVornPmJcd6:
      Put(cells, row, 0, "Alf/2=" + AngleDMSText(HalfAlpha));
      break;
    default:  // no turnout angle to show
      Put(cells, row, 0, " ");
      break;
  }
  if (gSecondCurve) {
    Put(cells, ++row, 0, "Thita=" + AngleDMSText(gThita));
    Put(cells, ++row, 0, "Delt=" + AngleDMSText(gDelt));
  }
  Put(cells, ++row, 0, "Bate=" + AngleDMSText(gBeta));
  Put(cells, ++row, 0, "R=" + RoundText(R));
  Put(cells, ++row, 0, "T=" + RoundText(gTangentLength));
  Put(cells, ++row, 0, "KP=" + RoundText(gCurveLength));

  DrawTable(false, " ", 0, 0, row, 0, 6 / gMainScale, 34 / gMainScale, cells, PaperSize(5),
            PaperSize(3));
  SetPenWidth(0);
  SetColor(7);
}

// ------------------------------------------------------------ size table

tSizeTableRow tVornJcd00::SizeTableTNRow() {
  return {"TN", gPointT.y - gPointN.y, false, gWallHTn, gFullHTN, gSupportZj};
}

tSizeTableRow tVornJcd00::SizeTableTWRow(const std::string& Label) {
  return {Label, Dist(gPointT, gPointW), false, gWallHTn, gFullHTW, gSupportZj};
}

tSizeTableRow tVornJcd00::SizeTableQWRow() {
  return {"QW", double(gWidthB2), false, gWallH2, gFullH2, gSupportZ2};
}

tSizeTableRow tVornJcd00::SizeTableTMRow() {
  return {"TM", gBranchEndWidth, false, gWallH3, gFullH3, gSupportZ3};
}

std::vector<tSizeTableRow> tVornJcd00::SizeTableSectionRows() {
  gBranchEndWidth = gWidthB3;
  return {SizeTableTNRow(), SizeTableTWRow("TW"), SizeTableQWRow(), SizeTableTMRow()};
}

void tVornJcd00::DrawSizeTable() {
  if (!FrameReady()) return;
  tTableCells cells = Filled("?");
  if (!Layout()) return;
  SetPenWidth(0.2);
  SetColor(4);

  static const char* const kHeadings[] = {"顺序", "巷宽", "墙高", "拱高", "巷高", "支护厚"};
  for (int col = 0; col < 6; ++col) Put(cells, 0, col, kHeadings[col]);

  std::vector<tSizeTableRow> sections = SizeTableSectionRows();
  if (sections.size() > size_t(kLastRow - 1)) sections.resize(kLastRow - 1);
  // The metre rows end where the sections would leave the grid.
  const int metreRows = kLastRow - int(sections.size());

  // Every metre of roadway 1 from its start up to the large section through
  // T: the width between its walls as the net outline draws them (the
  // left-hand wall straight to T, the right-hand one straight on, or to W
  // where roadway 2 turns away), the wall height rising evenly to the large
  // section's, the arch of the first row from its full height and of the
  // others a semicircle.
  const tPoint T = gPointT, W = gPointW;
  const tRoadwayWalls walls = RoadwayOneWalls();
  const bool toW = jcd::TwoSided(JcdKind());
  const bool divisible = T.x >= kNoLength && (!toW || W.x >= kNoLength);
  const auto widthAt = [&](double x) {
    if (x == 0) return walls.Left - walls.Right;
    const double left = walls.Left + x * (T.y - walls.Left) / T.x;
    const double right = toW ? walls.Right + x * (W.y - walls.Right) / W.x : walls.Right;
    return left - right;
  };
  int row = 0;
  for (int k = 1;; ++k) {
    const double x = (k - 1) * kMetre;
    const double width = widthAt(x);
    const double wall = x == 0 ? gWallH1 : gWallH1 + x * (double(gWallHTn) - gWallH1) / T.x;
    const bool first = k == 1;
    const double arch = first ? double(gFullH1) - gWallH1 : width / 2;
    row = k;
    Put(cells, row, 0, IntToText(k));
    PutSection(cells, row, width, wall, arch, !first || gFullH1 > 0, gSupportZj);
    if (!divisible || x + 2 * kMetre > T.x || k + 1 > metreRows) break;
  }

  for (const tSizeTableRow& s : sections) {
    ++row;
    Put(cells, row, 0, s.Label);
    if (s.WidthOnly) {
      Put(cells, row, 1, RoundText(s.Width));
      for (int col = 2; col <= 5; ++col) Put(cells, row, col, " ");
    } else {
      PutSection(cells, row, s.Width, s.Wall, double(s.Full) - s.Wall, s.Full > 0, s.Support);
    }
  }

  DrawTable(true, "巷道断面尺寸变化表", 0, 0, row, 5, 6 / gMainScale, 14 / gMainScale, cells,
            PaperSize(5.5), PaperSize(3.5));
  SetPenWidth(0);
  SetColor(7);
}
