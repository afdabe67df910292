#pragma once
// DataExch: saving and loading a section design, and the data-exchange dialog.
//
// A design is saved as five sibling files of one base name:
//   .dlg  the state of the section design dialog and of the frame dialog's
//         section table, as the user sees them (TSecDlgRecord, below)
//   .sec  the section parameter record, .hls the blast-hole layout record
//         (their images, section/SecPara.h)
//   .txs  the section's key dimensions in one comma-separated line, .txh one
//         line per group of blast holes: texts for other programs
// The previous set of that name is kept as backups (.~lg, .~ec, .~ls, .~xs,
// .~xh).  The five files are written together: all of them are written and
// closed before any old file is touched, so a failed save leaves the previous
// set and its backups as they were.  A design is loaded back from its .dlg
// file alone: restoring the controls runs the dialogs' own handlers, which
// rebuild the section records.
//
// The unit is split by concern: DataExch.cpp (the dialog, file names, the
// save), DataExchRecord.cpp (the .dlg record: capture, check, restore),
// DataExchTexts.cpp (the .txs and .txh texts).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "section/SecHoles.h"
#include "section/SecPara.h"

class TDlgSupport;

// ============================================================ file names

enum TSectionFile : int { sfTxs, sfTxh, sfSec, sfHls, sfDlg };
inline constexpr int kSectionFileCount = 5;

// The base name of the last save and the five names made from it.  A load
// replaces only the .dlg name.
struct TSecFileNames {
  std::string Base;
  std::array<std::string, kSectionFileCount> File;  // by TSectionFile
};
extern TSecFileNames gSecFileNames;

// The name with the extension from its last point after the last "/"
// replaced by Ext (".txs"); a name without one gets Ext appended.
std::string ChangeFileExt(std::string_view Name, std::string_view Ext);
// The five names of a base name (any extension it has is replaced).
TSecFileNames SectionFileNames(std::string Base);
// The name the old file of that name is kept under (".txs" -> ".~xs").
std::string SectionBackupName(TSectionFile File, std::string_view Name);

// ============================================================ the .dlg record

// One record of 2860 bytes, integers little-endian, no header.  The fields
// (SecDlgFields) are the controls' states:
//   Text    an edit's text: a length byte 0..16 and its GBK bytes (17 bytes)
//   Text40  the same with up to 40 bytes (41 bytes; edtsupport only)
//   Index   the selected index of a combo box or radio group, -1 for none
//   Value   a spin edit's value
//   Flag    1 for a check box checked or a speed button down, else 0
// A text is stored cut to its byte limit on a character boundary.  Bytes that
// no field covers, and the bytes behind a text, are written 0.
inline constexpr std::size_t kSecDlgRecordSize = 2860;
using TSecDlgRecord = std::array<uint8_t, kSecDlgRecordSize>;
// The record of the last save or load.
extern TSecDlgRecord gSecDlgRecord;

enum class TDlgFieldKind : uint8_t { Text, Text40, Index, Value, Flag };
// What the restore runs as soon as it has set a field.
enum class TDlgFollowUp : uint8_t {
  None,
  SupportName,      // edtsupport set from its own field as well
  UIChange,         // cboUIChange
  BkChange,         // cboBkChange
  TransShapeClick,  // rdoTransShapeClick
};

struct TDlgField {
  uint16_t Offset;
  TDlgFieldKind Kind;
  const char* Control;  // its name in the section dialog or the frame dialog
  bool Frame = false;   // an edit of the frame dialog's section table
  TDlgFollowUp Then = TDlgFollowUp::None;
};

// The fields in ascending order of offset: the order of the restore.
std::span<const TDlgField> SecDlgFields();
std::size_t FieldSize(TDlgFieldKind Kind);

// The state of one field: the text of a text field (UTF-8), the number of an
// index, value or flag field.
struct TDlgValue {
  std::string Text;
  int32_t Number = 0;
  bool operator==(const TDlgValue&) const = default;
};
using TDlgValues = std::vector<TDlgValue>;  // by field of SecDlgFields()

// The fields from the controls; changes nothing.  Frame fields read empty
// while there is no frame dialog.
TDlgValues CaptureDialogs(TDlgSupport& Dlg);
// The record of the values.  A text GBK cannot hold is a FileError
// (Encoding) naming FileName.
TSecDlgRecord EncodeDlgRecord(const TDlgValues& Values, const std::string& FileName);
// The values of a record, or the reason it is none: a length byte beyond its
// field, text that is not GBK, a flag other than 0 or 1.  A last byte that
// is half a character (the cut of an older file) is dropped.
struct TDlgDecoded {
  TDlgValues Values;
  std::string Refusal;  // empty: Values hold the record
};
TDlgDecoded DecodeDlgRecord(const TSecDlgRecord& Record);

// Restores both dialogs from the .dlg file chosen by the user.  The whole
// record is checked before any control changes (its decoding, the support
// kind, the model within the kind's model file, every index and spin value
// within its control, one cut pattern down); a record that fails is refused
// with one message naming the file and nothing changes.  Then, in order: the
// support kind is chosen and announced ("<kind>----<index>") and its model
// loaded; every other field in ascending order of offset, each running the
// handlers a change of its control runs (the frame dialog's edits last); the
// cut holes and the rings are recomputed.  A restore that stops halfway puts
// the dialogs back as they were.  True when the design was restored.
// A file shorter than the record, or unreadable, throws FileError.
bool ReadSectionDialogFile(TDlgSupport& Dlg, const std::string& FileName);
// The support kind's name a record holds (edtsupport); empty for a record
// that does not decode.
std::string RecordSupportName(const TSecDlgRecord& Record);

