// The two title blocks of the drawing sheet.
//
// Both are fixed grids of rules with the frame dialog's texts written into
// their cells, drawn at the lower right of the inner frame.  The frame command
// leaves the device at the inner frame's lower-left corner scaled by gScale;
// each block first undoes that scale, so its numbers below are paper
// millimetres, as on the printed form.  The grids and cells are tables: the
// drawing code only walks them.

#include <vector>

#include "kernel/VornGrph.h"
#include "kernel/VornHooks.h"
#include "platform/Gbk.h"

void tGraphObj::EditText(std::string_view Edit, std::string& S) {
  S = gHooks.FrameFieldText(Edit);
}

namespace {

struct tRule {
  double X1, Y1, X2, Y2;
};

enum class tCell : uint8_t {
  Label,      // fixed text
  Field,      // the text of one field
  Pages,      // "共" <Field> "张" ... "第" <Field2> "张"
  Scale,      // <Field> ":" <Field2>
  GraphName,  // the two lines of the drawing-name memo
  GraphNo,    // the figure number: smaller when long
};

struct tCellDef {
  double X, Y, H;  // centre of the text, its baseline, its height (mm)
  tCell Kind;
  const char* Text;  // label, or the field's name
  const char* Text2 = nullptr;
};

// --- Standard title block, 165 x 50 --------------------------------------

constexpr double kStdW = 165, kStdH = 50;

const std::vector<tRule> kStdRules = {
    {0, 10, 165, 10}, {0, 20, 60, 20},   {0, 30, 60, 30},     {0, 40, 60, 40},
    {60, 35, 165, 35}, {120, 26, 165, 26}, {120, 18, 165, 18}, {20, 0, 20, 50},
    {40, 0, 40, 50},  {60, 0, 60, 50},   {120, 0, 120, 35},   {132, 10, 132, 26},
};

const std::vector<tCellDef> kStdCells = {
    {10, 42, 4, tCell::Label, "设  计"},
    {30, 42, 4, tCell::Field, "edtDesign"},
    {50, 42, 4, tCell::Field, "edtDesignTm"},
    {10, 32, 4, tCell::Label, "审  核"},
    {30, 32, 4, tCell::Field, "edtVerify"},
    {50, 32, 4, tCell::Field, "edtVerifyTm"},
    {10, 22, 4, tCell::Label, "科  长"},
    {30, 22, 4, tCell::Field, "edtHeader"},
    {50, 22, 4, tCell::Field, "edtHeaderTm"},
    {10, 12, 3.5, tCell::Label, "总工程师"},
    {30, 12, 4, tCell::Field, "edtManager"},
    {50, 12, 4, tCell::Field, "edtManagerTm"},
    {10, 2, 4, tCell::Label, "制  图"},
    {30, 2, 4, tCell::Field, "edtDrawing"},
    {50, 2, 4, tCell::Field, "edtDrawingTm"},
    {90, 2, 4, tCell::Field, "edtNote"},
    {142, 3, 4, tCell::Field, "edtOffice"},
    {142, 28, 4, tCell::Pages, "edtPages", "edtPage"},
    {112, 37, 8, tCell::Field, "edtXZMK"},
    {90, 24, 5.5, tCell::GraphName, "memoGraphName"},
    {126.5, 20, 4, tCell::Label, "图号"},
    {126.5, 12, 4, tCell::Label, "比例"},
    {148.5, 20, 4, tCell::GraphNo, "edtGraphNo"},
    {148.5, 12, 6, tCell::Scale, "edtScale01", "edtScale02"},
};

// The drawing name's second line, and its first line when the second is empty.
constexpr double kGraphNameLine1Y = 13, kGraphNameAloneY = 18;
// The standard block's limits, in GBK bytes.
constexpr std::size_t kStdTextBytes = 40;
constexpr std::size_t kStdPageBytes = 2;
constexpr std::size_t kGraphNoLongBytes = 16;
constexpr double kGraphNoLongH = 3;

// --- General title block: border 143 x 59, block 140 x 56 -----------------

const std::vector<tRule> kGenRules = {
    {0, 7, 48, 7},     {108, 7, 140, 7},   {0, 14, 48, 14},   {108, 14, 140, 14},
    {0, 21, 48, 21},   {108, 21, 140, 21}, {0, 28, 48, 28},   {108, 28, 140, 28},
    {0, 35, 48, 35},   {108, 35, 140, 35}, {48, 12, 108, 12}, {0, 42, 140, 42},
    {16, 0, 16, 42},   {32, 0, 32, 42},    {48, 0, 48, 42},   {108, 0, 108, 42},
    {122, 0, 122, 28}, {122, 35, 122, 42},
};

const std::vector<tCellDef> kGenCells = {
    {8, 36.5, 4, tCell::Label, "设  计"},
    {24, 36.5, 4, tCell::Field, "edtDesign1"},
    {40, 36.5, 3, tCell::Field, "edtDesign1Tm"},
    {8, 29.5, 4, tCell::Label, "审  核"},
    {24, 29.5, 4, tCell::Field, "edtVerify1"},
    {40, 29.5, 3, tCell::Field, "edtVerify1Tm"},
    {8, 22.5, 4, tCell::Label, "副  总"},
    {24, 22.5, 4, tCell::Field, "edtVice1"},
    {40, 22.5, 3, tCell::Field, "edtVice1Tm"},
    {8, 15.5, 3.2, tCell::Label, "总工程师"},
    {24, 15.5, 4, tCell::Field, "edtChief1"},
    {40, 15.5, 3, tCell::Field, "edtChief1Tm"},
    {8, 8.5, 4, tCell::Label, "制  图"},
    {24, 8.5, 4, tCell::Field, "edtDrawer1"},
    {40, 8.5, 3, tCell::Field, "edtDrawer1Tm"},
    {8, 1.5, 3.2, tCell::Label, "上机处理"},
    {24, 1.5, 4, tCell::Field, "edtProc1"},
    {40, 1.5, 3, tCell::Field, "edtProc1Tm"},
    {70, 46, 7, tCell::Field, "edtMineName"},
    {78, 4, 5.5, tCell::Field, "edtNote1"},
    {78, 32, 5.5, tCell::Field, "edtGraphName1"},
    {78, 24, 5.5, tCell::Field, "edtGraphName2"},
    {78, 16, 5.5, tCell::Field, "edtGraphName3"},
    {115, 36.5, 4, tCell::Label, "图号"},
    {132, 36.5, 4, tCell::Field, "edtGraphNo1"},
    {124, 29.5, 4, tCell::Pages, "edtPages1", "edtPageNo1"},
    {115, 22.5, 4, tCell::Label, "比例"},
    {132, 22.5, 4, tCell::Scale, "edtS11", "edtS21"},
    {115, 15.5, 4, tCell::Label, "材料"},
    {132, 15.5, 4, tCell::Field, "edtMaterial1"},
    {115, 8.5, 4, tCell::Label, "重量"},
    {132, 8.5, 4, tCell::Field, "edtWeight1"},
    {115, 1.5, 4, tCell::Label, "件数"},
    {132, 1.5, 4, tCell::Field, "edtNumber1"},
};

// How a block treats its texts.
struct tBlockStyle {
  const char* Font;
  bool Cut;               // texts cut to 40 bytes, page counts to 2 (padded)
  const char* PagesMid;   // between the two page counts
};

const tBlockStyle kStdStyle{"仿宋", true, "张 "};
const tBlockStyle kGenStyle{"宋体", false, "张  "};

// The text of a frame-dialog field.
std::string Field(const char* Name) {
  std::string s;
  tGraphObj::EditText(Name, s);
  return s;
}

// A page count of the standard block: exactly two bytes wide.
std::string PageCount(std::string S) {
  S = platform::CutToGbkBytes(S, kStdPageBytes);
  while (platform::GbkLength(S) < kStdPageBytes) S += ' ';
  return S;
}

// The lines of a memo's text (CR LF, CR or LF).
std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

class tBlockWriter {
 public:
  explicit tBlockWriter(const tBlockStyle& Style) : style_(Style) {
    tGraphObj::SetTableFont(Style.Font, 4);
    height_ = 4;
  }

