// Every drawing the program makes, recorded as text: on the recording device
// (each device operation in call order, every number with 17 significant
// digits), on AutoCAD (the transcript of the conversation and the job
// scripts, as the stand-in for AutoCAD keeps them) and on the printer (the
// page's canvas calls in printer pixels).  Each case starts the
// program afresh, connects the device, draws the frame, works the dialog as
// a user does and clicks its draw button.  The recording also holds the
// message boxes shown with their answers, and what the drawing leaves: the
// records and connection points stored, the values its dialog shows
// afterwards (blast-hole counts and spacings, angles) and, for a section,
// the section and hole records as the design files keep them (hex, by byte
// offset).
//
// The cases: the sheet of each page and choice of the frame dialog; every
// section kind with its default layers, with the blast-hole layout and its
// two views (as the dialog starts it, and with other counts, cut and
// delays), and with every layer; the section a junction's page 大断面 hands
// over; the eight plane-junction layouts (plan, size table, summary label;
// the plan also opening to the right, with the layers the dialog starts with
// and with a typed angle); the straight roadways 3 to 7 (4 to 7 also to the
// right) and the curve; the four inclined layouts with their five drawings
// (the plan also to the right and with the starting layers, kind 18 with a
// typed turn); the redraw of a sheet of stored drawings of every family.
//
// Three ways to run it (test_shell; ctest runs the first):
//   - alone: each case draws twice, each time in a fresh program, and the two
//     recordings must be the same text (a drawing that depends on what an
//     earlier one left shows here) and hold a drawing of finite numbers;
//   - QUVANE_RECORD_DIR=<folder> QUVANE_RECORD_WRITE=1: the same, and each
//     recording is written to the folder as <case>.txt (a baseline);
//   - QUVANE_RECORD_DIR=<folder>: each case draws once and its recording must
//     equal the file of the folder byte for byte; the first line that differs
//     is shown, with the part of the recording it is in.
// For example, before a change and after each step of it:
//   QUVANE_RECORD_DIR=/tmp/rec QUVANE_RECORD_WRITE=1 build/tests/shell/test_shell --gtest_filter='*DrawingRecordings*'
//   QUVANE_RECORD_DIR=/tmp/rec build/tests/shell/test_shell --gtest_filter='*DrawingRecordings*'
// with QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8, as ctest runs it (the
// locale decides how AutoCAD's numbers are written).  All cases together
// take a few seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "incline/XmJcd.h"
#include "junction/VornArcDialog.h"
#include "junction/VornJCD.h"
#include "junction/VornTunl.h"
#include "junction/pmJCD.h"
#include "kernel/VORNComm.h"
#include "kernel/VornDevi.h"
#include "kernel/VornList.h"
#include "platform/DdeClient.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "platform/WorkDir.h"
#include "section/DataExch.h"
#include "section/SecPara.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"
#include "shell/VORNmain.h"
#include "shell/VornStart.h"
#include "shell/vornfram.h"
#include "ShippedData.h"
#include "support/CaseNames.h"
#include "support/DeviceInPlace.h"
#include "support/DialogSteps.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"

namespace {

using testing_support::DrawOp;
using testing_support::RecordingDevice;

// ------------------------------------------------------------ the texts

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
std::string Nums(const std::vector<double>& v) {
  std::string s;
  for (double x : v) s += " " + Num(x);
  return s;
}
std::string Quoted(std::string_view text) { return "\"" + platform::CommandNotation(text) + "\""; }

const char* KindName(DrawOp::Kind k) {
  static const char* const names[] = {"MoveTo",      "LineTo",    "EndPath",   "ArcAbout",  "SetColor",
                                      "SetPenWidth", "LineMode",  "TextCentred", "AlignedDim", "OffsetDim",
                                      "RadiusDim",   "AngleDim",  "AngleMark", "TableFont", "TableText",
                                      "TextFont",    "ArcMode",   "ArcThrough", "Forward",   "Circle",
                                      "Text",        "ArcLengthDim"};
  return names[k];
}

std::string OpLine(const DrawOp& op) {
  std::string s = KindName(op.kind);
  s += Nums(op.args);
  if (!op.text.empty() || op.kind == DrawOp::TextCentred || op.kind == DrawOp::TableText ||
      op.kind == DrawOp::TextFont || op.IsDimension())
    s += " " + Quoted(op.text);
  s += " | from" + Nums({op.from.x, op.from.y}) + " mode " + std::to_string(op.mode) + " pen " + Num(op.pen) +
       " color " + std::to_string(op.color);
  if (op.kind == DrawOp::MoveTo || op.kind == DrawOp::LineTo || op.kind == DrawOp::TextFont)
    s += " sheet" + Nums({op.sheet.x, op.sheet.y});
  if (op.kind == DrawOp::LineTo) s += " dir " + Num(op.direction);
  return s;
}

// The recording device, whose operations come out as one text in the order
// they were called: the logged operations with what the device does beside
// them (the path machine's segments, texts, line styles, stones, circles,
// the end of a job).
class TranscribingDevice : public RecordingDevice {
 public:
  // A line of its own at this point of the text.
  void Mark(const std::string& what) { note("-- " + what); }
  std::size_t OpsSinceMark() const { return ops.size() - markOps_; }

