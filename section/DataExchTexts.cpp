// The exchange texts of a saved design: the section's key dimensions (.txs)
// and the groups of blast holes (.txh), GBK with CR LF after every line, in
// fixed-width fields.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kernel/VORNComm.h"
#include "platform/Gbk.h"
#include "section/DataExch.h"

// ------------------------------------------------------------ the formats

namespace {

// Pads on the left to at least W bytes and never cuts: a longer text comes back whole and widens
// its field. A negative W acts as 0. The width counts bytes, so a Chinese character in GBK takes
// two places.
std::string PadLeft(std::string Text, int W) {
  const auto width = static_cast<std::size_t>(std::max(W, 0));
  if (Text.size() < width) Text.insert(0, width - Text.size(), ' ');
  return Text;
}

// A decimal digit string plus one in its last place ("199" -> "200", "99" -> "100").
void Increment(std::string& Digits) {
  // Carries from the last digit: nines turn to 0 until a smaller digit takes the one. If the loop
  // runs out, the number was all nines (or empty) and gains a leading 1, so the result can be one
  // digit longer than the input.
  for (std::size_t i = Digits.size(); i-- > 0;) {
    if (Digits[i] != '9') {
      ++Digits[i];
      return;
    }
    Digits[i] = '0';
  }
  Digits.insert(Digits.begin(), '1');
}

// A >= 0 rounded to D decimals, halves away from zero, on its 18 significant
// digits, in plain decimal notation.
std::string RoundedDecimal(double A, int D) {
  char buf[64];
  // to_chars ignores the locale, so the decimal mark is a point. Working on the digit string also
  // avoids multiplying A by a power of ten, which could add a rounding error of its own.
  const auto r = std::to_chars(buf, buf + sizeof buf, A, std::chars_format::scientific, 17);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));  // "d.ddddddddddddddddde+XX"
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits += c;
  int e = 0;
  std::string_view ex = sci.substr(ePos + 1);
  // from_chars accepts a minus sign but not a plus, so the plus of a positive exponent has to go
  // first.
  if (ex.front() == '+') ex.remove_prefix(1);
  std::from_chars(ex.data(), ex.data() + ex.size(), e);
  // Digit k of the expansion stands for 10^(e - k); the first `keep` digits
  // stand for 10^-D or more: they are A * 10^D, rounded by the digit after.
  const int keep = e + D + 1;
  std::string scaled;
  if (keep <= 0) {
    // With keep = 0 the first digit lies just below the last place written and alone decides
    // between 0 and 1: 0.5 with D = 0 gives 1. With keep negative the value is less than a tenth
    // of that place and gives 0.
    scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
  } else if (keep >= static_cast<int>(digits.size())) {
    // All the digits are kept and zeros fill up to the last place. This case must also take keep
    // equal to the digit count, because the branch below reads the digit at index keep.
    scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else {
    scaled = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') Increment(scaled);
  }
  // For an all-zero string find_first_not_of returns npos; the min then leaves one 0 standing. So
  // A = 0 with D = 2 goes from 000 to 0 and is filled up again below to 0.00.
  const std::size_t first = std::min(scaled.find_first_not_of('0'), scaled.size() - 1);
  scaled.erase(0, first);
  if (D == 0) return scaled;
  const auto d = static_cast<std::size_t>(D);
  // At least one digit must stand before the point: 13 with D = 2 becomes 013, then 0.13. D must
  // not be negative here, as it is cast to an unsigned size.
  if (scaled.size() <= d) scaled.insert(0, d + 1 - scaled.size(), '0');
  scaled.insert(scaled.size() - d, ".");
  return scaled;
}

}  // namespace

std::string FieldN(double X, int W, int D) {
  // Infinities and NaN are handled first because RoundedDecimal expects digits and an exponent to
  // parse.
  if (!std::isfinite(X)) return PadLeft(std::isnan(X) ? "NAN" : X > 0 ? "INF" : "-INF", W);
  // The sign comes from X before rounding, so -0.001 with D = 2 is written -0.00, while a negative
  // zero gets no sign.
  return PadLeft((X < 0 ? "-" : "") + RoundedDecimal(std::fabs(X), D), W);
}

std::string FieldI(long long X, int W) { return PadLeft(std::to_string(X), W); }

std::string FieldS(std::string_view Gbk, int W) { return PadLeft(std::string(Gbk), W); }

