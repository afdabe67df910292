#include "kernel/VornAcad.h"

#include <charconv>
#include <cmath>

#include "kernel/VornGeom.h"
#include "kernel/VornHooks.h"
#include "platform/AutoLisp.h"
#include "platform/DdeClient.h"
#include "platform/Dialogs.h"
#include "platform/FileBytes.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"

bool gAcadLayersMade = false;
int gAcadCommandCount = 0;
bool gAcadArcRun = false;
const std::string gAcadColorNames[8] = {"white", "Red",  "Blue",    "Yellow",
                                        "Green", "Cyan", "Magenta", "white"};
const std::string gAcadLinetypeNames[7] = {"continuous", "Dashed", "Dot",    "Center",
                                           "Divide",     "Hidden", "Phantom"};
std::unique_ptr<platform::TextWriter> gWhzFile;

namespace {

// The pause that lets AutoCAD work through its queue of commands.
constexpr int kPauseEvery = 500;

// A number as it goes into a command, and a point.  One that is not finite
// never goes out: the drawing stops with a message instead.
std::string Num(double X) {
  if (!std::isfinite(X)) throw tNotFiniteNumber();
  return FixText(X);
}
std::string Pt(double X, double Y) { return Num(X) + "," + Num(Y); }

// A number of the whz.lsp lines: one decimal, at least three characters wide.
// Written without the C library's locale: a decimal comma would split one
// number of the point into two.
std::string Decimal1(double X) {
  if (!std::isfinite(X)) throw tNotFiniteNumber();
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::fixed, 1);
  std::string s(buf, r.ptr);
  if (s == "-0.0") s = "0.0";
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  return s;
}

// A dimension or label text as it is typed at a prompt: no character of it may
// end the prompt early or cancel the command.
std::string PromptText(const std::string& S) { return platform::DropControlChars(S); }

// The first character of a UTF-8 text, with all its bytes.
std::string FirstCharacter(const std::string& utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t len = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  return utf8.substr(0, len);
}

}  // namespace

// ---------------------------------------------------------------- the link

void tDdeAcad::OpenLink() { platform::DdeClient().OpenLink(); }

void tDdeAcad::CountCommand() {
  ++gAcadCommandCount;
  if (gAcadCommandCount % kPauseEvery == 0) {
    platform::MessageDlg("正在向AutoCAD 传送图件！\r稍候片刻请(OK)继续!", platform::MsgKind::Information,
                         platform::MsgButtons::OK);
  }
}

void tDdeAcad::SendCommand(const std::string& Text) {
  for (const std::string& piece : platform::SplitForExecute(Text)) {
    CountCommand();
    platform::DdeClient().ExecuteMacro(piece);
  }
}

std::string tDdeAcad::P(double X, double Y) const {
  const tPoint q = Transform(X, Y);
  return Pt(q.x, q.y);
}

// ---------------------------------------------------------------- set-up

std::string tDdeAcad::StyleFont() {
  platform::TextReader ini(platform::DataPath("VORN.ini"));
  std::string font;
  for (int line = 1; line <= 5; ++line) font = ini.ReadLine();
  return font;
}

void tDdeAcad::CheckSettings() {
  if (gAcadLayersMade) return;
  try {
    StyleFont();
  } catch (const platform::FileError& e) {
    throw platform::FileError(e.kind(), e.fileName(), "没有 AutoCAD 的联接设置，不能联接 AutoCAD");
  }
}

void tDdeAcad::Open() {
  // The settings first: a VORN.ini that cannot be read stops the Open before
  // anything is asked or sent, so no job is begun half-way.
  fStyleFont = gAcadLayersMade ? std::string() : StyleFont();
  if (!gAcadSessionOpen) {
    OpenLink();
    platform::MessageDlg("向AutoCAD发送图件？", platform::MsgKind::Information, platform::MsgButtons::OK);
  }
  OpenLink();
  tDevice::Open();
  if (!gAcadSessionOpen) PageSetup();
  gAcadSessionOpen = true;
  MakeLayers();
  SendCommand(
      "\003dimtofl 1\rdimtix 1\rdimasz 1.3\rdimexe 0.4\rDimTxt 1.3\rdimtad 0\rdimtvp 1.1\rdimse1 "
      "0\rdimse2 0\rdimtih 0\r");
}