  std::string Transcript() const {
    std::string out;
    std::size_t e = 0;
    for (std::size_t i = 0; i <= ops.size(); ++i) {
      for (; e < extras_.size() && extras_[e].at == i; ++e) out += extras_[e].text + "\n";
      if (i < ops.size()) out += OpLine(ops[i]) + "\n";
    }
    return out;
  }
  bool Finite() const {
    if (!finite) return false;
    for (const auto& s : segments)
      for (double v : {s.from.x, s.from.y, s.to.x, s.to.y, s.sheetFrom.x, s.sheetFrom.y, s.sheetTo.x, s.sheetTo.y})
        if (!std::isfinite(v)) return false;
    for (const auto& t : texts)
      for (double v : {t.x, t.y, t.w, t.h, t.angle})
        if (!std::isfinite(v)) return false;
    return numbersFinite_;
  }

  void DrawLineSegment() override {
    RecordingDevice::DrawLineSegment();
    const auto& s = segments.back();
    note("segment" + Nums({s.from.x, s.from.y, s.to.x, s.to.y}) + " sheet" +
         Nums({s.sheetFrom.x, s.sheetFrom.y, s.sheetTo.x, s.sheetTo.y}) + " pen " + Num(s.pen));
  }
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override {
    note("Text " + std::to_string(J) + Nums({X, Y, W, H, Reserved, A}) + " " + Quoted(S), {X, Y, W, H, A});
    RecordingDevice::Text(S, J, X, Y, W, H, Reserved, A);
  }
  void SetLineStyle(uint8_t Index) override {
    note("SetLineStyle " + std::to_string(Index));
    RecordingDevice::SetLineStyle(Index);
  }
  void DrawStone(double X, double Y, double Size) override {
    note("DrawStone" + Nums({X, Y, Size}), {X, Y, Size});
    RecordingDevice::DrawStone(X, Y, Size);
  }
  void Circle(double X, double Y, double R) override {
    note("Circle" + Nums({X, Y, R}), {X, Y, R});
    RecordingDevice::Circle(X, Y, R);
  }
  void Ellipse(double X, double Y, double W, double H) override {
    note("Ellipse" + Nums({X, Y, W, H}), {X, Y, W, H});
    RecordingDevice::Ellipse(X, Y, W, H);
  }
  void FillStripWithStones(double X0, double Y0, double Angle, double Length, double Thickness,
                           double Spacing) override {
    note("FillStripWithStones" + Nums({X0, Y0, Angle, Length, Thickness, Spacing}));
    RecordingDevice::FillStripWithStones(X0, Y0, Angle, Length, Thickness, Spacing);
  }
  void FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2, double Thickness,
                              double Spacing) override {
    note("FillArcStripWithStones" + Nums({X0, Y0, R, A1, A2, Thickness, Spacing}));
    RecordingDevice::FillArcStripWithStones(X0, Y0, R, A1, A2, Thickness, Spacing);
  }
  void Finish() override {
    note("Finish");
    RecordingDevice::Finish();
  }
  void ClearDrawing() override {
    note("ClearDrawing");
    RecordingDevice::ClearDrawing();
  }

 private:
  struct Extra {
    std::size_t at;  // the number of operations logged before it
    std::string text;
  };
  void note(std::string text, std::initializer_list<double> numbers = {}) {
    for (double v : numbers) numbersFinite_ = numbersFinite_ && std::isfinite(v);
    if (text.rfind("-- ", 0) == 0) markOps_ = ops.size();
    extras_.push_back({ops.size(), std::move(text)});
  }
  std::vector<Extra> extras_;
  std::size_t markOps_ = 0;
  bool numbersFinite_ = true;
};

// A call on the printer's page: pixels or the pen's new value, a font's every
// property.
std::string CallLine(const platform::CanvasCall& c) {
  static const char* const kNames[] = {"MoveTo",      "LineTo",      "Arc",         "Ellipse",
                                       "TextOut",     "Whiten",      "SetPenColor", "SetPenWidth",
                                       "SetPenStyle", "SetPenMode",  "SetFont"};
  std::string s = kNames[c.kind];
  for (int a : c.args) s += " " + std::to_string(a);
  switch (c.kind) {
    case platform::CanvasCall::TextOut: s += " " + Quoted(c.text); break;
    case platform::CanvasCall::SetFont:
      s += " " + Quoted(c.font.face) + " " + std::to_string(c.font.height) + " " + std::to_string(c.font.width) + " " +
           std::to_string(c.font.escapement) + " " + std::to_string(c.font.weight);
      break;
    default: break;
  }
  return s;
}

// Every box is answered as the user making the drawing answers it (a
// drawing is stored, AutoCAD is connected) and written down.
class AnsweringDialogs {
 public:
  AnsweringDialogs() { previous_ = platform::InstallDialogProvider(std::make_unique<Provider>(this)); }
  ~AnsweringDialogs() { platform::InstallDialogProvider(std::move(previous_)); }
  AnsweringDialogs(const AnsweringDialogs&) = delete;
  AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

  std::string text;

 private:
  class Provider final : public platform::DialogProvider {
   public:
    explicit Provider(AnsweringDialogs* owner) : owner_(owner) {}
    platform::MsgResult message(const platform::MessageRequest& r) override {
      const platform::MsgResult answer =
          r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::Yes : platform::MsgResult::OK;
      static const char* const kButtons[] = {"OK", "OKCancel", "YesNo"};
      owner_->text += std::string("box ") + kButtons[static_cast<int>(r.buttons)] + " " + Quoted(r.title) + " " +
                      Quoted(r.text) + (answer == platform::MsgResult::Yes ? " -> Yes\n" : " -> OK\n");
      return answer;
    }
    std::optional<platform::FileDialogResult> fileDialog(const platform::FileDialogRequest& r) override {
      owner_->text += "file dialog " + Quoted(r.title) + " -> cancelled\n";
      return std::nullopt;
    }
    bool printerSetup() override {
      owner_->text += "printer set-up -> cancelled\n";
      return false;
    }

