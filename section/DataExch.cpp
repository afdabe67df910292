// The data-exchange dialog, the names of a design's files, and the save.

#include "section/DataExch.h"

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "section/VornSupt.h"
#include "section/suprtdlg.h"

using platform::Handler;

// The save handler replaces all of it at once with names built from the chosen file. The load
// handler changes only the sfDlg entry, and only after a restore has succeeded.
TSecFileNames gSecFileNames;

// ------------------------------------------------------------ file names

namespace {

// The two extensions of one file of the set, each with its leading point, as ChangeFileExt appends
// them unchanged.
struct TSectionFileKind {
  const char* Ext;
  const char* BackupExt;
};
// Rows stand in the order of TSectionFile, because SectionFileNames and SectionBackupName use the
// enumerator as the index. A new or moved enumerator needs its row moved with it.
constexpr TSectionFileKind kFileKinds[kSectionFileCount] = {
    {".txs", ".~xs"}, {".txh", ".~xh"}, {".sec", ".~ec"}, {".hls", ".~ls"}, {".dlg", ".~lg"},
};

}  // namespace

// Only the last extension goes: "a/road.v1.dlg" with ".txs" gives "a/road.v1.txs". A point inside
// a folder name does not count: in "a.b/road" the point is at 1 and the slash at 3, so the result
// is "a.b/road.txs".
std::string ChangeFileExt(std::string_view Name, std::string_view Ext) {
  const std::size_t slash = Name.rfind('/');
  const std::size_t dot = Name.rfind('.');
  const bool hasExt = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  return std::string(Name.substr(0, hasExt ? dot : Name.size())) + std::string(Ext);
}

TSecFileNames SectionFileNames(std::string Base) {
  TSecFileNames names;
  for (int f = 0; f < kSectionFileCount; ++f) names.File[f] = ChangeFileExt(Base, kFileKinds[f].Ext);
  // Moved only after the loop, which still reads Base for every name.
  names.Base = std::move(Base);
  return names;
}

// File picks the backup extension and Name supplies the rest, so sfSec with "a/road.sec" gives
// "a/road.~ec". The extension Name already has is not compared with File.
std::string SectionBackupName(TSectionFile File, std::string_view Name) {
  return ChangeFileExt(Name, kFileKinds[File].BackupExt);
}

// ------------------------------------------------------------ the dialog

TDlgDataExch::TDlgDataExch() : TForm("DlgDataExch") {
  setCaption("DlgDataExch 数据交换");
  setClientWidth(621);
  setClientHeight(423);
  setPosition(platform::TPosition::poScreenCenter);
  PageControl1.setAlign(platform::TAlign::alClient);
  pnlCommands.setLayout(platform::TLayout::Row);
  pnlName.setLayout(platform::TLayout::Row);
  edtHDMC.setWidth(240);
  Memo1.setAlign(platform::TAlign::alClient);
  Memo1.setScrollBars(platform::TScrollStyle::ssBoth);
  Memo1.setWordWrap(false);
  Memo1.setFixedPitch(true);  // the exchange texts' columns line up
  Memo1.Lines().Add("Memo1");
  ExitBtn.setHint("退出");
  spdZD.setGroupIndex(1);  // a toggle, up at the start
  // Without this a button alone in its group could not be released again by a click.
  // WriteSectionFiles reads its state to decide on the field lines and column titles.
  spdZD.setAllowAllUp(true);
  const unsigned options = platform::ofOverwritePrompt | platform::ofCreatePrompt | platform::ofHideReadOnly |
                           platform::ofNoNetworkButton;
  SaveDialog1.setFilter("巷道断面设计窗体记录文件(*.dlg)|*.dlg");
  SaveDialog1.setOptions(options);
  OpenDialog1.setFilter("窗体文件(*.dlg)|*.dlg|巷道断面交换文件(*.txs)|*.txs|炮眼布置交换文件(*.txh)|*.txh");
  OpenDialog1.setOptions(options);
  PageControl1.setActivePage(TabSheet1);

  OnCreate = Handler(this, &TDlgDataExch::FormCreate);
  OnActivate = Handler(this, &TDlgDataExch::FormActivate);
  spdSaveSec.OnClick = Handler(this, &TDlgDataExch::spdSaveSecClick);
  spdGetSec.OnClick = Handler(this, &TDlgDataExch::spdGetSecClick);
  ExitBtn.OnClick = Handler(this, &TDlgDataExch::ExitBtnClick);
}

void TDlgDataExch::FormCreate() {
  SaveDialog1.setTitle("设定用于存盘的文件名");
  OpenDialog1.setTitle("选择用于读取的文名件");
}

void TDlgDataExch::FormActivate() {
  // Without the frame dialog there is no edit to read, and the roadway name stays as it is.
  if (platform::TEdit* name = FrameEdit("edtSecName")) edtHDMC.setText(name->Text());
}

void TDlgDataExch::ExitBtnClick() { Hide(); }