// ------------------------------------------------------------ section text

namespace {

std::string Gbk(std::string_view Utf8) { return platform::ToGbk(Utf8); }

// A text field between double quotes, a quote inside doubled.
std::string Quoted(std::string_view Gbk, int W) {
  // The quotes are doubled before padding, so the extra ones count towards W. The padding lands
  // inside the outer quotes, which themselves come on top of W.
  std::string text;
  for (char c : Gbk) {
    text += c;
    if (c == '"') text += '"';
  }
  return "\"" + FieldS(text, W) + "\"";
}

// An unlisted kind gives an empty text. For the skTV kinds Af1 decides the name: below 0.01 in
// size it counts as a rectangle. The blanks around that name bring it to six GBK bytes, the same
// as its three-character alternative.
const char* ShapeText(const TSecPara& p) {
  switch (p.SupKind) {
    case skSMC_B:
    case skSMC_A:
    case skSMC_U: return "半圆拱";
    case skC3_B:
    case skC3_A:
    case skC3_U: return "三心拱";
    case skARC_B:
    case skARC_A: return "圆弧拱";
    case skTS_I:
    case skTF_I: return "梯形";
    case skTV_B:
    case skTV_A: return std::fabs(p.Af1) < 0.01 ? " 矩形 " : "直梯形";
    default: return "";
  }
}

// The names are six GBK bytes each, the two-character ones by their blanks. A kind that matches no
// test gives an empty text.
const char* SupportText(int Kind) {
  if (IsBareKind(Kind)) return " 裸巷 ";
  if (IsBoltedKind(Kind)) return " 锚喷 ";
  if (Kind == skSMC_U || Kind == skC3_U) return "Ｕ型钢";
  if (Kind == skTS_I) return " 型钢 ";
  if (Kind == skTF_I) return "工字钢";
  return "";
}

// A range test: it relies on the arch kinds being consecutive in the enumeration, from skSMC_B to
// skARC_A. A kind inserted between them counts as an arch here and so gets field 6 in the field
// block.
bool IsArch(int Kind) { return Kind >= skSMC_B && Kind <= skARC_A; }

// Holds references only, so it must not outlive the arguments of the SectionExchangeText call that
// builds it.
struct TTxsSource {
  const TSecPara& Sec;
  const TSectionTextInputs& In;
};

// A field's value: a GBK text, or a number.
struct TTxsValue {
  std::string Text;
  double Number = 0;
};
TTxsValue Txt(std::string Gbk) { return {std::move(Gbk), 0}; }
TTxsValue Num(double X) { return {{}, X}; }

enum TTxsType { ttText, ttQuoted, ttNumber };

// One row drives both outputs of SectionExchangeText. Widths are minimums, so a width of 0 or 1 in
// practice writes the value without padding.
struct TTxsField {
  const char* Label;
  const char* Description;  // nullptr: by kind
  TTxsType Type;
  int BlockW, BlockD;  // the field block: N(W, D), or S(W) for a text
  int DataW, DataD;    // the data line
  TTxsValue (*Value)(const TTxsSource&);
  // Applies to the field block only. The data line ignores it, so that its columns keep their
  // positions for all kinds.
  bool (*InBlock)(int Kind) = nullptr;  // nullptr: always
};

// Distance from the centre line to the middle of the ditch, measured in from half the width B1.
// Example: B1 = 4000, DitchW = 300, DitchX = 50 and shape 0 give 2000 - 150 - 50 - 100 = 1700.
double DitchCentre(const TTxsSource& s) {
  const double d = s.In.DitchShape == 0 || s.In.DitchShape == 1 ? 100 : 0;  // the rectangular channels' wall
  return s.Sec.B1 / 2 - s.In.DitchW / 2.0 - s.In.DitchX - d;
}

// The 28 fields in their order; labels and descriptions as other programs
// read them, spaces included.
const TTxsField kTxsFields[] = {
    {" 1 HDMC C ", " 巷道名称", ttQuoted, 10, 0, 0, 0, [](const TTxsSource& s) { return Txt(Gbk(s.In.RoadwayName)); }},
    {" 2 HDXZ C ", " 巷道形状", ttQuoted, 10, 0, 0, 0, [](const TTxsSource& s) { return Txt(Gbk(ShapeText(s.Sec))); }},
    {" 3 ZHFS C ", " 支护方式", ttQuoted, 10, 0, 0, 0,
     [](const TTxsSource& s) { return Txt(Gbk(SupportText(s.Sec.SupKind))); }},
    {" 4 Sm   N ", " 毛断面面积", ttNumber, 10, 3, 5, 3, [](const TTxsSource& s) { return Num(s.Sec.GroS * 1e-6); }},
    {" 5 Sj   N ", " 净断面面积", ttNumber, 10, 3, 5, 3, [](const TTxsSource& s) { return Num(s.Sec.NetS * 1e-6); }},
    {" 6 GDG  N ", " 拱顶高", ttNumber, 10, 0, 1, 0,
     [](const TTxsSource& s) { return Num(IsArch(s.Sec.SupKind) ? s.Sec.H0 : 0); }, IsArch},
    {" 7 HDQG N ", " 中线高", ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.H1); }},
    {" 8 HDJK N ", " 巷道底净宽", ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.B1); }},
    {" 9 PTJz N ", " 棚腿角(左)", ttNumber, 10, 3, 5, 3, [](const TTxsSource& s) { return Num(RadToDeg(s.Sec.AngL)); }},
    {"10 PTJy N ", " 棚腿角(右)", ttNumber, 10, 3, 5, 3, [](const TTxsSource& s) { return Num(RadToDeg(s.Sec.AngR)); }},
    {"11 SGZX N ", " 水沟中心距中线", ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(DitchCentre(s)); }},
    {"12 SGSD N ", " 水沟深度", ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(s.In.DitchH); }},
    {"13 SGKD N ", " 水沟宽度", ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(s.In.DitchW); }},
    {"14 Cp   N ", " 净周长", ttNumber, 10, 2, 5, 2, [](const TTxsSource& s) { return Num(s.In.Perimeter); }},
    {"15 Groz N ", nullptr, ttNumber, 10, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.GroZ); },
     [](int Kind) { return Kind != skBefore && Kind != skTV_C; }},
    {"16 HDFWJ C ", "  巷道方位角", ttQuoted, 1, 0, 1, 0, [](const TTxsSource& s) { return Txt(Gbk(s.In.Azimuth)); }},
    {"17 HDPD  C ", "  巷道坡度", ttQuoted, 1, 0, 1, 0, [](const TTxsSource& s) { return Txt(Gbk(s.In.Grade)); }},
    {"18  YX   C ", "  岩石硬度", ttQuoted, 1, 0, 1, 0, [](const TTxsSource& s) { return Txt(Gbk(s.In.Hardness)); }},
    {"19 ZXWZ N ", "  中线距左底角mm", ttNumber, 1, 0, 1, 0,
     [](const TTxsSource& s) { return Num(s.In.CenterX - s.Sec.NetPt[4].x); }},
    {"20 YXWZ N ", "  腰线距底 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.In.HaunchY); }},
    {"21 ZJG N ", "  左肩高 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.NetPt[3].y); }},
    {"22 YJG N ", "  右肩高 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.NetPt[2].y); }},
    {"23 Dl  N ", "  左腿窝深 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.Dl); }},
    {"24 Dr  N ", "  右腿窝深 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.Dr); }},
    {"25 Uc  N ", "  搭接长度 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.UC); }},
    {"26 Ad  N ", "  锚深 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.Bz); }},
    {"27 Rwd  N ", "  锚杆排距 mm", ttNumber, 1, 0, 1, 0, [](const TTxsSource& s) { return Num(s.Sec.Bd); }},
    {"28 Rjd  N ", "  锚杆间距 mm", ttText, 0, 0, 0, 0, [](const TTxsSource& s) { return Txt(Gbk(s.In.BoltSpacing)); }},
};

// Only field 15 has no fixed description: the same number is named as steel plus backing plate for
// steel kinds and as the sprayed layer for the others.
std::string Description(const TTxsField& f, int Kind) {
  if (f.Description) return f.Description;
  return IsSteelKind(Kind) ? " 型钢+垫板厚" : " 喷层厚度";
}

}  // namespace

// Writes the optional field block, one line per field, and then one comma-separated data line with
// the values of all the fields in table order.
std::string SectionExchangeText(const TSecPara& Sec, const TSectionTextInputs& In, bool FieldBlock) {
  const TTxsSource source{Sec, In};
  const int kind = Sec.SupKind;
  std::string text;
  if (FieldBlock) {
    for (const TTxsField& f : kTxsFields) {
      // Drops field 6 for kinds that are no arch and field 15 for skBefore and skTV_C. In the data
      // line field 6 is then written as 0 instead.
      if (f.InBlock && !f.InBlock(kind)) continue;
      const TTxsValue v = f.Value(source);
      const std::string value = f.Type == ttNumber ? FieldN(v.Number, f.BlockW, f.BlockD) : FieldS(v.Text, f.BlockW);
      // Only the label and the description are converted here. The value is GBK already and must
      // not go through the conversion a second time. Texts stand without quotes in the block.
      text += Gbk(f.Label) + value + Gbk(Description(f, kind)) + "\r\n";
    }
  }
  bool first = true;
  for (const TTxsField& f : kTxsFields) {
    // The comma depends on the position and not on the value, so an empty text still holds its
    // column.
    if (!first) text += ",";
    first = false;
    const TTxsValue v = f.Value(source);
    switch (f.Type) {
      case ttQuoted: text += Quoted(v.Text, f.DataW); break;
      case ttText: text += FieldS(v.Text, f.DataW); break;
      case ttNumber: text += FieldN(v.Number, f.DataW, f.DataD); break;
    }
  }
  return text + "\r\n";
}

// ------------------------------------------------------------ blast-hole text

namespace {

// The look-out angle of a side of ring 1, degrees.
double LookOut(const THolePara& h, const THoleTextInputs& In, int Side) {
  // Out and ToB together are the sideways run of the hole over its depth. Without any run the hole
  // is straight, 90 degrees, and the division by zero is avoided. Example: depth 2000 and a run of
  // 100 give atan(20), about 87.14 degrees.
  const auto s = static_cast<std::size_t>(Side);
  const int across = In.Out[s] + In.ToB[s];
  return across == 0 ? 90 : RadToDeg(std::atan(h.Deep[s] / across));
}

// One line of a group of holes: the name, the numbers the drawing gives its
// holes, depth and spacing (mm, written in m), count, delay and the four angle
// columns as written.
std::string HoleLine(const char* Name, THoleNumbers Numbers, double Depth, double Spacing, int Delay,
                     const std::array<std::string, 4>& Angles) {
  // Converts the name to GBK itself, but expects the angles ready made, padded and in GBK. Hole
  // numbers are padded to three places inside the quotes, so 5 to 8 reads "  5--  8".
  return "\"" + Gbk(Name) + "\",\"" + FieldI(Numbers.First, 3) + "--" + FieldI(Numbers.Last(), 3) + "\"," +
         FieldN(Depth * 0.001, 5, 2) + "," + FieldN(Spacing * 0.001, 7, 2) + "," + FieldI(Numbers.Count, 7) + "," +
         FieldI(Delay, 5) + "," + Angles[0] + "," + Angles[1] + "," + Angles[2] + "," + Angles[3] + "\r\n";
}

// The first three angle columns are 7 wide and the last is 8, hence two forms of the same 90.
const std::string k90 = FieldI(90, 7);
const std::string k90Last = FieldI(90, 8);
// Copies the strings above, so it must stay below them: objects at namespace scope in one source
// file are initialised in the order of their definitions.
const std::array<std::string, 4> kStraight = {k90, k90, k90, k90Last};

// Indexed by ring number less 2, then by side. The columns must follow the order of the side
// constants from sdTop to sdBtm: top, left, right, floor.
constexpr const char* kInnerRingNames[3][4] = {
    {"顶二圈眼", "左二圈眼", "右二圈眼", "底二圈眼"},
    {"顶三圈眼", "左三圈眼", "右三圈眼", "底三圈眼"},
    {"顶四圈眼", "左四圈眼", "右四圈眼", "底四圈眼"},
};

}  // namespace

std::string HoleExchangeText(const THolePara& Holes, const THoleTextInputs& In, bool Titles) {
  std::string titles;
  if (Titles) {
    // The titles are measured in GBK bytes. The second one has 11 with its inner blanks, more than
    // its width of 10, and is written whole.
    titles = FieldS(Gbk("炮眼名称"), 10) + FieldS(Gbk("炮 眼 编 号"), 10);
    for (const char* t : {"炮眼深度", "炮眼间距", "炮眼数目", "雷管段号", "水平角左", "水平角右", "竖直角仰", "竖直角俯"})
      titles += FieldS(Gbk(t), 8);
    titles += "\r\n";
  }
  const THolePara& h = Holes;
  const TDrawnHoleNumbers& no = In.Numbers;
  std::string lines;
  const auto line = [&lines](const char* Name, THoleNumbers Numbers, double Depth, double Spacing, int Delay,
                             const std::array<std::string, 4>& Angles) {
    // A group without holes leaves no line, so the calls below need no check of their own.
    if (Numbers.Count > 0) lines += HoleLine(Name, Numbers, Depth, Spacing, Delay, Angles);
  };
  // The centre hole: empty (delay 0) or charged.
  if (In.CentreHole)
    line(In.CentreDelay == 0 ? "槽心空眼" : "槽心炮眼", no.Centre, h.CutDeep, h.CutW, In.CentreDelay, kStraight);
  // The cut angles are texts from the input and are passed on as written, not computed. The one
  // horizontal angle fills both the left and the right column.
  line(" 掏槽眼 ", no.Cut, h.CutDeep, h.CutW, In.CutDelay,
       {FieldS(Gbk(In.HorAng), 7), FieldS(Gbk(In.HorAng), 7), FieldS(Gbk(In.BtmVerAng), 7),
        FieldS(Gbk(In.TopVerAng), 8)});

  // Runs from ring 4 down to ring 2. Ring 1 is left to the code below because its angles are
  // computed and its floor is split.
  for (int r = 4; r >= 2; --r) {
    const THoleRing& ring = r == 4 ? h.Ring4 : r == 3 ? h.Ring3 : h.Ring2;
    // The number and delay arrays start at ring 1, so ring 3 is index 2 there, while its row in
    // the name table is 1.
    const auto ri = static_cast<std::size_t>(r - 1);
    for (int s = sdTop; s <= sdBtm; ++s) {
      const auto i = static_cast<std::size_t>(s);
      // The depth depends on the side alone and is shared by the rings; the spacing and the delay
      // belong to ring and side.
      line(kInnerRingNames[r - 2][s], no.Ring[ri][i], h.Deep[i], ring.Dist[i], In.Delay[ri][i], kStraight);
    }
  }

  // Ring 1: each side's holes look out at its angle; the two floor corners,
  // the last two holes of its floor, are a group of their own.
  const auto angle = [&](int Side, int W) { return FieldN(LookOut(h, In, Side), W, 2); };
  const auto& delay = In.Delay[0];
  const auto& ring1 = no.Ring[0];
  // The computed angle goes in a different column for each side: top in the third, left in the
  // first, right in the second, floor in the fourth. The other columns stay at 90.
  line("顶周边眼", ring1[sdTop], h.Deep[sdTop], h.Dist[sdTop], delay[sdTop], {k90, k90, angle(sdTop, 7), k90Last});
  line("左周边眼", ring1[sdLt], h.Deep[sdLt], h.Dist[sdLt], delay[sdLt], {angle(sdLt, 7), k90, k90, k90Last});
  line("右周边眼", ring1[sdRt], h.Deep[sdRt], h.Dist[sdRt], delay[sdRt], {k90, angle(sdRt, 7), k90, k90Last});
  const THoleNumbers floor = ring1[sdBtm];
  // A floor with fewer than two holes gives what it has to the corners. With one hole the floor
  // group below has count 0 and is dropped; with none both groups are.
  const int corners = std::min(floor.Count, 2);
  // Example: a floor numbered 21 to 26 with 6 holes leaves 4 holes from 21 here, and the corner
  // group starts at 26 - 2 + 1 = 25.
  line("底周边眼", {floor.First, floor.Count - corners}, h.Deep[sdBtm], h.Dist[sdBtm], delay[sdBtm],
       {k90, k90, k90, angle(sdBtm, 8)});
  // One line serves both corners, so it carries the left and the right angle together with the
  // floor's. Depth and spacing are those of the floor, but the delay is separate.
  line(" 底角眼 ", {floor.Last() - corners + 1, corners}, h.Deep[sdBtm], h.Dist[sdBtm], In.CornerDelay,
       {angle(sdLt, 7), angle(sdRt, 7), k90, angle(sdBtm, 7)});
  return titles + lines;
}