   private:
    AnsweringDialogs* owner_;
  };
  std::unique_ptr<platform::DialogProvider> previous_;
};

// What a drawing leaves besides the drawing: the stored records and
// connection points, the values its dialog shows afterwards (the blast-hole
// counts and spacings, the angles) and the state the files are written from.

std::string RecordLine(const DrawingRecord& r) {
  std::string s = "kind " + std::to_string(r.Kind) + " part " + std::to_string(r.Part) + Nums({r.X0, r.Y0, r.Azimuth}) +
                  " layers " + std::to_string(r.Layers);
  for (int v : {r.C1, r.Xm1, r.D1, r.Z1, r.C2, r.Xm2, r.D2, r.Z2, r.C3, r.Xm3, r.D3, r.Z3, r.Side, r.R, r.Rail,
                r.FrogNo, r.CurveNo, r.Gauge, int(r.ExtensionOn), int(r.TurnoutKind), r.CrossoverCode, r.TrackCount,
                r.Zj, r.H1, r.H2, r.H3, r.HTn, r.FullH1, r.FullH2, r.FullH3, r.FullHTN, r.FullHTW, r.Rail2, r.FrogNo2,
                r.CurveNo2, r.Rp, r.Rsg, r.Rsd})
    s += " " + std::to_string(v);
  return s + Nums({r.Angle, r.Length, r.TargetX, r.TargetY, r.Theta2, r.Id, r.Ig, r.ProfileScale});
}

template <std::size_t N>
std::string Hex(const std::array<uint8_t, N>& bytes) {
  static const char* const kDigits = "0123456789abcdef";
  std::string s;
  char offset[16];
  for (std::size_t i = 0; i < N; ++i) {
    if (i % 48 == 0) {
      std::snprintf(offset, sizeof offset, "\n  %04zx: ", i);
      s += offset;
    }
    s += kDigits[bytes[i] >> 4];
    s += kDigits[bytes[i] & 15];
  }
  return s + "\n";
}

std::string StateAfterDrawing(bool section) {
  std::string s = "after:\n";
  for (const DrawingRecord* r = gRecordList; r; r = r->Next) s += "record " + RecordLine(*r) + "\n";
  for (const ConnPoint* p = gPointList; p; p = p->Next)
    s += "point" + Nums({p->X, p->Y, p->Alf}) + " " + std::to_string(p->C) + " " + std::to_string(p->M) + " " +
         std::to_string(p->D) + " " + std::to_string(p->Z) + "\n";
  s += "angles" + Nums({gBeta, gArcTheta, gRoadLength, gInclineBeta, gXmTheta2, gXmAlpha1, gXmAlpha2}) + "\n";
  if (gDlgPmJcd) s += "plane junction edtbate " + Quoted(gDlgPmJcd->edtbate.Text()) + "\n";
  if (gDlgXmjcd) s += "inclined junction edtThita20 " + Quoted(gDlgXmjcd->edtThita20.Text()) + "\n";
  if (section && gDlgSupport) {
    TDlgSupport& d = *gDlgSupport;
    for (int r = 1; r <= 4; ++r)
      for (int side = sdTop; side <= sdBtm; ++side) {
        TRingSideEdits& e = d.Rings(r)[side];
        s += "ring " + std::to_string(r) + " side " + std::to_string(side) + " " + Quoted(e.ToB.Text()) + " " +
             Quoted(e.Dist.Text()) + " " + Quoted(e.Holes.Text()) + " " + std::to_string(e.Seg.Value()) + "\n";
      }
    for (platform::TEdit* e : {&d.edtTopVerAng, &d.edtHorAng, &d.edtBtmVerAng, &d.edtStoneH0})
      s += e->Name() + " " + Quoted(e->Text()) + "\n";
    s += "section record:" + Hex(SecParaImage(gSecPara));
    s += "hole record:" + Hex(HoleParaImage(gHolePara));
    s += "layers " + std::to_string(gLayerSet) + Nums({gCenterX, gHaunchY, gSecPerim}) + "\n";
  }
  return s;
}

// ------------------------------------------------------------ a fresh run

// The section state and the drawings' own globals as a new program has them
// (the kernel's run state is ResetRunState's), the stones' generator at its
// start seed.
void FreshDrawingState() {
  ResetRunState();
  gSecPara = {};
  gHolePara = {};
  gLayerSet = kSecLayersAtCreation;
  gCenterX = gHaunchY = gSecPerim = 0;
  gSecDlgRecord = {};
  gSecFileNames = {};
  gUIIndex = 1;
  gHoleNo = 0;
  gSideViewX = gPlanViewY = 0;
  gRingArcCenterX = gRingArcCenterY = gRingArcAngle = 0;
  gBallastHatchSpacing = 1.0;
  gNoseAngle = gSectionX = gSectionDx = gMainEndX = gTangentLength = gCurveLength = 0;
  gTurnoutEnd = gPointE = gPointF = gTangentPoint = {};
  gInnerTangentB = gInnerStartX = gInnerRadius = 0;
  platform::SeedRandom(platform::kStartupRandomSeed);
}

