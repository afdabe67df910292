// The sheet on its way to paper, through the Qt binding, as a user works: a
// sheet of thirteen junctions and roadways stored at 1:200 on the screen,
// then redrawn with 重画内存图件 on the printer (a PDF, read back with
// poppler) and on AutoCAD (the job's script); and a section designed at 1:50
// on a screen sheet of 1:100, printed with 断面打印; and the menu 工具.
//
// With QUVANE_FIGURE_DIR set the screen picture and the PDFs are kept there
// (sheet-screen.png, sheet-printed.pdf, section-screen.png,
// section-printed.pdf) to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramOnQt.h"
#include "junction/VornJCDCommand.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VORNScrn.h"
#include "kernel/VornList.h"
#include "platform/WorkDir.h"
#include "platform/qt/QtPrinter.h"
#include "section/SecPara.h"
#include "section/suprtdlg.h"
#include "shell/VornInte.h"
#include "shell/VornTabl.h"
#include "support/Capture.h"
#include "support/CountingDialogs.h"
#include "support/DeviceInPlace.h"
#include "support/RecordingDevice.h"
#include "support/StoredDrawings.h"

namespace {

using platform::MsgResult;
using testing_support::Capture;
using testing_support::StoredDesign;

constexpr double kScale = 1 / 200.0;
constexpr double kToleranceMm = 0.1;

// The sheet as the frame left it on a recording device, arcs included: the
// lines each drawing is made of, in sheet millimetres.
class SheetRecorder : public testing_support::RecordingDevice {
 public:
  // Every arc of a path is drawn through its three points: sampled on the
  // sheet, on the circle through them from the first by the second to the
  // third (a chord where they have none).
  void DrawArc3P() override {
    const tPoint p1 = Transform(fCurPoint.x, fCurPoint.y), p2 = Transform(fArcSecond.x, fArcSecond.y),
                 p3 = Transform(fSegEnd.x, fSegEnd.y);
    RecordingDevice::DrawArc3P();
    tPoint c;
    if (!CircleCentre(p1, p2, p3, c)) {
      lines.push_back({p1, p3});
      return;
    }
    const double r = std::hypot(p1.x - c.x, p1.y - c.y);
    const double a1 = std::atan2(p1.y - c.y, p1.x - c.x);
    const auto turn = [&](const tPoint& p) {
      return std::remainder(std::atan2(p.y - c.y, p.x - c.x) - a1 - kPi, 2 * kPi) + kPi;  // 0 .. 2 pi
    };
    double sweep = turn(p3);
    if (turn(p2) > sweep) sweep -= 2 * kPi;  // the other way round, through the second point
    constexpr int kSteps = 256;
    tPoint last = p1;
    for (int i = 1; i <= kSteps; ++i) {
      const double a = a1 + sweep * i / kSteps;
      const tPoint p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
      lines.push_back({last, p});
      last = p;
    }
  }
  void Circle(double X, double Y, double R) override {
    RecordingDevice::Circle(X, Y, R);
    constexpr int kSteps = 256;
    tPoint last = Transform(X + R, Y);
    for (int i = 1; i <= kSteps; ++i) {
      const double a = 2 * kPi * i / kSteps;
      const tPoint p = Transform(X + R * std::cos(a), Y + R * std::sin(a));
      lines.push_back({last, p});
      last = p;
    }
  }
  struct Line {
    tPoint a, b;
  };
  std::vector<Line> lines;  // the arcs and circles; the straight segments are in `segments`

  std::vector<Line> All() const {
    std::vector<Line> all = lines;
    for (const auto& s : segments) all.push_back({s.sheetFrom, s.sheetTo});
    return all;
  }
};

double DistanceToLine(const tPoint& p, const SheetRecorder::Line& l) {
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (l.a.x + t * dx), p.y - (l.a.y + t * dy));
}