  void Rules(const std::vector<tRule>& Rules) const {
    for (const tRule& r : Rules) tGraphObj::Line(r.X1, r.Y1, r.X2, r.Y2);
  }

  void Cells(const std::vector<tCellDef>& Cells) {
    for (const tCellDef& c : Cells) Put(c);
  }

 private:
  std::string Cell(const char* Name) const {
    const std::string s = Field(Name);
    return style_.Cut ? platform::CutToGbkBytes(s, kStdTextBytes) : s;
  }

  void Write(const std::string& S, double X, double Y, double H) {
    // The font keeps its name; only a changed height is passed on.
    if (H != height_) {
      tGraphObj::SetTableFont("", H);
      height_ = H;
    }
    tGraphObj::TableText(S, X, Y);
  }

  void Put(const tCellDef& c) {
    switch (c.Kind) {
      case tCell::Label:
        Write(c.Text, c.X, c.Y, c.H);
        break;
      case tCell::Field:
        Write(Cell(c.Text), c.X, c.Y, c.H);
        break;
      case tCell::Pages: {
        std::string total = Cell(c.Text), page = Cell(c.Text2);
        if (style_.Cut) {
          total = PageCount(total);
          page = PageCount(page);
        }
        Write("共" + total + style_.PagesMid + "第" + page + "张", c.X, c.Y, c.H);
        break;
      }
      case tCell::Scale:
        Write(Cell(c.Text) + ":" + Cell(c.Text2), c.X, c.Y, c.H);
        break;
      case tCell::GraphName: {
        const std::vector<std::string> lines = Lines(Field(c.Text));
        auto line = [&](std::size_t i) {
          const std::string s = i < lines.size() ? lines[i] : std::string();
          return platform::CutToGbkBytes(s, kStdTextBytes);
        };
        if (line(1).empty()) {
          Write(line(0), c.X, kGraphNameAloneY, c.H);
        } else {
          Write(line(0), c.X, c.Y, c.H);
          Write(line(1), c.X, kGraphNameLine1Y, c.H);
        }
        break;
      }
      case tCell::GraphNo: {
        const std::string s = Field(c.Text);
        const double h = platform::GbkLength(s) > kGraphNoLongBytes ? kGraphNoLongH : c.H;
        Write(platform::CutToGbkBytes(s, kStdTextBytes), c.X, c.Y, h);
        break;
      }
    }
  }