enum class Device { Recording, Acad, Printer };

// The program started over a working folder of the shipped files, its
// printer a recording one, AutoCAD the script-file stand-in writing into
// the folder acad/, every box answered; freed again at the end.
class ProgramRun {
 public:
  ProgramRun() {
    testing_support::UseShippedData(dir_);
    std::filesystem::create_directory(dir_.file("acad"));
    FreshDrawingState();
    auto printer = std::make_unique<platform::RecordingPrinter>();
    printer_ = printer.get();
    previousPrinter_ = platform::InstallPrinter(std::move(printer));
    previousConv_ = platform::InstallDdeClient(std::make_unique<platform::ScriptFileConversation>(dir_.file("acad")));
    StartProgram();
  }
  ~ProgramRun() {
    FreeForms();
    platform::InstallDdeClient(std::move(previousConv_));
    platform::InstallPrinter(std::move(previousPrinter_));
    platform::SetWorkDir("");
    FreshDrawingState();
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The device connected as the user connects it; the null device's place
  // taken by the transcribing one.
  void Connect(Device d) {
    device_ = d;
    if (d == Device::Recording) {
      recording_ = testing_support::ConnectInPlaceOfNull<TranscribingDevice>();
      EXPECT_EQ(gCurrentDevice, recording_);
    } else {
      (d == Device::Acad ? gFormMain->spdACAD : gFormMain->spdPrnt).UserClick();
      gFormMain->spdInit.UserClick();
    }
  }
  // The frame at 1:Scale; with Section, that of a section sheet.
  void Frame(const char* scale, bool section = false) {
    if (section) gDlgFram->PageControl1.setActivePage(gDlgFram->TabSheet2);
    gDlgFram->edtScale02.UserSetText(scale);
    gDlgFram->OKBtn.UserClick();
  }
  // From here on the recording holds the drawing itself.
  void Mark(const std::string& what) {
    boxes_.text += "-- " + what + "\n";
    if (recording_ && gCurrentDevice == recording_) recording_->Mark(what);
    transcriptAtMark_ = Transcript().size();
  }

  // What was recorded; Drawn says whether after the mark there is a drawing
  // of some size and of finite numbers only.
  std::string Text() const {
    std::string s = "boxes:\n" + boxes_.text;
    if (device_ == Device::Recording) {
      s += "device:\n";
      if (recording_ && gCurrentDevice == recording_) s += recording_->Transcript();
      return s;
    }
    if (device_ == Device::Printer) {
      const platform::PrintRequest& r = printer_->Request();
      s += "printer: documents " + std::to_string(printer_->Documents()) + " printed " +
           std::to_string(printer_->Ended()) + " sheet" + Nums({r.sheetWidthMm, r.sheetHeightMm}) + " dpi " +
           std::to_string(r.dpi) + " " + Quoted(r.title) + "\npage:\n";
      for (const platform::CanvasCall& call : printer_->Page().Calls()) s += CallLine(call) + "\n";
      return s;
    }
    s += "transcript:\n" + Transcript();
    std::vector<std::filesystem::path> scripts;
    for (const auto& e : std::filesystem::directory_iterator(dir_.file("acad")))
      if (e.path().extension() == ".scr") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& p : scripts) s += "script " + p.filename().string() + ":\n" + FileText(p);
    return s;
  }
  bool Drawn(std::string& why) const {
    if (device_ == Device::Recording) {
      if (!recording_ || gCurrentDevice != recording_) return why = "no recording device", false;
      if (recording_->OpsSinceMark() < 10) return why = "hardly anything drawn", false;
      if (!recording_->Finite()) return why = "a number that is not finite", false;
      return true;
    }
    if (device_ == Device::Printer) {
      if (printer_->Page().Drawing().size() < 3) return why = "hardly anything printed", false;
      return true;
    }
    const std::string drawing = Transcript().substr(transcriptAtMark_);
    if (std::count(drawing.begin(), drawing.end(), '\n') < 10) return why = "hardly anything sent", false;
    // A number that is not finite goes out as nan or inf (with a sign).
    static const std::regex kNotFinite("(^|[\\n ,(\\-])(nan|inf)");
    if (std::regex_search(drawing, kNotFinite)) return why = "a number that is not finite sent", false;
    return true;
  }
  const std::string& Folder() const { return dir_.path(); }

 private:
  // A GBK file of CR LF lines as UTF-8 with LF lines.
  static std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    const std::string utf8 = platform::FromGbk(std::string(std::istreambuf_iterator<char>(in), {}));
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i)
      if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) out += utf8[i];
    return out;
  }
  std::string Transcript() const {
    const std::filesystem::path p = dir_.file("acad") + "/" + platform::ScriptFileConversation::kTranscriptName;
    return std::filesystem::exists(p) ? FileText(p) : std::string();
  }

  testing_support::TempDir dir_;
  AnsweringDialogs boxes_;
  Device device_ = Device::Recording;
  TranscribingDevice* recording_ = nullptr;
  platform::RecordingPrinter* printer_ = nullptr;
  std::size_t transcriptAtMark_ = 0;
  std::unique_ptr<platform::Printer> previousPrinter_;
  std::unique_ptr<platform::DdeClientConv> previousConv_;
};

// ------------------------------------------------------------ the drawings

enum class Family { Frame, Section, HandedOverSection, PlaneJunction, Roadway, Inclined, Replay };
enum class Layers { Default, BlastHoles, BlastHolesEdited, Every };