void tDdeAcad::PageSetup() {
  SendCommand("\003limits\r" + Pt(0, 0) + "\r" + Pt(gSheetWidth, gSheetHeight) + "\r" +
              "zoom\rall\rucsicon\ror\r");
  fExtent1 = gSheetWidth;
  fExtent2 = gSheetHeight;
}

void tDdeAcad::SetTextStyle() {
  // The font file comes from the program's own link settings and goes into
  // the command as written there.
  SendCommand("\003(command \"style\" \"HZ\" \"" + fStyleFont + "\" )\r\r\r\r\r\r\r\r\003");
}

void tDdeAcad::MakeLayers() {
  if (gAcadLayersMade) return;
  SetTextStyle();
  gAcadLayersMade = true;

  SendCommand("(command \"Layer\" \"New\" \"");
  for (const std::string& name : gAcadColorNames) SendCommand(name + ",");
  for (int i = 0; i < 6; ++i) SendCommand(gAcadLinetypeNames[i] + ",");
  SendCommand(gAcadLinetypeNames[6] + "\")\r\r");

  SendCommand("\003(command \"layer\"");
  for (const std::string& name : gAcadColorNames) SendCommand(" \"Color\" \"" + name + "\" \"" + name + "\"");
  SendCommand(")\r\r");

  SendCommand("\003(command \"layer\"");
  SendCommand(" \"color\" \"white\" \"continuous\"");
  for (int k = 1; k <= 6; ++k)
    SendCommand(" \"color\" \"" + std::to_string(7 + k) + "\" \"" + gAcadLinetypeNames[k] + "\"");
  SendCommand(")\r\r");

  SendCommand("\003(command \"layer\"");
  for (const std::string& name : gAcadLinetypeNames)
    SendCommand(" \"Lt\" \"" + name + "\" \"" + name + "\"");
  SendCommand(")\r\r");
}

void tDdeAcad::SetLayer(const std::string& Name) {
  SendCommand("(command \"Layer\" \"Set\" \"" + Name + "\")");
  SendCommand("\r\r");
}

void tDdeAcad::SetColor(uint8_t Index) {
  fPrevColor = gCurrentColor;
  gCurrentColor = Index;
  // An index beyond the table takes the default layer.
  SetLayer(gAcadColorNames[Index < 8 ? Index : 7]);
}

void tDdeAcad::SetLineStyle(uint8_t Index) {
  if (Index == gCurrentLineStyle) return;
  gPrevLineStyle = gCurrentLineStyle;
  gCurrentLineStyle = Index;
  SetLayer(gAcadLinetypeNames[Index < 7 ? Index : 0]);
  SendCommand("(command \"LtScale\" \"10\")\r");
}

// ---------------------------------------------------------------- paths

tPoint tDdeAcad::ToDevice(double X, double Y) { return Transform(X, Y); }

tPixel tDdeAcad::ToDevicePixel(double X, double Y) {
  const tPoint q = Transform(X, Y);
  return {RoundHalfEven(q.x), RoundHalfEven(q.y)};
}

void tDdeAcad::MoveTo(double X, double Y) {
  fSegMode = kSegLine;
  fPathStart = {X, Y};
  gAcadArcRun = false;
  SendCommand("\003pline " + P(X, Y) + "\r");
  SendCommand("W\r" + Num(fPenWidth) + "\r\r");
  fPrevPenWidth = fPenWidth;
  fCurPoint = {X, Y};
}

void tDdeAcad::SendWidthIfChanged() {
  if (std::abs(fPenWidth - fPrevPenWidth) > 0.001) SendCommand("W\r" + Num(fPenWidth) + "\r\r");
}

void tDdeAcad::DrawLineSegment() {
  // A straight segment while AutoCAD's polyline is still in arc mode (Forward
  // after an arc sets the line mode without LineMode): AutoCAD would take the
  // point as the end of another arc.
  if (gAcadArcRun) {
    SendCommand("line\r");
    gAcadArcRun = false;
  }
  SendWidthIfChanged();
  SendCommand(P(fSegEnd.x, fSegEnd.y) + "\r");
  fEndDirection = ChordAngle();
}

