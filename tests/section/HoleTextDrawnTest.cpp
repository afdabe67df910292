// The blast-hole exchange text (.txh) of a saved design tells the holes as
// the layout draws them: every line's numbers are those written beside its
// group's holes, its count is the holes drawn there, every hole drawn is in
// exactly one line, and the wall and floor spacings are those drawn.  The
// design is the start-up one (three-centred arch with bolts), its width
// changed just before the save.
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Gbk.h"
#include "section/DataExch.h"
#include "support/CaseNames.h"
#include "support/TempDir.h"
#include "SectionDrawFixture.h"

namespace {

using section_test::Dist;
using testing_support::TempDir;

struct HoleCase {
  const char* name;
  int pattern;      // 0: spdCut1, one row of six; 8: spdCut9, eight round the centre
  bool centreDown;  // spdCut00
  int centreDelay;  // spnCut00
  friend void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }
};

// One line of the .txh: its name and the columns after it.
struct TxhLine {
  std::string name;
  int first = 0, last = 0, count = 0, delay = 0;
  double spacing = 0;  // m
};

std::vector<TxhLine> ReadTxh(const std::string& Gbk) {
  std::vector<TxhLine> lines;
  std::istringstream in(platform::FromGbk(Gbk));
  std::string text;
  while (std::getline(in, text)) {
    EXPECT_TRUE(!text.empty() && text.back() == '\r') << text;
    // "name","  a--  b", depth, spacing, count, delay, ...
    TxhLine l;
    const std::size_t nameEnd = text.find("\",\"");
    l.name = text.substr(1, nameEnd - 1);
    const std::size_t dash = text.find("--", nameEnd);
    l.first = std::stoi(text.substr(nameEnd + 3, dash - nameEnd - 3));
    l.last = std::stoi(text.substr(dash + 2));
    std::vector<std::string> cols;
    std::istringstream rest(text.substr(text.find("\",", dash) + 2));
    for (std::string c; std::getline(rest, c, ',');) cols.push_back(c);
    l.spacing = std::stod(cols.at(1));
    l.count = std::stoi(cols.at(2));
    l.delay = std::stoi(cols.at(3));
    lines.push_back(l);
  }
  return lines;
}

constexpr const char* kSideNames[4] = {"顶", "左", "右", "底"};  // by THoleSide
constexpr const char* kRingNames[5] = {"", "周边眼", "二圈眼", "三圈眼", "四圈眼"};

class HoleTextDrawn : public SectionDrawTest, public ::testing::WithParamInterface<HoleCase> {
 protected:
  // The group a hole drawn at P belongs to, by where it stands: the centre,
  // a side of a ring ("左三圈眼", ring 1's floor as "底周边眼"), or the cut.
  // Empty for a hole that is in none or in more than one.
  std::string GroupAt(tPoint P) const {
    THolePara h = gHolePara;
    const TSecPara& s = gSecPara;
    const double eps = 1e-6;
    std::vector<std::string> groups;
    if (dlg->spdCut00.Down() && std::fabs(P.x) < eps && std::fabs(P.y - h.CutY) < eps) groups.push_back("centre");
    for (int r = 1; r <= 4; ++r) {
      const auto& pt = s.RingPt[r];
      const auto& top = HoleRing(h, r).Top;
      const auto name = [&](THoleSide Side) { return std::string(kSideNames[Side]) + kRingNames[r]; };
      // The roof: on the ring's crown arc or on one of its side arcs (a ring
      // deeper than the side arcs' radius has its roof on the crown arc
      // alone, which then meets the walls below their tops).
      const bool onCrown = std::fabs(Dist(P, s.Cen1) - top[0]) < eps;
      const bool onSide = top[3] > 0 && (std::fabs(Dist(P, s.Cen2) - top[3]) < eps ||
                                         std::fabs(Dist(P, {-s.Cen2.x, s.Cen2.y}) - top[3]) < eps);
      const bool roof = (onCrown || onSide) && P.y > pt[1].y + eps;
      if (roof) groups.push_back(name(sdTop));
      const bool wallHigh = !roof && P.y > pt[1].y + eps && P.y < std::max(pt[2].y, pt[3].y);
      if (std::fabs(P.x - pt[1].x) < eps && wallHigh) groups.push_back(name(sdRt));
      if (std::fabs(P.x - pt[4].x) < eps && wallHigh) groups.push_back(name(sdLt));
      if (std::fabs(P.y - pt[1].y) < eps && P.x > pt[4].x - eps && P.x < pt[1].x + eps) groups.push_back(name(sdBtm));
    }
    if (groups.empty() && std::fabs(P.x) <= h.CutW / 2.0 + eps &&
        std::fabs(P.y - h.CutY) <= std::max(h.CutW, h.CutH) / 2.0 + eps)
      groups.push_back("cut");
    return groups.size() == 1 ? groups.front() : std::string();
  }
};

