#pragma once
// VornAcad: the output device that draws into a running AutoCAD.
//
// tDdeAcad turns every device operation into AutoCAD command-line text and
// sends it over the DDE conversation (platform::DdeClient()), one execute at a
// time, never reading anything back.  Coordinates go out as the local
// coordinates after the current transform: AutoCAD drawing units are paper
// millimetres of the sheet.  Colours and line styles become layers; a path
// becomes one polyline of straight segments and three-point arcs; texts
// without Chinese characters go out as text commands, texts with them are
// collected in the AutoLISP file whz.lsp, which AutoCAD loads and runs when
// RunChineseText is called.
//
// The exchange files that AutoCAD knows as c:\whz.lsp and c:\Qrx.txt are the
// working folder's whz.lsp and Qrx.txt here; the command texts keep the
// names on drive C that AutoCAD expects.

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/vornSize.h"
#include "platform/TextFile.h"

// AutoCAD has been set up by Open since the start or since it was last told
// to quit (gAcadSessionOpen, kernel/VORNComm.h).  The text style and layers
// exist (cleared by every Finish).
extern bool gAcadLayersMade;
// Command texts sent since the program started.
extern int gAcadCommandCount;
// The current AutoCAD polyline is in arc mode.
extern bool gAcadArcRun;
// Layer names by colour index and by line-style index.
extern const std::string gAcadColorNames[8];
extern const std::string gAcadLinetypeNames[7];
// whz.lsp while it is being written (gWhzOpen, kernel/VORNComm.h, says so).
extern std::unique_ptr<platform::TextWriter> gWhzFile;

// Names of the exchange files in the working folder.
inline constexpr const char* kWhzFileName = "whz.lsp";

class tDdeAcad : public tsize {
 public:
  // --- overrides, in slot order ---
  void Open() override;
  tPoint ToDevice(double X, double Y) override;
  tPixel ToDevicePixel(double X, double Y) override;
  void EndPath() override;
  void MoveTo(double X, double Y) override;
  void LineMode() override;
  void ClosePath() override;
  void DrawArc3P() override;
  void DrawLineSegment() override;
  void SetColor(uint8_t Index) override;
  void SetLineStyle(uint8_t Index) override;
  void JumpTo(double X, double Y) override;
  void Ellipse(double X, double Y, double W, double H) override;
  void Circle(double X, double Y, double R) override;
  void PageSetup() override;
  void DrawDefault() override;
  void Finish() override;
  void ClearDrawing() override;
  void TextFont(const std::string& S, const std::string& FontName, int J, double X, double Y,
                double W, double H, double Reserved, double A) override;
  void Text(const std::string& S, int J, double X, double Y, double W, double H, double Reserved,
            double A) override;
  void TextCentred(const std::string& S, double X, double Y, double W, double H) override;
  void TableText(const std::string& S, double X, double Y) override;
  void RadiusDim(const std::string& S, double X0, double Y0, double R1, double R2,
                 double AngleDeg) override;
  void AlignedDim(int Kind, int Where, double X1, double Y1, double X2, double Y2,
                  const std::string& S) override;
  void OffsetDim(int Kind, int Where, double X1, double Y1, double X2, double Y2, double Row,
                 const std::string& S) override;
  void AngleMark(const std::string& S, double X0, double Y0, double R, double A1,
                 double A2) override;
  void PickPoint() override;
  void FillStripWithStones(double X0, double Y0, double Angle, double Length, double Thickness,
                           double Spacing) override;
  void FillArcStripWithStones(double X0, double Y0, double R, double A1, double A2,
                              double Thickness, double Spacing) override;
  void Intercept(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                 double Y4) override;

  // --- the link ---
  void OpenLink();
  // Sends one command text.  A text longer than one execute carries goes as
  // several executes cut on character boundaries (AutoCAD sees one stream of
  // keystrokes); each execute counts as one command.
  void SendCommand(const std::string& Text);
  // The text style and the layers, once per AutoCAD session (Open reads the
  // style's font from VORN.ini first).
  void MakeLayers();
  void SetLayer(const std::string& Name);
  void SetTextStyle();

  // The font file of the text style HZ: line 5 of VORN.ini, as written ("" for
  // a file of fewer lines).  A missing or unreadable file throws its file error.
  static std::string StyleFont();
  // Throws the file error that would stop Open before it sends anything: the
  // connect command asks first, so that a refused connect changes nothing.
  static void CheckSettings();

  // --- texts, the cut-out ---
  void SendPlainText(const std::string& S, int J, tPoint Q, double H, double A);
  void RunChineseText();
  // The Chinese texts collected for whz.lsp and not yet run, dropped: a
  // drawing stopped half-way sends none of its further parts.
  void DropChineseText();
  void TrimPasses(tPoint P1, double W, double H, double A);

 private:
  void CountCommand();  // one more command; the pause box every 500th
  void SendWidthIfChanged();
  std::string P(double X, double Y) const;  // PointText of the transformed point

  std::string fStyleFont;  // read by Open while the style is still to be made
};