// Points not within the tolerance of any line, and how many were looked at.
struct Misses {
  int looked = 0;
  std::vector<tPoint> off;
  std::vector<double> nearest;
};
Misses PointsOffTheLines(const std::vector<tPoint>& points, const std::vector<SheetRecorder::Line>& lines) {
  Misses m;
  for (const tPoint& p : points) {
    ++m.looked;
    const bool near = std::any_of(lines.begin(), lines.end(),
                                  [&](const SheetRecorder::Line& l) { return DistanceToLine(p, l) <= kToleranceMm; });
    if (!near) {
      m.off.push_back(p);
      double best = 1e9;
      for (const auto& l : lines) best = std::min(best, DistanceToLine(p, l));
      m.nearest.push_back(best);
    }
  }
  return m;
}

std::string Describe(const Misses& m) {
  std::ostringstream os;
  os << m.off.size() << " of " << m.looked << " off, first:";
  for (std::size_t i = 0; i < std::min<std::size_t>(m.off.size(), 5); ++i)
    os << " (" << m.off[i].x << ", " << m.off[i].y << ")" << (i < m.nearest.size() ? " d=" + std::to_string(m.nearest[i]) : "");
  return os.str();
}

// The stroked paths of a one-page PDF in sheet millimetres, read back with
// poppler's SVG output: every end point of each path's lines and curves.
std::vector<std::vector<tPoint>> PrintedPaths(const std::string& pdf, double sheetHeight) {
  const std::string svg = Capture("pdftocairo -svg '" + pdf + "' - 2>/dev/null");
  std::vector<std::vector<tPoint>> paths;
  const std::regex path(R"re(<path style="([^"]*)" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
  const std::size_t body = svg.find("</defs>");  // the glyphs are defined before
  for (auto it = std::sregex_iterator(svg.begin() + (body == std::string::npos ? 0 : body), svg.end(), path);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].str().find("stroke:none") != std::string::npos) continue;
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    if (m[3].matched) std::sscanf(m[3].str().c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &a, &b, &c, &d, &e, &f);
    std::vector<tPoint>& points = paths.emplace_back();
    std::istringstream in(m[2].str());
    std::string token;
    char op = 0;
    std::vector<double> nums;
    const auto flush = [&] {
      // M and L: one point each; C: its end point (the other two steer it).
      const std::size_t step = op == 'C' ? 6 : 2;
      for (std::size_t i = 0; op && i + step <= nums.size(); i += step) {
        const double x = nums[i + step - 2], y = nums[i + step - 1];
        const double px = a * x + c * y + e, py = b * x + d * y + f;  // points
        points.push_back({px * 25.4 / 72, sheetHeight - py * 25.4 / 72});
      }
      nums.clear();
    };
    while (in >> token) {
      if (token.size() == 1 && std::isalpha(static_cast<unsigned char>(token[0]))) {
        flush();
        op = token[0];
      } else {
        nums.push_back(std::stod(token));
      }
    }
    flush();
  }
  return paths;
}

std::vector<tPoint> PrintedPoints(const std::string& pdf, double sheetHeight) {
  std::vector<tPoint> points;
  for (const std::vector<tPoint>& path : PrintedPaths(pdf, sheetHeight))
    points.insert(points.end(), path.begin(), path.end());
  return points;
}

// The vertices of the polylines of an AutoCAD script, in the order they are
// sent: each "pline" with the points that follow it, widths and the arc
// mode's letters passed over, up to the next command.
std::vector<tPoint> PolylinePoints(const std::string& script) {
  std::vector<tPoint> points;
  const std::regex point(R"((-?\d+\.\d+),(-?\d+\.\d+))");
  const std::regex number(R"(-?\d+(\.\d+)?)");
  std::istringstream in(script);
  std::string line;
  bool inPline = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("pline ", 0) == 0) {
      inPline = true;
      line = line.substr(6);
    }
    if (!inPline) continue;
    std::smatch m;
    if (std::regex_match(line, m, point)) {
      points.push_back({std::stod(m[1]), std::stod(m[2])});
    } else if (!(line.empty() || line.size() == 1 || std::regex_match(line, number))) {
      inPline = false;
    }
  }
  return points;
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path NewestScript() {
  std::filesystem::path newest;
  for (const auto& e : std::filesystem::directory_iterator(platform::DataPath(".")))
    if (e.path().extension() == ".scr" && (newest.empty() || e.path().filename() > newest.filename())) newest = e.path();
  return newest;
}