TEST_P(HoleTextDrawn, EveryLineNumbersTheHolesDrawnInItsGroup) {
  const HoleCase& c = GetParam();
  auto s = Choose(skC3_A);
  ASSERT_EQ(gSecPara.ModelName(), "CA3628");
  (c.pattern == 0 ? dlg->spdCut1 : dlg->spdCut9).UserClick();
  dlg->spnCut00.setValue(c.centreDelay);
  dlg->spdCut00.setDown(c.centreDown);
  dlg->edtB1.UserSetText("4000");  // the rings move with the width

  // Saved first, then drawn as the draw command draws (the rings laid out
  // once more from their edits).
  TempDir dir;
  auto exch = platform::CreateForm<TDlgDataExch>();
  WriteSectionFiles(*dlg, *exch, SectionFileNames(dir.path() + "/A"));
  const std::vector<TxhLine> lines = ReadTxh(dir.read("A.txh"));
  ASSERT_TRUE(dlg->CalcuTop());
  DrawLayout(s);

  // The holes drawn, by their numbers, each in one group.
  std::map<int, tPoint> at;
  std::map<std::string, std::vector<int>> drawn;
  for (const Hole& hole : Holes()) {
    const int no = std::stoi(hole.label);
    at[no] = hole.at;
    const std::string group = GroupAt(hole.at);
    ASSERT_FALSE(group.empty()) << "hole " << no << " at " << hole.at.x << ", " << hole.at.y;
    drawn[group].push_back(no);
  }
  ASSERT_EQ(drawn["cut"].size(), c.pattern == 0 ? 6u : 8u);
  // Ring 1's floor ends with its corners, right then left.
  std::vector<int>& floor = drawn["底周边眼"];
  ASSERT_GE(floor.size(), 3u);
  drawn[" 底角眼 "] = {floor.end() - 2, floor.end()};
  floor.resize(floor.size() - 2);
  const auto& ring1 = gSecPara.RingPt[1];
  EXPECT_NEAR(at[drawn[" 底角眼 "][0]].x, ring1[1].x, 1e-6);
  EXPECT_NEAR(at[drawn[" 底角眼 "][1]].x, ring1[4].x, 1e-6);
  if (drawn.count("centre")) {
    drawn[c.centreDelay == 0 ? "槽心空眼" : "槽心炮眼"] = drawn["centre"];
    drawn.erase("centre");
  }
  drawn[" 掏槽眼 "] = drawn["cut"];
  drawn.erase("cut");

  std::size_t listed = 0;
  for (const TxhLine& l : lines) {
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(drawn.count(l.name)) << "a line of holes not drawn";
    const std::vector<int>& numbers = drawn[l.name];
    std::vector<int> run;
    for (int n = l.first; n <= l.last; ++n) run.push_back(n);
    EXPECT_EQ(run, numbers);
    EXPECT_EQ(l.count, static_cast<int>(numbers.size()));
    listed += numbers.size();
    // The floors and ring 1's walls: the spacing written is the spacing
    // drawn.  (The walls of the rings too deep for the side arcs stop where
    // the crown arc meets them, below the corners their spacing divides.)
    const bool straight = l.name.rfind("底", 0) == 0 || l.name == "左周边眼" || l.name == "右周边眼";
    if (straight && numbers.size() >= 2) {
      EXPECT_NEAR(l.spacing, Dist(at[numbers[0]], at[numbers[1]]) / 1000, 0.005 + 1e-9);
    }
  }
  EXPECT_EQ(listed, Holes().size()) << "every hole drawn is in a line";
  EXPECT_EQ(lines.size(), drawn.size()) << "every group drawn has its line";
  if (c.centreDown) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().name, c.centreDelay == 0 ? "槽心空眼" : "槽心炮眼");
    EXPECT_EQ(lines.front().first, 1);
    EXPECT_EQ(lines.front().last, 1);
    EXPECT_EQ(lines.front().delay, c.centreDelay);
  }
}

// A straight roof given one hole is drawn with a hole in both its corners,
// and the text counts the two.
using HoleTextOfAStraightRoof = SectionDrawTest;

TEST_F(HoleTextOfAStraightRoof, OneHoleIsWrittenAsTheTwoDrawnInItsCorners) {
  auto s = Choose(skTV_B);
  dlg->Ring1[sdTop].Holes.UserSetText("1");
  TempDir dir;
  auto exch = platform::CreateForm<TDlgDataExch>();
  WriteSectionFiles(*dlg, *exch, SectionFileNames(dir.path() + "/A"));
  ASSERT_TRUE(dlg->CalcuTop());
  DrawLayout(s);
  std::vector<std::string> roof;
  const auto& pt = gSecPara.RingPt[1];
  for (const Hole& hole : Holes())
    for (const tPoint& corner : {pt[2], pt[3]})
      if (Dist(hole.at, corner) < 1e-6) roof.push_back(hole.label);
  ASSERT_EQ(roof.size(), 2u);
  bool written = false;
  for (const TxhLine& l : ReadTxh(dir.read("A.txh")))
    if (l.name == "顶周边眼") {
      written = true;
      EXPECT_EQ(l.count, 2);
      EXPECT_EQ(std::to_string(l.first), roof[0]);
      EXPECT_EQ(std::to_string(l.last), roof[1]);
    }
  EXPECT_TRUE(written);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoleTextDrawn,
                         ::testing::Values(HoleCase{"one row, no centre hole", 0, false, 0},
                                           HoleCase{"one row, empty centre hole", 0, true, 0},
                                           HoleCase{"one row, charged centre hole", 0, true, 2},
                                           HoleCase{"one row, centre hole taken up again", 0, false, 2},
                                           HoleCase{"eight round, no centre hole", 8, false, 0},
                                           HoleCase{"eight round, empty centre hole", 8, true, 0},
                                           HoleCase{"eight round, charged centre hole", 8, true, 2},
                                           HoleCase{"eight round, centre hole taken up again", 8, false, 2}),
                         testing_support::CaseName());

}  // namespace