struct Drawing {
  std::string file;  // the recording's name, without the folder and .txt
  Family family;
  int kind = 0;
  DrawnPart part = dpPlan;
  Layers layers = Layers::Default;
  Device device = Device::Recording;
  int side = 1;  // -1: opening to the right
  const char* typedAngle = nullptr;  // degrees typed over the angle the dialog works out
  friend void PrintTo(const Drawing& d, std::ostream* os) { *os << d.file; }
};

// --- frames: the sheet itself, as each page and choice of the frame dialog
// draws it; on the virtual frame and on a sheet of 2:500 a single-track
// roadway shows the levels the frame left.

const char* const kFrames[] = {"standard", "section-sheet", "title-block", "A2-portrait-thick-lines-larger-texts",
                               "virtual-with-a-roadway", "2-to-500-without-inner-frame-and-title-with-a-roadway"};

void DrawARoadway() {
  gFormMain->itmStTunnel.Click();
  gDlgStTunnel->Place.edtX0.UserSetText("5000");
  gDlgStTunnel->Place.edtY0.UserSetText("15000");
  gDlgStTunnel->spdDrawGraph.UserClick();
}

// The paper, chosen in the main window before the device is connected.
void ChoosePaper(const Drawing& c) {
  if (c.family != Family::Frame || c.kind != 3) return;
  gFormMain->RdoPaper.UserSelect(2);
  gFormMain->rdoPattern.UserSelect(1);
  gFormMain->spnSFS.UserSetText("15");
}

void DrawFrame(ProgramRun& run, const Drawing& c) {
  TDlgFram& f = *gDlgFram;
  f.PageControl1.setActivePage(f.TabSheet1);
  run.Mark("the frame");
  switch (c.kind) {
    case 0: run.Frame("100"); break;
    case 1: run.Frame("50", true); break;
    case 2:
      f.PageControl1.setActivePage(f.TabSheet4);
      run.Frame("200");
      break;
    case 3:  // on the paper chosen before the device was connected
      f.rdoOutFrame.UserSelect(1);
      f.rdoInFrame.UserSelect(1);
      run.Frame("100");
      break;
    case 4:
      f.edtScale02.UserSetText("100");
      f.CancelBtn.UserClick();
      DrawARoadway();
      break;
    default:
      f.edtScale01.UserSetText("2");
      f.rdoInFrame.UserSelect(2);
      f.rdoTitle.UserSelect(1);
      run.Frame("500");
      DrawARoadway();
      break;
  }
}

// --- sections

// Clicked unless it is down already.
void PutDown(platform::TSpeedButton& b) {
  if (!b.Down()) b.UserClick();
}

void DrawSection(ProgramRun& run, const Drawing& c) {
  run.Frame("50", true);
  TDlgSupport& d = *gDlgSupport;
  testing_support::PlaceSection(d, c.kind);
  switch (c.layers) {
    case Layers::Default: break;
    case Layers::BlastHoles:
      d.spdHoles.UserClick();
      d.CheckBox2.UserClick();  // the side view
      d.CheckBox3.UserClick();  // the plan view
      break;
    case Layers::BlastHolesEdited:
      // Counts that leave spacings of a fraction of a millimetre (the side
      // view takes the right wall's as its edit shows it), another cut and
      // other delay numbers.
      d.spdHoles.UserClick();
      d.CheckBox2.UserClick();
      d.CheckBox3.UserClick();
      d.Rings(1)[sdRt].Holes.UserSetText("7");
      d.Rings(1)[sdTop].Holes.UserSetText("13");
      d.Rings(2)[sdLt].Holes.UserSetText("5");
      d.Rings(1)[sdTop].Seg.UserSetText("4");
      d.Rings(2)[sdTop].Seg.UserSetText("3");
      d.spdCut4.UserClick();
      break;
    case Layers::Every:
      // Every button down through its own click (the facilities' panels
      // open); the blast holes and the junction's small sections, whose
      // clicks would put the others up again, put down without one; then
      // every layer.
      for (platform::TSpeedButton* b : {&d.spdAdum, &d.spdSupp, &d.spdWebT, &d.spdWebS, &d.spdPill, &d.spdSizO,
                                        &d.spdSizI, &d.spdCenL, &d.spdHauL, &d.spdDitch, &d.spdGround, &d.spdPipe,
                                        &d.spdLamp, &d.spdtrack, &d.spdTrans, &d.spdHook})
        PutDown(*b);
      d.spdHoles.setDown(true);
      d.spdJCDDM.setDown(true);
      d.CheckBox2.UserClick();
      d.CheckBox3.UserClick();
      gLayerSet = (1u << 19) - 1;
      break;
  }
  run.Mark("the section");
  d.spdDraw.UserClick();
}

// --- plane junctions: layout k at (8000, 12000), every plan layer and the
// radius lines cut at three tenths (or the layers the dialog starts with);
// the wall heights and the full heights of a semicircular arch for the
// table.