QImage Copy(const platform::Picture& pic) {
  return QImage(reinterpret_cast<const uchar*>(pic.pixels()), pic.width(), pic.height(), QImage::Format_ARGB32).copy();
}

void Keep(const std::string& file, const std::string& as) {
  if (const char* out = std::getenv("QUVANE_FIGURE_DIR"))
    std::filesystem::copy_file(file, std::string(out) + "/" + as, std::filesystem::copy_options::overwrite_existing);
}
void Keep(const QImage& image, const std::string& as) {
  if (const char* out = std::getenv("QUVANE_FIGURE_DIR")) image.save(QString::fromStdString(std::string(out) + "/" + as));
}

// Thirteen drawings of every family spread over the sheet, each as its
// dialog draws and stores it.
void StoreThirteen(testing_support::ScriptedDialogs& dialogs) {
  struct Placed {
    StoredDesign design;
    double x, y;
  };
  const std::vector<Placed> sheet = {
      {{"road", 3}, 6000, 48000},           {{"doubleRoad", 4, dpPlan, -1}, 6000, 40000},
      {{"simpleTurnout", 5}, 24000, 48000}, {{"symmetricTurnout", 6}, 24000, 40000},
      {{"crossover", 7, dpPlan, -1}, 44000, 50000}, {{"curve", 8}, 60000, 40000},
      {{"junction9", 9}, 6000, 24000},      {{"junction12", 12, dpPlan, -1}, 26000, 30000},
      {{"junction13", 13}, 44000, 24000},   {{"sizeTable13", 13, dpSizeTable}, 4000, 9000},
      {{"label10", 10, dpSummaryTable}, 30000, 16000}, {{"inclined17", 17, dpInclinePlan}, 58000, 26000},
      {{"junction16", 16}, 28000, 6000},
  };
  for (const Placed& p : sheet) {
    testing_support::SetUpDesign(p.design);
    gX0 = p.x, gY0 = p.y, gAng0 = 0;
    gLabelTarget = {p.x - 4000, p.y - 3000};
    dialogs.expect(testing_support::StoreQuestion(p.design.part), MsgResult::OK);
    ASSERT_NE(RunJcdDrawCommand(*gDlgPmJcd, testing_support::DrawCommandOf(p.design)), nullptr) << p.design.name;
  }
}