// ============================================================ exchange texts

// Values in the exchange texts, padded on the left with spaces to W bytes and
// written whole when longer:
// N: rounded to D decimals, halves away from zero, the rounding taken on the
// value's 18 significant digits (so 0.125 gives 0.13, and 2.675, held as
// 2.67499999999999982, gives 2.67); a negative value keeps its minus sign
// also when it rounds to 0 ("-0").
std::string FieldN(double X, int W, int D);
// I: an integer.
std::string FieldI(long long X, int W);
// S: a text of GBK bytes; S(1) of "" is one space.
std::string FieldS(std::string_view Gbk, int W);

// What the section exchange text takes besides the section record.
struct TSectionTextInputs {
  std::string RoadwayName;                 // the data-exchange dialog's edtHDMC
  int DitchX = 0, DitchW = 0, DitchH = 0;  // edtDitchX, edtDitchW, edtDitchH
  int DitchShape = -1;                     // rdoDitchShape
  double Perimeter = 0;                    // the frame dialog's edtCp, m
  std::string Azimuth, Grade, Hardness;    // the frame dialog's edtFR3, edtFR4, edtFR5
  std::string BoltSpacing;                 // the frame dialog's edtF1
  double CenterX = 0, HaunchY = 0;         // gCenterX, gHaunchY
};
// The .txs text (GBK, CR LF after every line): with FieldBlock the labelled
// lines of the 28 fields, then the data line.  Throws platform::EncodingError
// for a text GBK cannot hold.
std::string SectionExchangeText(const TSecPara& Sec, const TSectionTextInputs& In, bool FieldBlock);

// What the blast-hole text takes besides the blast-hole record.
struct THoleTextInputs {
  bool CentreHole = false;  // spdCut00 down
  int CentreDelay = 0;      // spnCut00
  int CutDelay = 0;         // spnSegCut
  std::string HorAng, BtmVerAng, TopVerAng;  // the cut's angle edits
  std::array<std::array<int, 4>, 4> Delay{};  // [ring - 1][THoleSide]: the delay spins
  int CornerDelay = 0;                        // spnSegBtm_0
  std::array<int, 4> Out{}, ToB{};            // ring 1's offset and distance edits, by side
  TDrawnHoleNumbers Numbers;                  // what the layout's drawing numbers each group
};
// The .txh text: with Titles the column titles, then one line per group of
// holes that the drawing draws: the centre hole (槽心空眼 empty, 槽心炮眼
// charged), the cut holes, rings 4, 3, 2 by side (top, left, right, floor),
// ring 1 the same with its two floor corners apart.  Each line names the
// numbers the drawing writes beside its holes and counts them.
std::string HoleExchangeText(const THolePara& Holes, const THoleTextInputs& In, bool Titles);

// ============================================================ the dialog

class TDlgDataExch : public platform::TForm {
 public:
  TDlgDataExch();

  void FormCreate();
  void FormActivate();  // the roadway name from the frame dialog's title
  // Save: the file name is asked, then the five files are written with
  // backups of the previous set.  The main window's save button proposes a
  // name first.
  void spdSaveSecClick();
  // Load: with the filter 窗体文件 the dialogs are restored from the chosen
  // file and its name and support kind added to the memo; with one of the
  // text filters the memo shows the chosen file.
  void spdGetSecClick();
  void ExitBtnClick();

  platform::TPageControl PageControl1{*this, "PageControl1"};
  platform::TTabSheet TabSheet1{PageControl1, "TabSheet1", "巷道断面"};
  platform::TPanel pnlCommands{TabSheet1, "pnlCommands"};
  platform::TSpeedButton spdSaveSec{pnlCommands, "spdSaveSec", "断面参数存盘"};
  platform::TSpeedButton spdGetSec{pnlCommands, "spdGetSec", "读盘上断面参数"};
  platform::TSpeedButton spdZD{pnlCommands, "spdZD", "打印字段说明"};
  platform::TSpeedButton ExitBtn{pnlCommands, "ExitBtn", "退出窗口"};
  platform::TPanel pnlName{TabSheet1, "pnlName"};
  platform::TLabel Label1{pnlName, "Label1", "巷道名称"};
  platform::TEdit edtHDMC{pnlName, "edtHDMC", "XXXX巷道"};
  platform::TMemo Memo1{TabSheet1, "Memo1"};
  platform::TTabSheet TabSheet2{PageControl1, "TabSheet2", "TabSheet2"};
  platform::TTabSheet TabSheet3{PageControl1, "TabSheet3", "TabSheet3"};
  platform::TSaveDialog SaveDialog1{"SaveDialog1"};
  platform::TOpenDialog OpenDialog1{"OpenDialog1"};
};

// The record changes a save makes before it writes (the same state then goes
// into all five files): the leg angles of the kinds with vertical walls at
// 90 degrees, the support thickness from edtGroZ, the cut pattern, depth and
// width, the hole depths, and every ring's counts and the spacings of the
// groups written from their edits.
void ApplyExchangeChanges(TDlgSupport& Dlg);
// Writes the five files of Names from the dialogs, all or nothing; a failure
// throws FileError naming the file.
// False, with one message, when an edit of the section dialog holds a value
// it refused or a text the .txs writes as typed holds a comma or a line
// break (SectionSaveRefusal): nothing is written then.
bool WriteSectionFiles(TDlgSupport& Dlg, const TDlgDataExch& Exch, const TSecFileNames& Names);
// Why the design cannot be saved as it stands (the message naming the
// field), or empty.
std::string SectionSaveRefusal(TDlgSupport& Dlg);