TDlgPmJcd& DesignPlaneJunction(const Drawing& c) {
  gFormMain->itmPmJcd.Click();
  TDlgPmJcd& d = *gDlgPmJcd;
  d.rdoPmJcd.UserSelect(c.kind - okVornPmJcd1);
  if (c.side < 0 && d.spdright.Enabled()) d.spdright.UserClick();
  if (c.typedAngle) d.edtbate.UserSetText(c.typedAngle);
  d.edtX0.UserSetText("8000");
  d.edtY0.UserSetText("12000");
  testing_support::GiveWallHeights(d);
  if (c.layers == Layers::Every) {
    d.BitBtn2.UserClick();
    if (!d.Layers.chkPoints.Checked()) d.Layers.chkPoints.UserClick();
    d.Layers.TrackBar1.setPosition(3);
  }
  d.Edit1.UserSetText("24000");  // the size table's corner
  d.Edit2.UserSetText("8000");
  d.Edit3.UserSetText("14000");  // the label's target and position
  d.Edit4.UserSetText("14000");
  d.Edit5.UserSetText("10000");
  d.Edit6.UserSetText("20000");
  return d;
}

void DrawPlaneJunction(ProgramRun& run, const Drawing& c) {
  run.Frame("100");
  TDlgPmJcd& d = DesignPlaneJunction(c);
  run.Mark("the drawing");
  switch (c.part) {
    case dpSizeTable: d.SpeedButton16.UserClick(); break;
    case dpSummaryTable: d.SpeedButton2.UserClick(); break;
    default: d.btnDraw1.UserClick(); break;
  }
}

// --- roadways: at (5000, 15000), every layer box the dialog has checked;
// the curve with two tracks turning 60 degrees, its radius lines cut at
// three tenths.

void CheckAll(std::initializer_list<platform::TCheckBox*> boxes) {
  for (platform::TCheckBox* b : boxes)
    if (b->Enabled() && !b->Checked()) b->UserClick();
}

void DrawRoadway(ProgramRun& run, const Drawing& c) {
  run.Frame("100");
  if (c.kind == okVornArcTunnel) {
    gFormMain->itmArcTunnel.Click();
    TfrmARC& a = *gFrmARC;
    a.rdoDouble.UserSelect(1);
    a.edtThita.UserSetText("60");
    a.Place.edtX0.UserSetText("5000");
    a.Place.edtY0.UserSetText("15000");
    CheckAll({&a.chkPurify, &a.chkRoute, &a.chkGross, &a.chkWidth, &a.chkLength, &a.chkRadius});
    a.TrackBar1.setPosition(3);
    run.Mark("the drawing");
    a.spdDrawGraph.UserClick();
    return;
  }
  gFormMain->itmStTunnel.Click();
  TDlgStTunnel& s = *gDlgStTunnel;
  s.rdoLines.UserSelect(c.kind - okVornStTunnel1);
  if (c.side < 0 && s.spdright.Enabled()) s.spdright.UserClick();
  s.Place.edtX0.UserSetText("5000");
  s.Place.edtY0.UserSetText("15000");
  CheckAll({&s.chkPurify, &s.chkRoute, &s.chkGross, &s.chkWidth, &s.chkLength, &s.chkCrotch});
  run.Mark("the drawing");
  s.spdDrawGraph.UserClick();
}

// --- inclined junctions at 1:500: layout k at (20000, 20000), every layer
// with the points marked and the radius lines cut at three tenths (or the
// layers the dialog starts with), the semicircular arch's heights, each
// drawing at a place of its own.

TDlgXmjcd& DesignInclined(const Drawing& c) {
  gFormMain->itmXmJCD.Click();
  TDlgXmjcd& d = *gDlgXmjcd;
  d.rdoXmJcd.UserSelect(c.kind - okVornXmJcd1);
  if (c.side < 0 && d.spdright.Enabled()) d.spdright.UserClick();
  if (c.typedAngle) d.edtThita20.UserSetText(c.typedAngle);
  d.edtX0.UserSetText("20000");
  d.edtY0.UserSetText("20000");
  if (c.layers == Layers::Every) {
    d.BitBtn3.UserClick();
    if (!d.Layers.chkPoints.Checked()) d.Layers.chkPoints.UserClick();
    d.TrackBar1.setPosition(3);
  }
  d.PageControl1.setActivePage(d.TabSheet4);
  d.LargeSection.btnGetB.UserClick();
  d.LargeSection.spdSMC.UserClick();
  testing_support::PlaceInclinedDrawings(d);
  return d;
}

void DrawInclined(ProgramRun& run, const Drawing& c) {
  run.Frame("500");
  TDlgXmjcd& d = DesignInclined(c);
  run.Mark("the drawing");
  switch (c.part) {
    case dpSizeTable: d.SpeedButton17.UserClick(); break;
    case dpSummaryTable: d.SpeedButton11.UserClick(); break;
    case dpProfile: d.SpeedButton20.UserClick(); break;
    case dpElevationTable: d.SpeedButton22.UserClick(); break;
    default: d.SpeedButton18.UserClick(); break;
  }
}

// --- the section a junction's page 大断面 hands over, drawn with the
// junction's two small sections beside it.

void DrawHandedOverSection(ProgramRun& run, const Drawing& c) {
  run.Frame("100");
  TLargeSectionPage& page =
      c.kind <= okVornPmJcd8 ? DesignPlaneJunction(c).LargeSection : DesignInclined(c).LargeSection;
  page.BitBtn1.UserClick();
  TDlgSupport& d = *gDlgSupport;
  EXPECT_TRUE(d.Visible());
  d.spdJCDDM.UserClick();
  d.edtTX.UserSetText("12000");
  d.edtTY.UserSetText("12000");
  run.Mark("the section");
  d.spdDraw.UserClick();
}

// --- the redraw: a sheet at 1:500 of drawings of every family, each stored,
// the user designing on, then 重画内存图件.