void tDdeAcad::DrawArc3P() {
  const tPoint s = Transform(fCurPoint.x, fCurPoint.y);
  const tPoint m = Transform(fArcSecond.x, fArcSecond.y);
  const tPoint e = Transform(fSegEnd.x, fSegEnd.y);
  tPoint c;
  if (!CircleCentre(s, m, e, c)) {
    // Three points on one line have no arc through them; AutoCAD would refuse
    // the arc and leave the polyline waiting.  The straight segment is what
    // the other devices draw in this case.
    DrawLineSegment();
    return;
  }
  SendWidthIfChanged();
  if (!gAcadArcRun) {
    SendCommand("Arc\r");
    gAcadArcRun = true;
  }
  SendCommand("S\r" + Pt(m.x, m.y) + "\r" + Pt(e.x, e.y) + "\r");
  // The end direction is a direction of the local frame, where the next
  // tangent arc or Forward reads it: taken from the circle through the local
  // points, as on every other device.  From the sheet points it would be
  // turned (or mirrored) by the frame's placement.
  tPoint lc;
  fEndDirection = CircleCentre(fCurPoint, fArcSecond, fSegEnd, lc)
                      ? VectorAngle(fSegEnd.x - lc.x, fSegEnd.y - lc.y) + kPi / 2
                      : ChordAngle();
}

void tDdeAcad::LineMode() {
  if (gAcadArcRun) SendCommand("line\r");
  gAcadArcRun = false;
  tDevice::LineMode();
}

void tDdeAcad::ClosePath() {
  SendCommand("Close\r");
  fCurPoint = fPathStart;
}

void tDdeAcad::EndPath() {
  tDevice::EndPath();
  SendCommand("\r\003");
}

void tDdeAcad::JumpTo(double X, double Y) { fCurPoint = {X, Y}; }

void tDdeAcad::Circle(double X, double Y, double R) {
  SendCommand("Circle\rCE\r" + P(X, Y) + "\r" + Num(ScaleLength(R)) + "\r");
}

void tDdeAcad::Ellipse(double X, double Y, double W, double H) {
  SendCommand("Ellipse\rCE\r" + P(X + W / 2, Y + H / 2) + "\r" + P(X + W, Y + H / 2) + "\r" +
              Num(ScaleLength(H / 2)) + "\r");
}

void tDdeAcad::DrawDefault() {}

void tDdeAcad::ClearDrawing() {
  SendCommand("\003\003Erase\rall\r\rredraw\r");
  DropChineseText();
}

void tDdeAcad::DropChineseText() {
  if (!gWhzOpen) return;
  gWhzOpen = false;
  std::unique_ptr<platform::TextWriter> file = std::move(gWhzFile);
  file->Close();
}

void tDdeAcad::Finish() {
  // However the job ends, its record ends here.
  struct JobEnd {
    ~JobEnd() { platform::DdeClient().EndJob(); }
  } jobEnd;

  gAcadLayersMade = false;
  SetColor(0);
  RunChineseText();

  platform::TextReader gcbh(platform::DataPath("gcbh.txt"));
  gcbh.ReadLine();
  gcbh.ReadLine();
  std::string ch = "Y";
  if (!gcbh.Eof()) {
    const std::string line = gcbh.ReadLine();
    // An empty third line has no character either.
    if (!line.empty()) ch = FirstCharacter(line);
  }
  if (ch != "N") {
    SendCommand("(command \"quit\" \"d\")\rY\r");
    gAcadSessionOpen = false;
  }
  platform::ShowMessage("ch=" + ch);
}

// ---------------------------------------------------------------- texts