void TDlgDataExch::spdSaveSecClick() {
  if (!gDlgSupport) return;
  // A text the .txs cannot hold is named before a name is asked.
  if (const std::string refusal = SectionSaveRefusal(*gDlgSupport); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return;
  }
  SaveDialog1.setTitle("设定用于存盘的文件名");
  SaveDialog1.setFilterIndex(1);
  if (!SaveDialog1.Execute()) return;
  // Whatever extension the user chose is replaced, so the five names differ in nothing but their
  // extensions.
  gSecFileNames = SectionFileNames(SaveDialog1.FileName());
  WriteSectionFiles(*gDlgSupport, *this, gSecFileNames);
  // Not reached when WriteSectionFiles throws: the design then still counts as changed.
  gSectionDesignChanged = false;
}

void TDlgDataExch::spdGetSecClick() {
  if (!gDlgSupport) return;
  OpenDialog1.setTitle("选择用于读取的文名件");
  OpenDialog1.setFilterIndex(1);
  if (!OpenDialog1.Execute()) return;
  // The filter chosen decides how the file is read, whatever its extension.
  const std::string& name = OpenDialog1.FileName();
  switch (OpenDialog1.FilterIndex()) {
    case 1:
      // False means the record was refused or the restore was undone; the changed flag, the .dlg
      // name and the memo then stay untouched.
      if (!ReadSectionDialogFile(*gDlgSupport, name)) return;
      gSectionDesignChanged = false;
      gSecFileNames.File[sfDlg] = name;
      Memo1.Lines().Add(name);
      // ReadSectionDialogFile has just stored the loaded record in gSecDlgRecord, so this is the
      // support name held in the file.
      Memo1.Lines().Add(RecordSupportName(gSecDlgRecord));
      break;
    case 2:
    // The exchange texts are only shown: neither the design nor gSecFileNames changes. The lines
    // are gathered first, so an exception while reading leaves the memo's old content.
    case 3: {
      platform::TextReader file(name);
      std::vector<std::string> lines;
      while (!file.Eof()) lines.push_back(file.ReadLine());
      Memo1.Lines().Assign(std::move(lines));
      break;
    }
    default: break;
  }
}

// ------------------------------------------------------------ the save

namespace {

// Empty both for an empty edit and when the frame edit is not there, so callers need no null
// check.
std::string FrameText(const char* FrameName) {
  const platform::TEdit* e = FrameEdit(FrameName);
  return e ? e->Text() : std::string();
}

TSectionTextInputs SectionTextInputs(TDlgSupport& Dlg, const TDlgDataExch& Exch) {
  TSectionTextInputs in;
  in.RoadwayName = Exch.edtHDMC.Text();
  in.DitchX = EditInt(Dlg.edtDitchX);
  in.DitchW = EditInt(Dlg.edtDitchW);
  in.DitchH = EditInt(Dlg.edtDitchH);
  in.DitchShape = Dlg.rdoDitchShape.ItemIndex();
  in.Perimeter = FloatOrZero(FrameText("edtCp"));
  in.Azimuth = FrameText("edtFR3");
  in.Grade = FrameText("edtFR4");
  in.Hardness = FrameText("edtFR5");
  in.BoltSpacing = FrameText("edtF1");
  in.CenterX = gCenterX;
  in.HaunchY = gHaunchY;
  return in;
}

// Ring 1's depth and offset edits, by side.
std::array<platform::TEdit*, 4> DeepEdits(TDlgSupport& d) {
  // The order must follow THoleSide (top, left, right, floor), since callers index the result with
  // sdTop to sdBtm.
  return {&d.edtTopDeep, &d.edtLtDeep, &d.edtRtDeep, &d.edtBtmDeep};
}
std::array<platform::TEdit*, 4> OutEdits(TDlgSupport& d) {
  return {&d.edtTopOut, &d.edtLtOut, &d.edtRtOut, &d.edtBtmOut};
}

THoleTextInputs HoleTextInputs(TDlgSupport& Dlg) {
  THoleTextInputs in;
  in.CentreHole = Dlg.spdCut00.Down();
  in.CentreDelay = Dlg.spnCut00.Value();
  in.CutDelay = Dlg.spnSegCut.Value();
  in.HorAng = Dlg.edtHorAng.Text();
  in.BtmVerAng = Dlg.edtBtmVerAng.Text();
  in.TopVerAng = Dlg.edtTopVerAng.Text();
  // Rings count from 1 but the array from 0: ring 4's delays are in Delay[3].
  for (int r = 1; r <= 4; ++r)
    for (int s = sdTop; s <= sdBtm; ++s)
      in.Delay[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(s)] = Dlg.Rings(r)[s].Seg.Value();
  in.CornerDelay = Dlg.spnSegBtm_0.Value();
  for (int s = sdTop; s <= sdBtm; ++s) {
    const auto i = static_cast<std::size_t>(s);
    in.Out[i] = EditInt(OutEdits(Dlg)[i]);
    in.ToB[i] = EditInt(Dlg.Ring1[s].ToB);
  }
  // The numbers the layout's drawing gives the holes.
  in.Numbers = DrawnHoleNumbers(in.CentreHole);
  return in;
}

// The length N is passed along because an image may contain zero bytes, at which a plain C string
// would end.
template <std::size_t N>
std::string Bytes(const std::array<uint8_t, N>& Image) {
  return std::string(reinterpret_cast<const char*>(Image.data()), N);
}

// A text of the save, GBK; a text GBK cannot hold is a FileError naming the file.
template <class Make>
std::string ExchangeFile(const std::string& FileName, Make make) {
  try {
    return make();
  } catch (const platform::EncodingError&) {
    throw platform::FileError(platform::FileErrorKind::Encoding, FileName, "文字无法以 GBK 保存");
  }
}

}  // namespace