void DrawReplay(ProgramRun& run, const Drawing&) {
  run.Frame("500");
  // A simple-turnout line and a curve.
  gFormMain->itmStTunnel.Click();
  gDlgStTunnel->rdoLines.UserSelect(okVornStDK - okVornStTunnel1);
  gDlgStTunnel->Place.edtX0.UserSetText("10000");
  gDlgStTunnel->Place.edtY0.UserSetText("120000");
  gDlgStTunnel->spdDrawGraph.UserClick();
  gFormMain->itmArcTunnel.Click();
  gFrmARC->rdoDouble.UserSelect(1);
  gFrmARC->edtThita.UserSetText("45");
  gFrmARC->Place.edtX0.UserSetText("60000");
  gFrmARC->Place.edtY0.UserSetText("120000");
  gFrmARC->spdDrawGraph.UserClick();
  // A plane junction with the angle typed, then one opening to the right
  // with its size table and its label.
  gFormMain->itmPmJcd.Click();
  TDlgPmJcd& p = *gDlgPmJcd;
  p.edtbate.UserSetText("45");
  p.edtX0.UserSetText("60000");
  p.edtY0.UserSetText("60000");
  p.btnDraw1.UserClick();
  gFormMain->itmPmJcd.Click();
  p.rdoPmJcd.UserSelect(okVornPmJcd4 - okVornPmJcd1);
  if (p.spdright.Enabled()) p.spdright.UserClick();
  p.edtX0.UserSetText("100000");
  p.edtY0.UserSetText("100000");
  testing_support::GiveWallHeights(p);
  p.Edit1.UserSetText("150000");
  p.Edit2.UserSetText("100000");
  p.Edit3.UserSetText("110000");
  p.Edit4.UserSetText("100000");
  p.Edit5.UserSetText("120000");
  p.Edit6.UserSetText("80000");
  for (platform::TControl* b :
       std::initializer_list<platform::TControl*>{&p.btnDraw1, &p.SpeedButton16, &p.SpeedButton2}) {
    gFormMain->itmPmJcd.Click();
    b->UserClick();
  }
  // An inclined junction with its profile and elevation table.
  gFormMain->itmXmJCD.Click();
  TDlgXmjcd& x = *gDlgXmjcd;
  x.rdoXmJcd.UserSelect(okVornXmJcd3 - okVornXmJcd1);
  x.edtX0.UserSetText("20000");
  x.edtY0.UserSetText("20000");
  x.edtUprightS02.UserSetText("200");
  x.edtUprightX0.UserSetText("5000");
  x.edtUprightY0.UserSetText("60000");
  x.edtUpTableX0.UserSetText("100000");
  x.edtUpTableY0.UserSetText("20000");
  for (platform::TControl* b :
       std::initializer_list<platform::TControl*>{&x.SpeedButton18, &x.SpeedButton20, &x.SpeedButton22}) {
    gFormMain->itmXmJCD.Click();
    b->UserClick();
  }
  // Designing on: another layout, another curve.
  gFormMain->itmPmJcd.Click();
  p.rdoPmJcd.UserSelect(0);
  gFormMain->itmArcTunnel.Click();
  gFrmARC->rdoDouble.UserSelect(0);
  gFrmARC->Hide();
  run.Mark("the redraw");
  gDlgFram->Label14.UserClick();
}

std::string Record(const Drawing& c, std::string& notDrawn) {
  ProgramRun run;
  ChoosePaper(c);
  run.Connect(c.device);
  switch (c.family) {
    case Family::Frame: DrawFrame(run, c); break;
    case Family::Section: DrawSection(run, c); break;
    case Family::HandedOverSection: DrawHandedOverSection(run, c); break;
    case Family::PlaneJunction: DrawPlaneJunction(run, c); break;
    case Family::Roadway: DrawRoadway(run, c); break;
    case Family::Inclined: DrawInclined(run, c); break;
    case Family::Replay: DrawReplay(run, c); break;
  }
  std::string text = run.Text() +
                     StateAfterDrawing(c.family == Family::Section || c.family == Family::HandedOverSection);
  if (!run.Drawn(notDrawn)) notDrawn = notDrawn.empty() ? "not drawn" : notDrawn;
  if (text.find(run.Folder()) != std::string::npos) notDrawn = "the working folder's path is in the recording";
  return text;
}

// ------------------------------------------------------------ the cases