TEST(SheetOnPaper, ThirteenDrawingsStoredAt1To200ComeOutAt1To200OnEveryDevice) {
  testing_support::ProgramOnQt program;
  testing_support::ScriptedDialogs& dialogs = program.dialogs;
  auto printer = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));
  {
    std::ofstream dc(platform::DataPath("dc.dat"), std::ios::app | std::ios::binary);
    dc << "DK618-4-12 3340 3500\r\nDC618-4-12 3340 3500\r\nDX618-4-1216 3340 3500\r\nDK624-4-12 3462 3588\r\n";
  }

  // The screen, and on the page 标题栏 the sheet's scale typed as 1:200.
  gFormMain->spdInit.UserClick();
  ASSERT_EQ(gDlgFram->PageControl1.ActivePage(), &gDlgFram->TabSheet4);
  gDlgFram->edtS21.UserSetText("200");
  gDlgFram->OKBtn.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, kScale);
  StoreThirteen(dialogs);
  const QImage screen = Copy(gFormScrn->Image1.Picture());
  const tPoint p00 = gDevPoint00, p11 = gDevPoint11;
  Keep(screen, "sheet-screen.png");

  // What the sheet holds at 1:200, drawn again on a recording device.
  SheetRecorder* recorder = testing_support::ConnectInPlaceOfNull<SheetRecorder>();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(gDlgFram->edtScale02.Text(), "200") << "the connect takes the stored drawings' scale";
  EXPECT_EQ(gDlgFram->edtS21.Text(), "200");
  gDlgFram->Label14.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, kScale);
  EXPECT_TRUE(std::any_of(recorder->cells.begin(), recorder->cells.end(),
                          [](const auto& c) { return c.text == "1:200"; }));
  const std::vector<SheetRecorder::Line> lines = recorder->All();
  std::vector<tPoint> ends;
  for (const auto& s : recorder->segments) ends.insert(ends.end(), {s.sheetFrom, s.sheetTo});
  ASSERT_GT(ends.size(), 2000u);
  for (const tPoint& p : ends) {
    ASSERT_GE(p.x, 0);
    ASSERT_LE(p.x, 420);
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y, 297);
  }

  // The screen picture: each end of a line (in the part of the sheet the
  // picture shows) within a pixel of a drawn pixel.
  {
    Misses m;
    for (const tPoint& p : ends) {
      ++m.looked;
      const double dx = (p.x - 25) / kScale, dy = (p.y - 10) / kScale;
      const double px = p00.x + dx * (p11.x - p00.x), py = p00.y + dy * (p11.y - p00.y);
      bool drawn = false;
      for (int i = -1; i <= 1 && !drawn; ++i)
        for (int j = -1; j <= 1 && !drawn; ++j) {
          const int x = static_cast<int>(std::lround(px)) + i, y = static_cast<int>(std::lround(py)) + j;
          drawn = screen.valid(x, y) && screen.pixel(x, y) != 0xFFFFFFFFu;
        }
      if (!drawn && screen.valid(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))))
        m.off.push_back(p);
    }
    EXPECT_TRUE(m.off.empty()) << "screen: " << Describe(m);
  }

  // The printer: every printed point on a line of the sheet, every end of a
  // line of the sheet printed.
  gFormMain->spdPrnt.UserClick();
  gFormMain->spdInit.UserClick();
  EXPECT_EQ(gDlgFram->edtS21.Text(), "200");
  const std::string pdf = platform::DataPath("print-001.pdf");
  dialogs.expect("没有设置打印机，图纸已输出到PDF文件：\r" + pdf);
  gDlgFram->Label14.UserClick();
  dialogs.verifyDone();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  Keep(pdf, "sheet-printed.pdf");
  const std::vector<tPoint> printed = PrintedPoints(pdf, 297);
  ASSERT_GT(printed.size(), 2000u);
  const Misses printedOff = PointsOffTheLines(printed, lines);
  EXPECT_TRUE(printedOff.off.empty()) << "printed: " << Describe(printedOff);
  std::vector<SheetRecorder::Line> printedLines;  // each printed point as a line of no length
  for (const tPoint& p : printed) printedLines.push_back({p, p});
  const Misses notPrinted = PointsOffTheLines(ends, printedLines);
  EXPECT_TRUE(notPrinted.off.empty()) << "not printed: " << Describe(notPrinted);
  const std::string text = Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
  EXPECT_NE(text.find("1:200"), std::string::npos) << text;

  // AutoCAD: every vertex of the polylines sent lies on a line of the sheet.
  {
    // The link's own boxes, as many as its state calls for.
    testing_support::CountingDialogs boxes;
    gFormMain->spdACAD.UserClick();
    gFormMain->spdInit.UserClick();
    EXPECT_EQ(gDlgFram->edtS21.Text(), "200");
    gDlgFram->Label14.UserClick();
    for (const std::string& t : boxes.texts)
      EXPECT_TRUE(t == "向AutoCAD发送图件？" || t == "正在向AutoCAD 传送图件！\r稍候片刻请(OK)继续!" || t == "ch=N") << t;
  }
  Keep(NewestScript().string(), "sheet-acad.scr");
  const std::string script = ReadFile(NewestScript());  // its commands and points are ASCII;
  // Only the path commands: from "pline" to the command's end.
  const std::vector<tPoint> sent = PolylinePoints(script);
  ASSERT_GT(sent.size(), 500u);
  const Misses sentOff = PointsOffTheLines(sent, lines);
  EXPECT_TRUE(sentOff.off.empty()) << "AutoCAD: " << Describe(sentOff);
  platform::InstallPrinter(std::move(printer));
}