void tDdeAcad::TextFont(const std::string& S, const std::string&, int J, double X, double Y, double,
                        double H, double, double A) {
  const tPoint q = Transform(X, Y);
  const std::string gbk = platform::ToGbk(S);
  bool chinese = false;
  for (unsigned char c : gbk)
    if (c > 160) chinese = true;
  if (!chinese) {
    SendPlainText(S, J, q, H, A);
    return;
  }
  if (!gWhzOpen) {
    gWhzFile = std::make_unique<platform::TextWriter>(platform::DataPath(kWhzFileName));
    gWhzOpen = true;
    gWhzFile->WriteLine("(defun c:whz()");
  }
  std::string line = "(command \"text\" ";
  if (J == 1) line += "\"C\" ";
  if (J == 2) line += "\"R\" ";
  line += "\"" + Decimal1(q.x) + "," + Decimal1(q.y) + "\" \"" + Decimal1(0.8 * H) + "\" \"" +
          Decimal1(RadToDeg(DeviceAngle(A))) + "\" \"" + platform::LispString(S) + "\")";
  gWhzFile->WriteLine(line);
}

void tDdeAcad::SendPlainText(const std::string& S, int J, tPoint Q, double H, double A) {
  std::string cmd = "text ";
  if (J == 1) cmd += "C ";
  if (J == 2) cmd += "R ";
  cmd += Pt(Q.x, Q.y) + "\r" + Num(0.7 * H) + "\r" + Num(RadToDeg(DeviceAngle(A))) + "\r" +
         PromptText(S) + "\r\003";
  SendCommand(cmd);
}

void tDdeAcad::Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
                    double A) {
  TextFont(S, "", J, X, Y, 0.6 * W * gTextSizePct / 100, H * gTextSizePct / 100, Reserved, A);
}

void tDdeAcad::TextCentred(const std::string& S, double X, double Y, double W, double H) {
  Push(X, Y, -DeviceAngle(0), 1, 1);
  TextFont(S, "", 1, 0, -H * gTextSizePct / 200, 0.6 * W * gTextSizePct / 100, H * gTextSizePct / 100, 0,
           0);
  Pop();
}

void tDdeAcad::TableText(const std::string& S, double X, double Y) {
  const double h = TableFontHeight();
  TextFont(S, "", 1, X, Y, 0.6 * h, h, 0, -DeviceAngle(0));
}

void tDdeAcad::RunChineseText() {
  if (!gWhzOpen) return;
  gWhzFile->WriteLine(")");
  gWhzFile->Close();
  const std::string path = gWhzFile->path();
  gWhzFile.reset();
  gWhzOpen = false;
  const std::string source = platform::FromGbk(platform::ReadFileBytes(path));
  const std::string load = "(load \"c:\\\\whz.lsp\")\r";
  CountCommand();
  platform::DdeClient().ExecuteLoad(load, source);
  SendCommand("Whz\r");
}

// ---------------------------------------------------------------- dimensions

void tDdeAcad::AlignedDim(int, int, double X1, double Y1, double X2, double Y2, const std::string& S) {
  const std::string text = S.empty() ? RoundText(Distance(X1, Y1, X2, Y2)) : PromptText(S);
  const std::string p1 = P(X1, Y1);
  SendCommand("dimse1 1\rdimse2 1\r");
  SendCommand("\003dim1 Aligned " + p1 + " " + P(X2, Y2) + " " + p1 + " " + text + "\r");
  SendCommand("dimse1 0\rdimse2 0\r");
}

void tDdeAcad::OffsetDim(int, int, double X1, double Y1, double X2, double Y2, double Row,
                         const std::string& S) {
  const double dx = X2 - X1, dy = Y2 - Y1;
  if (dx * dx + dy * dy < 0.1) return;
  const double len = std::sqrt(dx * dx + dy * dy);
  const double k = (Row - 0.5) * 6 / (gScale * len);
  const double lx = X1 + dy * k, ly = Y1 - dx * k;
  const std::string text = S.empty() ? RoundText(len) : PromptText(S);
  SendCommand("\003dim1 Aligned " + P(X1, Y1) + " " + P(X2, Y2) + " " + P(lx, ly) + " " + text + "\r");
}

void tDdeAcad::RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2, double AngleDeg) {
  double x1, y1, x2, y2;
  PolarPointDeg(x1, y1, X0, Y0, AngleDeg, R1);
  PolarPointDeg(x2, y2, X0, Y0, AngleDeg, R2);
  const std::string text = S.empty() ? "R=" + RoundText(Distance(x1, y1, x2, y2)) : S;
  AlignedDim(2, 1, x1, y1, x2, y2, text);
}