  const tBlockStyle& style_;
  double height_;
};

// Width and height of the inner frame, paper mm.
double InnerWidth() { return gSheetWidth - gMarginA - gMarginC; }
double InnerHeight() { return gSheetHeight - gMarginB - gMarginE; }

// --- Section characteristics table: five rows of 8 mm under a title line ---

constexpr double kSecRowY[5] = {34, 26, 18, 10, 2};  // baselines, top row first

struct tSecColumn {
  double X;           // centre; the two right-hand columns depend on the width
  const char* Cells[5];
  bool Fields;        // field names rather than fixed texts
};

const tSecColumn kSecColumns[] = {
    {12, {"掘进断面", "净断面", "水沟S掘", "水沟S净", "净周长"}, false},
    {35, {"edtGroS0", "edtNetS0", "edtGWS", "edtWS", "edtCp"}, true},
    {46, {"m", "m", "m", "m", "m"}, false},
    {66, {"lblF1", "edtF02", "edtF03", "edtF04", "edtF05"}, true},
    {91, {"edtF1", "edtF2", "edtF3", "edtF4", "edtF5"}, true},
};
const char* const kSecRockNames[5] = {"edtR01", "edtR02", "edtR03", "edtR04", "edtR05"};
const char* const kSecRockValues[5] = {"edtFR1", "edtFR2", "edtFR3", "edtFR4", "edtFR5"};


}  // namespace

void tGraphObj::DrawStdTitleBlock() {
  Push(0, 0, 0, 1 / gScale, 1 / gScale);
  Push(InnerWidth() - kStdW, 0, 0, 1, 1);
  SetPenWidth(0.8);
  Rectangle(0, 0, kStdW, kStdH);
  SetPenWidth(0.2);
  tBlockWriter w(kStdStyle);
  w.Rules(kStdRules);
  w.Cells(kStdCells);
  SetPenWidth(0);
  Pop();
  Pop();
}

void tGraphObj::DrawTitleBlock() {
  const double wi = InnerWidth();
  Push(0, 0, 0, 1 / gScale, 1 / gScale);
  SetPenWidth(0.8);
  Rectangle(wi - 145, 2, 143, 59);
  Push(wi - 143.5, 3.5, 0, 1, 1);
  SetPenWidth(0.3);
  Rectangle(0, 0, 140, 56);
  SetPenWidth(0.2);
  tBlockWriter w(kGenStyle);
  w.Rules(kGenRules);
  w.Cells(kGenCells);
  SetPenWidth(0);
  Pop();
  Pop();
}

void tGraphObj::DrawSectionTitleBlock() {
  const double wi = InnerWidth(), hi = InnerHeight();
  Push(0, 0, 0, 1 / gScale, 1 / gScale);
  SetPenWidth(0.6);
  Line(0, 50, wi, 50);
  SetPenWidth(0.2);

  // Title line and the scale in its box at the top right.
  SetTableFont("", 5);
  TableText(Field("edtSecName"), 50, 42.5);
  SetTableFont("", 4);
  TableText(Field("EdtSupport0"), wi - 32, 43);
  TableText("比例  " + Field("edtS01") + ":" + Field("edtS02"), wi - 23, hi - 6.5);
  Rectangle(wi - 46, hi - 9, 46, 9);

  // Rules: three column groups with 1 mm gaps, the third as wide as the sheet
  // leaves.
  const double half = wi / 2;
  for (double y : {8.0, 16.0, 24.0, 32.0}) {
    Line(0, y, 50, y);
    Line(51, y, 101, y);
    Line(102, y, wi, y);
  }
  for (double x : {24.0, 50.0, 51.0, 81.0, 101.0, 102.0, half + 53.5}) Line(x, 0, x, 40);
  SetPenWidth(0.4);
  Line(0, 40, wi, 40);

  for (const tSecColumn& c : kSecColumns)
    for (int r = 0; r < 5; ++r) TableText(c.Fields ? Field(c.Cells[r]) : c.Cells[r], c.X, kSecRowY[r]);
  // Square metres: a small 2 after the four areas.
  SetTableFont("", 3);
  for (int r = 0; r < 4; ++r) TableText("2", 48.5, kSecRowY[r] + 1);
  SetTableFont("", 4);
  const double nameX = (half + 53) / 2 + 51, valueX = (half + 53) / 2 + half;
  for (int r = 0; r < 5; ++r) {
    // AutoCAD sets this text half a character further right.
    const double shift = r == 2 && gSelectedDevice == dkAcad ? 2 : 0;
    TableText(Field(kSecRockNames[r]), nameX + shift, kSecRowY[r]);
    TableText(Field(kSecRockValues[r]), valueX, kSecRowY[r]);
  }
  SetPenWidth(0);
  Pop();
}