// The horizontal straight lines of a PDF's paths, by their length in mm.
std::vector<double> HorizontalLengths(const std::vector<std::vector<tPoint>>& paths) {
  std::vector<double> lengths;
  for (const std::vector<tPoint>& points : paths)
    for (std::size_t i = 1; i < points.size(); ++i)
      if (std::abs(points[i].y - points[i - 1].y) < 0.01)
        lengths.push_back(std::abs(points[i].x - points[i - 1].x));
  return lengths;
}

TEST(SheetOnPaper, ASectionDesignedAt1To50OnA1To100SheetPrintsAt1To50) {
  testing_support::ProgramOnQt program;
  testing_support::ScriptedDialogs& dialogs = program.dialogs;
  auto printer = platform::InstallPrinter(std::make_unique<platform::qt::QtPrinter>(false));

  // The screen, A3 at 1:100 on the page 标题栏.
  gFormMain->spdInit.UserClick();
  gDlgFram->OKBtn.UserClick();
  ASSERT_DOUBLE_EQ(gMainScale, 0.01);
  TDlgSupport& d = *gDlgSupport;
  d.cboSupport.UserSelect(4);
  ASSERT_EQ(gSecPara.SupKind, 5);
  const int model = d.cboMdl.Items().IndexOf("CA3628");
  ASSERT_GE(model, 0);
  d.cboMdl.UserSelect(model);
  ASSERT_EQ(d.edtB1.Text(), "3600");
  d.edtTwS02.UserSetText("50");
  d.edtTX.UserSetText("15000");
  d.edtTY.UserSetText("12000");
  d.spdDraw.UserClick();
  Keep(Copy(gFormScrn->Image1.Picture()), "section-screen.png");

  const std::string pdf = platform::DataPath("print-001.pdf");
  dialogs.expect("没有设置打印机，图纸已输出到PDF文件：\r" + pdf);
  gFormMain->spdPrntSec.UserClick();
  dialogs.verifyDone();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  Keep(pdf, "section-printed.pdf");
  EXPECT_EQ(d.edtTwS02.Text(), "50") << "the section's scale as it stood";
  EXPECT_EQ(gDlgFram->edtS21.Text(), "100") << "the sheet's";

  // The floor, 3600 wide, spans 72 mm of paper; the title block says 1:100.
  const std::vector<double> lengths = HorizontalLengths(PrintedPaths(pdf, 297));
  EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(), [](double l) { return std::abs(l - 72) <= kToleranceMm; }));
  const std::string text = Capture("pdftotext -enc UTF-8 '" + pdf + "' - 2>&1");
  EXPECT_NE(text.find("1:100"), std::string::npos) << text;
  platform::InstallPrinter(std::move(printer));
}

// The two sheet tools are reached from the main window's menu 工具; the
// AutoCAD menu stays out of sight.
TEST(SheetTools, TheToolsMenuOpensTheTableAndTheCutOut) {
  testing_support::ProgramOnQt program;
  QWidget* main = program.app.Host().window(*gFormMain);
  ASSERT_NE(main, nullptr);
  const auto bar = [&](const char* caption) -> QAction* {
    for (QAction* a : main->findChild<QMenuBar*>()->actions())
      if (a->text() == QString::fromUtf8(caption)) return a;
    return nullptr;
  };
  QAction* tools = bar("工具");
  ASSERT_NE(tools, nullptr);
  EXPECT_TRUE(tools->isVisible());
  ASSERT_NE(tools->menu(), nullptr);
  QStringList shown;
  for (QAction* a : tools->menu()->actions())
    if (a->isVisible()) shown << a->text();
  EXPECT_EQ(shown, (QStringList{QString::fromUtf8("截取子图"), QString::fromUtf8("自动表格")}));
  QAction* acad = bar("ACAD");
  ASSERT_NE(acad, nullptr);
  EXPECT_FALSE(acad->isVisible());

  main->findChild<QAction*>("N8")->trigger();
  EXPECT_TRUE(gFrmTable->Visible());
  main->findChild<QAction*>("N5")->trigger();
  EXPECT_TRUE(gFrmIntercept->Visible());
}

}  // namespace