void tDdeAcad::AngleMark(const std::string& S, double X0, double Y0, double R, double A1, double A2) {
  const tPoint e1 = Polar(X0, Y0, A1, R), e2 = Polar(X0, Y0, A2, R);
  const tPoint l = Polar(X0, Y0, (A1 + A2) / 2, 1.15 * R);
  SendCommand("\003Dim1 Angular\r\r" + P(X0, Y0) + "\r" + P(e1.x, e1.y) + "\r" + P(e2.x, e2.y) + "\r" +
              P(l.x, l.y) + "\r" + PromptText(S) + "\r\r");
}

void tDdeAcad::FillStripWithStones(double X0, double Y0, double Angle, double Length, double Thickness,
                                   double Spacing) {
  tsize::FillStripWithStones(X0, Y0, Angle, Length, Thickness, Spacing);
}

void tDdeAcad::FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2, double Thickness,
                                      double Spacing) {
  tsize::FillArcStripWithStones(X0, Y0, R, A1, A2, Thickness, Spacing);
}

// ---------------------------------------------------------------- pick, cut-out

void tDdeAcad::PickPoint() { SendCommand("(load \"qrx.lsp\") QRX\r"); }

void tDdeAcad::Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                         double Y4) {
  const double w = Distance(X1, Y1, X2, Y2), h = Distance(X2, Y2, X3, Y3);
  const double a = VectorAngle(X2 - X1, Y2 - Y1);
  const std::string p1 = P(X1, Y1), p2 = P(X2, Y2), p3 = P(X3, Y3), p4 = P(X4, Y4);

  SendCommand("pline\r" + p1 + "\r" + p2 + "\r" + p3 + "\r" + p4 + "\rC\r");
  // The name of the new drawing goes into AutoLISP strings.
  const std::string name = platform::LispString(gHooks.CutOutName());
  gHooks.CloseCutOut();
  SendCommand("(command \"Block\" \"" + name + "\" \"0,0\" \"cPolygon\" \"" + p1 + "\" \"" + p2 + "\" \"" + p3 +
              "\" \"" + p4 + "\")\r\r\r\003");
  gHooks.CloseCutOut();
  platform::ShowMessage("块正在生成\r请稍候\r看见Cencal后再继续");
  SendCommand("oops\r\003");
  SendCommand("(command \"Wblock\" \"" + name + "\" \"" + name + "\")\r\003");
  platform::ShowMessage("新图正在生成\r请稍候\r看见Cencal后再继续");
  SendCommand("(command \"Open\" \"Y\" \"" + name + "\")\r\003");
  platform::ShowMessage("新图正在调出\r请稍候\r看见Cencal后再继续");
  TrimPasses({X1, Y1}, w, h, a);
}

void tDdeAcad::TrimPasses(tPoint P1, double W, double H, double A) {
  double d = 4;
  int n = 1;
  for (;;) {
    ++n;
    d /= 2;
    const tPoint back = Polar(P1.x, P1.y, A + kPi, d);
    const tPoint f0 = Polar(back.x, back.y, A - kPi / 2, d);
    const tPoint f1 = Polar(f0.x, f0.y, A, W + 2 * d);
    const tPoint f2 = Polar(f1.x, f1.y, A + kPi / 2, H + 2 * d);
    const tPoint f3 = Polar(f2.x, f2.y, A + kPi, W + 2 * d);
    const std::string pf0 = P(f0.x, f0.y);
    SendCommand("trim\r" + P(P1.x, P1.y) + "\r\rFence\r" + pf0 + "\r" + P(f1.x, f1.y) + "\r" + P(f2.x, f2.y) +
                "\r" + P(f3.x, f3.y) + "\r" + pf0 + "\r\r\r\r\003");
    const platform::MsgResult answer =
        platform::MessageBox("新图正在第" + std::to_string(n) + "遍修剪\r请稍候\r您想再来一遍吗？",
                             "注意!看见Cencal后再继续", platform::MsgButtons::OKCancel);
    if (answer == platform::MsgResult::Cancel || n >= 5) break;
  }
}