void ApplyExchangeChanges(TDlgSupport& Dlg) {
  TSecPara& p = gSecPara;
  const int kind = p.SupKind;
  // Angles are in radians, so kPi / 2 is the upright leg. Kinds outside this test keep the angles
  // they have.
  if ((kind >= skSMC_B && kind <= skARC_A) || kind == skTV_B || kind == skTV_A) p.AngL = p.AngR = kPi / 2;
  p.GroZ = FloatOrZero(Dlg.edtGroZ.Text());

  THolePara& h = gHolePara;
  h.CutKind = static_cast<uint8_t>(Dlg.CutPattern());  // the pattern the buttons show
  h.CutDeep = EditInt(Dlg.edtCutDeep);
  h.CutW = EditInt(Dlg.edtCutW);
  for (int s = sdTop; s <= sdBtm; ++s) h.Deep[static_cast<std::size_t>(s)] = EditInt(DeepEdits(Dlg)[static_cast<std::size_t>(s)]);
  // Every count from its edit; the spacing of each group the text lists
  // (ring 1's floor also for its corner holes alone).
  for (int r = 1; r <= 4; ++r) {
    // The ring refers into h, so the assignments below change gHolePara itself.
    TRingRef ring = HoleRing(h, r);
    for (int s = sdTop; s <= sdBtm; ++s) {
      const auto i = static_cast<std::size_t>(s);
      const int n = EditInt(Dlg.Rings(r)[s].Holes);
      ring.Holes[i] = n;
      // Ring 1's floor count includes its two corner holes. With n = 1 its spacing is not taken
      // and the record keeps the former one; with n = 2, the corners alone, it is. For any other
      // group n = 1 is enough.
      const bool listed = r == 1 && s == sdBtm ? n > 1 : n > 0;
      if (listed) ring.Dist[i] = EditInt(Dlg.Rings(r)[s].Dist);
    }
  }
}

std::string SectionSaveRefusal(TDlgSupport& Dlg) {
  // A value an edit holds back is not the design: it is not stored.
  if (const platform::TEdit* refused = Dlg.RefusedEdit()) return refused->Refusal();
  // Field 28 of the .txs, the frame's bolt spacing, is written as it is
  // typed, without quotes: a comma in it would split the record, a line
  // break the line.
  const std::string spacing = FrameText("edtF1");
  // For example "700,800" would turn the 28 fields into 29.
  if (spacing.find_first_of(",\r\n") != std::string::npos)
    return "锚杆间距(edtF1)中不能有英文逗号或换行，否则断面交换文本(.txs)的记录会被分开，未存盘：" + spacing;
  return {};
}

bool WriteSectionFiles(TDlgSupport& Dlg, const TDlgDataExch& Exch, const TSecFileNames& Names) {
  // Tested before ApplyExchangeChanges, so that a refusal leaves gSecPara and gHolePara as they
  // were.
  if (const std::string refusal = SectionSaveRefusal(Dlg); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return false;
  }
  // The records first, so that all five files tell of one state.
  ApplyExchangeChanges(Dlg);
  const bool described = Exch.spdZD.Down();
  // The dialogs are captured after the record changes. If a text cannot be encoded,
  // EncodeDlgRecord throws before the assignment and gSecDlgRecord keeps its former content.
  gSecDlgRecord = EncodeDlgRecord(CaptureDialogs(Dlg), Names.File[sfDlg]);

  // Indexed by TSectionFile like Names.File, which lets the loop below pair each content with its
  // name. All five are built in memory first, so a text that GBK cannot hold stops the save before
  // any file is written.
  std::array<std::string, kSectionFileCount> content;
  content[sfTxs] = ExchangeFile(Names.File[sfTxs], [&] {
    return SectionExchangeText(gSecPara, SectionTextInputs(Dlg, Exch), described);
  });
  content[sfTxh] =
      ExchangeFile(Names.File[sfTxh], [&] { return HoleExchangeText(gHolePara, HoleTextInputs(Dlg), described); });
  content[sfSec] = Bytes(SecParaImage(gSecPara));
  content[sfHls] = Bytes(HoleParaImage(gHolePara));
  content[sfDlg] = Bytes(gSecDlgRecord);

  std::vector<platform::NewFile> files;
  for (int f = 0; f < kSectionFileCount; ++f)
    files.push_back({Names.File[f], std::move(content[f]),
                     SectionBackupName(static_cast<TSectionFile>(f), Names.File[f])});
  // All five go in one call, which is what keeps the set together; replacing them one by one could
  // leave files of two different saves side by side. An exception from here passes to the caller.
  platform::ReplaceTogether(files);
  return true;
}