std::vector<Drawing> Drawings() {
  std::vector<Drawing> v;
  char name[96];
  for (Device dev : {Device::Recording, Device::Acad, Device::Printer}) {
    const char* on = dev == Device::Recording ? "device" : dev == Device::Acad ? "acad" : "printer";
    for (int k = 0; k < static_cast<int>(std::size(kFrames)); ++k)
      v.push_back({std::string("frame-") + kFrames[k] + "." + on, Family::Frame, k, dpPlan, Layers::Default, dev});
    for (int k = skSMC_B; k <= skTV_A; ++k)
      for (auto [layers, what] : {std::pair{Layers::Default, "default-layers"},
                                  std::pair{Layers::BlastHoles, "blast-holes"},
                                  std::pair{Layers::BlastHolesEdited, "blast-holes-edited"},
                                  std::pair{Layers::Every, "every-layer"}}) {
        std::snprintf(name, sizeof name, "section-kind%02d-%s-%s.%s", k, gSupKindCode[static_cast<std::size_t>(k)],
                      what, on);
        v.push_back({name, Family::Section, k, dpPlan, layers, dev});
      }
    for (int k = okVornPmJcd1; k <= okVornPmJcd8; ++k)
      for (auto [part, what] : {std::pair{dpPlan, "plan"}, std::pair{dpSizeTable, "size-table"},
                                std::pair{dpSummaryTable, "summary-label"}}) {
        std::snprintf(name, sizeof name, "plane-junction-kind%02d-%s.%s", k, what, on);
        v.push_back({name, Family::PlaneJunction, k, part, Layers::Every, dev});
      }
    for (int k = okVornPmJcd1; k <= okVornPmJcd8; ++k) {
      std::snprintf(name, sizeof name, "plane-junction-kind%02d-plan-right-hand.%s", k, on);
      v.push_back({name, Family::PlaneJunction, k, dpPlan, Layers::Every, dev, -1});
      std::snprintf(name, sizeof name, "plane-junction-kind%02d-plan-default-layers.%s", k, on);
      v.push_back({name, Family::PlaneJunction, k, dpPlan, Layers::Default, dev});
    }
    for (int k = okVornStTunnel1; k <= okVornArcTunnel; ++k) {
      std::snprintf(name, sizeof name, "roadway-kind%02d.%s", k, on);
      v.push_back({name, Family::Roadway, k, dpPlan, Layers::Every, dev});
    }
    for (int k = okVornStTunnel2; k <= okVornStDX; ++k) {
      std::snprintf(name, sizeof name, "roadway-kind%02d-right-hand.%s", k, on);
      v.push_back({name, Family::Roadway, k, dpPlan, Layers::Every, dev, -1});
    }
    for (int k = okVornXmJcd1; k <= okVornXmJcd4; ++k)
      for (auto [part, what] : {std::pair{dpInclinePlan, "plan"}, std::pair{dpSizeTable, "size-table"},
                                std::pair{dpSummaryTable, "summary-label"}, std::pair{dpProfile, "gradient-profile"},
                                std::pair{dpElevationTable, "elevation-table"}}) {
        std::snprintf(name, sizeof name, "inclined-junction-kind%02d-%s.%s", k, what, on);
        v.push_back({name, Family::Inclined, k, part, Layers::Every, dev});
      }
    for (int k = okVornXmJcd1; k <= okVornXmJcd4; ++k) {
      std::snprintf(name, sizeof name, "inclined-junction-kind%02d-plan-right-hand.%s", k, on);
      v.push_back({name, Family::Inclined, k, dpInclinePlan, Layers::Every, dev, -1});
      std::snprintf(name, sizeof name, "inclined-junction-kind%02d-plan-default-layers.%s", k, on);
      v.push_back({name, Family::Inclined, k, dpInclinePlan, Layers::Default, dev});
    }
    v.push_back({std::string("plane-junction-kind09-plan-typed-angle.") + on, Family::PlaneJunction, okVornPmJcd1,
                 dpPlan, Layers::Every, dev, 1, "45"});
    v.push_back({std::string("inclined-junction-kind18-plan-typed-turn.") + on, Family::Inclined, okVornXmJcd2,
                 dpInclinePlan, Layers::Every, dev, 1, "30"});
    for (int k : {okVornPmJcd4, okVornXmJcd3}) {
      std::snprintf(name, sizeof name, "section-handed-over-by-kind%02d.%s", k, on);
      v.push_back({name, Family::HandedOverSection, k, dpPlan, Layers::Default, dev});
    }
    v.push_back({std::string("replay-mixed-sheet.") + on, Family::Replay, 0, dpPlan, Layers::Every, dev});
  }
  return v;
}

// The first line where two texts differ, with its number.
std::string FirstDifference(const std::string& got, const std::string& want) {
  std::istringstream a(got), b(want);
  std::string la, lb, part = "the start";
  for (int n = 1;; ++n) {
    const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return "the same lines, different line ends";
    if (!ha || !hb || la != lb)
      return "line " + std::to_string(n) + " (in " + part + "):\n  recorded: " + (ha ? la : "(the end)") +
             "\n  expected: " + (hb ? lb : "(the end)");
    if (!la.empty() && la.back() == ':' && la[0] != ' ') part = la;  // a part's heading
    if (la.rfind("-- ", 0) == 0) part = la;
  }
}

class DrawingRecordings : public ::testing::TestWithParam<Drawing> {};

TEST_P(DrawingRecordings, AreTheSameEachTime) {
  const Drawing& c = GetParam();
  const char* folder = std::getenv("QUVANE_RECORD_DIR");
  const char* write = std::getenv("QUVANE_RECORD_WRITE");
  const bool comparing = folder && *folder && !(write && std::string(write) == "1");

  std::string notDrawn;
  const std::string first = Record(c, notDrawn);
  ASSERT_EQ(notDrawn, "") << first.substr(0, 2000);
  if (comparing) {
    const std::filesystem::path file = std::filesystem::path(folder) / (c.file + ".txt");
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no recording " << file;
    const std::string want(std::istreambuf_iterator<char>(in), {});
    if (first != want) FAIL() << file << " differs at " << FirstDifference(first, want);
    return;
  }
  std::string again;
  const std::string second = Record(c, again);
  if (second != first) FAIL() << "the second run differs at " << FirstDifference(second, first);
  if (folder && *folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = std::filesystem::path(folder) / (c.file + ".txt");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << first;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingRecordings, ::testing::ValuesIn(Drawings()),
                         testing_support::CaseName());

}  // namespace
