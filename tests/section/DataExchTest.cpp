// Saving and loading a section design: the dialog record, its checks and its
// restore through the dialogs' handlers, the exchange texts, and the five
// files with their backups.  The section dialog works over the shipped
// support models; a small form stands in for the frame dialog's section
// fields.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"
#include "platform/Gbk.h"
#include "section/DataExch.h"
#include "section/SecGeom.h"
#include "section/SecHoles.h"
#include "section/SecModel.h"
#include "section/suprtdlg.h"
#include "support/CaseNames.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "SectionFixture.h"

namespace {

using testing_support::TempDir;

// The frame dialog's section fields the design is saved with.
class tFrameFields : public platform::TForm {
 public:
  // The constructor gives each edit the form as its parent and a control name. Those names are
  // what the record's frame fields are looked up by, so a frame field missing from this list would
  // come back from the hook as null.
  tFrameFields() : TForm("FrameFields") {
    for (const char* n : {"edtF1", "edtF2", "edtF3", "edtF4", "edtF5", "edtF02", "edtF03", "edtF04", "edtF05",
                          "edtFR1", "edtFR2", "edtFR3", "edtFR4", "edtFR5", "edtR01", "edtR02", "edtR03", "edtR04",
                          "edtR05", "edtCp", "edtSecName"})
      edits.push_back(std::make_unique<platform::TEdit>(*this, n));
  }
  // The name has to be one from the constructor's list: the result of the lookup is dereferenced
  // unchecked, and a control that is no TEdit makes the cast throw std::bad_cast.
  platform::TEdit& operator[](const std::string& Name) { return dynamic_cast<platform::TEdit&>(*FindControl(Name)); }

 private:
  // Held by pointer, so an edit keeps its address when the vector grows.
  std::vector<std::unique_ptr<platform::TEdit>> edits;
};

// Expected texts are written in UTF-8 in this source, while the record and the exchange files hold
// GBK, where a Chinese character takes two bytes. Lengths and offsets below count those bytes.
std::string Gbk(const std::string& Utf8) { return platform::ToGbk(Utf8); }
// The count is passed on to the string, so zero bytes inside a field are kept. The range is not
// checked against the record's end.
std::string Bytes(const TSecDlgRecord& r, std::size_t Offset, std::size_t Count) {
  return std::string(reinterpret_cast<const char*>(r.data()) + Offset, Count);
}
// Lowest byte first, whatever the machine's own order. Converting to unsigned before the shift
// spreads negative values correctly: -12 is FFFFFFF4 and gives F4 FF FF FF.
std::string Le(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}
// A text field's bytes: its length, its text, zeros to the field's end.
std::string TextField(const std::string& Gbk, std::size_t Size = 17) {
  // Size counts the length byte too: "2800" in 17 bytes is 04, four digits and twelve zeros. The
  // text must fit Size - 1 bytes, otherwise the unsigned subtraction wraps and the string
  // constructor throws.
  return static_cast<char>(Gbk.size()) + Gbk + std::string(Size - 1 - Gbk.size(), '\0');
}

// Descriptors of this process open on the file.
int OpenDescriptorsOn(const std::string& Path) {
  // Linux lists a process's descriptors as links under /proc/self/fd, and the link's target is
  // compared with Path. Path therefore has to be absolute and spelled as the kernel resolves it.
  int n = 0;
  // With an error code, a descriptor that has gone by the time its link is read gives an empty
  // path instead of an exception. Where /proc cannot be listed, the count is 0.
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
    if (std::filesystem::read_symlink(fd.path(), ec) == std::filesystem::path(Path)) ++n;
  return n;
}

// Folders are included, and so is anything unexpected: comparing this set with the wanted names
// also catches a temporary file left behind.
std::set<std::string> FilesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  return names;
}

class DataExchTest : public SectionTest {
 protected:
  // The work folder has to be set before Start, since the section dialog takes its support models
  // from there. The hook stands before the first capture, which reads the frame fields through it.
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_DATA_DIR);
    gHooks.FrameControl = [this](std::string_view Name) { return frame.FindControl(std::string(Name)); };
    Start();
    exch = platform::CreateForm<TDlgDataExch>();
    gDlgDataExch = exch.get();
  }
  // The global pointers are cleared before the dialogs they point to are destroyed, and the hooks
  // are reset because FrameControl holds this fixture. The file names and the record are emptied
  // so that the next test does not inherit them.
  void TearDown() override {
    gDlgSupport = nullptr;
    gDlgDataExch = nullptr;
    exch.reset();
    dlg.reset();
    ResetHooks();
    gUIIndex = 1;
    gSecFileNames = {};
    gSecDlgRecord = {};
    SectionTest::TearDown();
  }
  // The section dialog as at a fresh start of the program.
  void Start() {
    // The old dialog goes before the section records are reset, and the new one is built on the
    // reset records. The frame form and the exchange dialog are not rebuilt, so the frame's texts
    // outlive a Start.
    gDlgSupport = nullptr;
    dlg.reset();
    ResetSection();
    gUIIndex = 1;
    dlg = platform::CreateForm<TDlgSupport>();
    gDlgSupport = dlg.get();
  }

  void Save(const std::string& Path) {
    dialogs.expectFile(Path);
    exch->spdSaveSec.Click();
    dialogs.verifyDone();
  }
  // Loads through filter 1, the kind's box answered.
  void Load(const std::string& Path, const std::string& KindBox) {
    dialogs.expectFile(Path, 1).expect(KindBox);
    exch->spdGetSec.Click();
    dialogs.verifyDone();
  }
  // Loads through filter 1 a file that is refused with one box; its text.
  void LoadRefused(const std::string& Path, std::string& Box) {
    const std::size_t shown = dialogs.shown().size();
    dialogs.expectFile(Path, 1).expectAny();
    exch->spdGetSec.Click();
    dialogs.verifyDone();
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    Box = dialogs.shown().back().text;
  }
  TSecDlgRecord Captured() { return EncodeDlgRecord(CaptureDialogs(*dlg), "x.dlg"); }
  TSecDlgRecord RecordOf(const std::string& Path) {
    const std::string bytes = dir.read(std::filesystem::path(Path).filename().string());
    TSecDlgRecord r{};
    EXPECT_GE(bytes.size(), r.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), r.size()), r.begin());
    return r;
  }
  std::string KindBox() { return dlg->cboSupport.Text() + "----" + IntToText(dlg->cboSupport.ItemIndex()); }

 public:
  // Public because the lambdas in the case tables reach these members through a DataExchTest
  // reference. A test body belongs to a derived class, and C++ refuses it protected members
  // through a reference to the base.
  tFrameFields frame;
  std::unique_ptr<TDlgSupport> dlg;
  std::unique_ptr<TDlgDataExch> exch;
  TempDir dir;
};

// ------------------------------------------------------------ the record

// Every byte belongs to one field or to the gaps of the layout, and every
// field names a control of its kind.
TEST_F(DataExchTest, TheFieldsCoverTheRecordOnceAndNameControlsOfTheirKind) {
  // Each run of gap bytes ends just before a multiple of four: 331 is followed by the steel number
  // at 332, and 1421 to 1423 by 1424. Moving a field shifts these offsets, and files already saved
  // would then be read wrongly.
  const std::set<std::size_t> gaps = {331,  511,  550,  551,  641,  642,  643,  994,  995,  1067, 1123,
                                      1179, 1235, 1421, 1422, 1423, 1568, 1569, 1570, 1571, 1575, 1721,
                                      1722, 1723, 1865, 1866, 1867, 1982, 1983, 2039, 2299, 2859};
  // Counts how many fields claim each byte. The at() below throws for a field that reaches past
  // the record's end.
  std::vector<int> owners(kSecDlgRecordSize, 0);
  std::size_t last = 0;
  for (const TDlgField& f : SecDlgFields()) {
    SCOPED_TRACE(f.Control);
    // Two fields at the same offset pass this check, but their bytes then have two owners and fail
    // the last loop.
    EXPECT_GE(f.Offset, last) << "ascending";
    last = f.Offset;
    for (std::size_t b = f.Offset; b < f.Offset + FieldSize(f.Kind); ++b) ++owners.at(b);
    platform::TControl* c = f.Frame ? gHooks.FrameControl(f.Control) : dlg->FindControl(f.Control);
    ASSERT_NE(c, nullptr);
    switch (f.Kind) {
      case TDlgFieldKind::Text:
      case TDlgFieldKind::Text40:
        // A spin edit is an edit too, so it has to be ruled out here: its number is stored as a
        // Value of four bytes, not as text.
        EXPECT_TRUE(dynamic_cast<platform::TEdit*>(c) && !dynamic_cast<platform::TSpinEdit*>(c));
        break;
      case TDlgFieldKind::Index:
        EXPECT_TRUE(dynamic_cast<platform::TComboBox*>(c) || dynamic_cast<platform::TRadioGroup*>(c));
        break;
      case TDlgFieldKind::Value: EXPECT_NE(dynamic_cast<platform::TSpinEdit*>(c), nullptr); break;
      case TDlgFieldKind::Flag:
        EXPECT_TRUE(dynamic_cast<platform::TCheckBox*>(c) || dynamic_cast<platform::TSpeedButton*>(c));
        break;
    }
  }
  // A gap byte must have no owner and any other byte exactly one, which finds overlaps as well as
  // forgotten bytes.
  for (std::size_t b = 0; b < kSecDlgRecordSize; ++b) EXPECT_EQ(owners[b], gaps.count(b) ? 0 : 1) << "byte " << b;
}

// Each control at its offset, as other copies of the program read the file.
TEST_F(DataExchTest, EachControlIsStoredAtItsOffset) {
  struct Case {
    const char* name;
    std::function<void(DataExchTest&)> set;
    std::size_t offset;
    std::string bytes;
  };
  // A text field is cut at 16 bytes, but not inside a character: nine Chinese characters are 18
  // bytes and keep eight, while "a" with eight is 17 bytes and keeps seven, 15 bytes in all. The
  // flags from 1342 on hold the cut buttons, where spdCut7 is the fifth. That string needs its
  // explicit length of 11 because it starts with a zero.
  const Case cases[] = {
      {"model index", [](DataExchTest& t) { t.dlg->cboMdl.setItemIndex(3); }, 0, Le(3)},
      {"floor width", [](DataExchTest& t) { t.dlg->edtB1.setText("2800"); }, 4, TextField("2800")},
      {"only spdCut7 down", [](DataExchTest& t) { t.dlg->spdCut7.setDown(true); }, 1342,
       std::string("\0\0\0\0\1\0\0\0\0\0\0", 11)},
      {"look-over spin -12", [](DataExchTest& t) { t.dlg->spnOverLook.setValue(-12); }, 1580, "\xF4\xFF\xFF\xFF"},
      {"support name, 40 bytes", [](DataExchTest& t) { t.dlg->edtsupport.setText("半圆拱锚喷支护"); }, 766,
       TextField(Gbk("半圆拱锚喷支护"), 41)},
      {"20 ASCII cut to 16", [](DataExchTest& t) { t.dlg->edtPipeLName.setText("abcdefghijklmnopqrst"); }, 1988,
       TextField("abcdefghijklmnop")},
      {"9 Chinese cut to 8", [](DataExchTest& t) { t.dlg->edtPipeUName.setText("一二三四五六七八九"); }, 2022,
       TextField(Gbk("一二三四五六七八"))},
      {"a and 8 Chinese cut to a and 7", [](DataExchTest& t) { t.dlg->edtPipeLName.setText("a一二三四五六七八"); },
       1988, TextField(Gbk("a一二三四五六七"))},
      {"frame row captions", [](DataExchTest& t) {
         t.frame["edtF02"].setText("甲");
         t.frame["edtF03"].setText("乙");
         t.frame["edtF04"].setText("丙");
       },
       2621, TextField(Gbk("甲")) + TextField(Gbk("乙")) + TextField(Gbk("丙"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The changes add up on one dialog, with no restart between the cases. That is harmless
    // because a case compares only its own bytes, and the second text for edtPipeLName replaces
    // the first.
    c.set(*this);
    EXPECT_EQ(Bytes(Captured(), c.offset, c.bytes.size()), c.bytes);
  }
}

// A design saved, the program started afresh, the design loaded: every
// control of the record shows what it showed when it was saved.
TEST_F(DataExchTest, ADesignComesBackAsItWasSaved) {
  // Kept to count at the end how many fields really differ from a fresh start; without that count,
  // a load that restored nothing could pass on unchanged fields.
  const TDlgValues fresh = CaptureDialogs(*dlg);
  // A kind, a model and a cut pattern of the user's, then every field
  // changed from its value the way the user changes it.
  dlg->cboSupport.UserSelect(skSMC_U - 1);
  dlg->cboMdl.UserSelect(1);
  dlg->spdCut3.UserClick();
  const auto fields = SecDlgFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TDlgField& f = fields[i];
    const std::string name = f.Control;
    // These were chosen above and stay put. Another kind or model would bring in its own values,
    // and of the cut patterns just one may be down. spdCut00, the centre hole, is a switch of its
    // own and is clicked like the other flags.
    if (name == "cboSupport" || name == "cboMdl" || (name.rfind("spdCut", 0) == 0 && name != "spdCut00")) continue;
    platform::TControl* c = f.Frame ? gHooks.FrameControl(f.Control) : dlg->FindControl(f.Control);
    // Asked before TEdit, because a spin edit would match that cast as well. A spin already at its
    // maximum steps down, so its value changes in either case.
    if (auto* spn = dynamic_cast<platform::TSpinEdit*>(c)) {
      spn->setValue(spn->Value() < spn->MaxValue() ? spn->Value() + 1 : spn->Value() - 1);
    } else if (auto* e = dynamic_cast<platform::TEdit*>(c)) {
      if (e->ReadOnly()) continue;  // shows a result
      const std::string t = e->Text();
      // The new text stays of the old one's sort, so the handlers accept it: "1200" becomes
      // "1207", a decimal number grows by 1, and other text gets a Chinese character, which also
      // takes it through GBK.
      e->UserSetText(IsIntegerText(t) ? IntToText(IntOrZero(t) + 7) : IsFloatText(t) ? FixText(FloatOrZero(t) + 1) : t + "乙");
    } else if (auto* cbo = dynamic_cast<platform::TComboBox*>(c)) {
      // A list with one entry has nothing else to choose, and an empty one would make the
      // remainder divide by zero. Past the last entry the choice wraps to the first.
      if (cbo->Items().Count() > 1) cbo->UserSelect((cbo->ItemIndex() + 1) % cbo->Items().Count());
    } else if (auto* rdo = dynamic_cast<platform::TRadioGroup*>(c)) {
      rdo->UserSelect((rdo->ItemIndex() + 1) % rdo->Items().Count());
    } else {
      c->UserClick();
    }
  }
  // Taken after the whole loop, since a handler may change other fields than its own; the values
  // noted field by field on the way would not be the final ones.
  const TDlgValues saved = CaptureDialogs(*dlg);
  const std::string path = dir.file("design.dlg");
  Save(path);
  EXPECT_EQ(RecordOf(path), EncodeDlgRecord(saved, path));

  Start();
  // Start leaves the frame's texts alone, so some are blanked here. Otherwise they would match
  // without the load having restored them.
  for (const char* n : {"edtF1", "edtF02", "edtFR3", "edtR05"}) frame[n].setText("");
  Load(path, "半圆拱U型钢可缩性支架----2");
  const TDlgValues loaded = CaptureDialogs(*dlg);
  int changed = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(loaded[i], saved[i]) << fields[i].Control << ": \"" << loaded[i].Text << "\" " << loaded[i].Number
                                   << ", saved \"" << saved[i].Text << "\" " << saved[i].Number;
    // Read-only edits and lists of one entry cannot change, so the check below asks for nine
    // tenths of the fields, not for all.
    changed += !(saved[i] == fresh[i]);
  }
  // The design differs from the start in nearly every field, so the load
  // restored them.
  EXPECT_GE(changed, static_cast<int>(fields.size()) * 9 / 10);
}

// A text cut inside a character by an older program: the half character
// at its end is dropped.
TEST_F(DataExchTest, AHalfCharacterAtATextsEndIsDropped) {
  const std::string path = dir.file("old.dlg");
  Save(path);
  TSecDlgRecord r = RecordOf(path);
  // The whole text is 1 + 8 * 2 = 17 bytes. Sixteen of them end after the first byte of the eighth
  // Chinese character.
  const std::string text = Gbk("a一二三四五六七八").substr(0, 16);  // "a", 7 characters and a lead byte
  // The length byte counts the half character as text, so the loader has to find it by decoding
  // and not by the length. The text itself starts one byte later, at 1989.
  r[1988] = 16;
  std::copy(text.begin(), text.end(), r.begin() + 1989);
  dir.write("old.dlg", Bytes(r, 0, r.size()) + "bytes after the record are not read");
  Load(path, KindBox());
  EXPECT_EQ(dlg->edtPipeLName.Text(), "a一二三四五六七");
}

// A file that does not hold a record of the dialogs is refused whole: one
// message naming it, no control and no record changed, the file closed.
TEST_F(DataExchTest, ALoadRefusesARecordThatDoesNotFitWithOneMessage) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
    const char* says;
  };
  const int models = static_cast<int>(ReadModelNames(skC3_A)->size());
  const auto put = [](std::string& r, std::size_t Offset, int32_t v) { r.replace(Offset, 4, Le(v)); };
  const Case cases[] = {
      {"one byte short", [](std::string& r) { r.pop_back(); }, "2859"},
      {"kind 13", [&](std::string& r) { put(r, 276, 13); }, "cboSupport"},
      {"length byte 17", [](std::string& r) { r[4] = 17; }, "edtB1"},
      {"text not GBK", [](std::string& r) { r.replace(4, 3, "\x02\xFF\xFF"); }, "edtB1"},
      {"model beyond the kind's list", [&](std::string& r) { put(r, 0, models); }, "cboMdl"},
      {"steel number beyond the kind's list", [&](std::string& r) { put(r, 332, 0); }, "cboUI"},
      {"flag 2", [](std::string& r) { r[510] = 2; }, "chkConc"},
      {"two cut patterns down", [](std::string& r) { r[1342] = r[1343] = 1; }, "掏槽方式"},
      {"spin beyond its range", [&](std::string& r) { put(r, 1580, 51); }, "spnOverLook"},
  };
  const std::string good = dir.file("good.dlg");
  Save(good);
  gSecFileNames = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = dir.read("good.dlg");
    c.spoil(bytes);
    const std::string path = dir.write("bad.dlg", bytes);
    const TDlgValues before = CaptureDialogs(*dlg);
    const TSecParaImage sec = SecParaImage(gSecPara);
    const THoleParaImage holes = HoleParaImage(gHolePara);
    const std::vector<std::string> memo = exch->Memo1.Lines().list();
    std::string box;
    ASSERT_NO_FATAL_FAILURE(LoadRefused(path, box));
    EXPECT_NE(box.find(path), std::string::npos) << box;
    EXPECT_NE(box.find(c.says), std::string::npos) << box;
    EXPECT_EQ(CaptureDialogs(*dlg), before);
    EXPECT_EQ(SecParaImage(gSecPara), sec);
    EXPECT_EQ(HoleParaImage(gHolePara), holes);
    EXPECT_EQ(exch->Memo1.Lines().list(), memo);
    EXPECT_EQ(gSecFileNames.File[sfDlg], "");
    EXPECT_EQ(OpenDescriptorsOn(path), 0);
  }
}

// The bolt spacing goes into the .txs as typed, unquoted, as its last field:
// a comma would split the record, so the save refuses it before anything is
// asked or written; so does an edit holding a value it refused.
TEST_F(DataExchTest, ACommaInTheUnquotedBoltSpacingOrAValueHeldBackRefusesTheSave) {
  const std::string path = dir.file("first.dlg");
  Save(path);
  const std::set<std::string> files = FilesIn(dir);
  const std::string txs = dir.read("first.txs");
  for (const char* typed : {"1,000", "800,"}) {
    SCOPED_TRACE(typed);
    frame["edtF1"].setText(typed);
    dialogs.expect(std::string("锚杆间距(edtF1)中不能有英文逗号或换行，否则断面交换文本(.txs)的记录会被分开，未存盘：") + typed);
    exch->spdSaveSec.Click();  // no file dialog
    dialogs.verifyDone();
    EXPECT_EQ(FilesIn(dir), files);
    EXPECT_EQ(dir.read("first.txs"), txs);
    EXPECT_EQ(gSecFileNames.File[sfDlg], path);
  }
  // A value an edit holds back is not the design: not stored either.
  dlg->edtB1.UserSetText("abc");
  dialogs.expect("底部净宽B1(mm)不是有效的数：abc");
  exch->spdSaveSec.Click();
  dialogs.verifyDone();
  EXPECT_EQ(FilesIn(dir), files);
  dlg->edtB1.UserSetText("3600");
  frame["edtF1"].setText("1000，800");  // a full-width comma is text like any other
  Save(path);
  EXPECT_NE(dir.read("first.txs"), txs);
}

// A record whose values the dialog's own handlers refuse is refused whole,
// as if the user had typed them: one warning naming the file and the field,
// the dialogs, the records and the record of the last load as they were.
struct RefusedValue {
  const char* name;
  int kind;
  const char* control;
  const char* text;
  const char* says;  // a part of the warning besides the file and the control
  friend void PrintTo(const RefusedValue& c, std::ostream* os) { *os << c.name; }
};

class DlgValueRefused : public DataExchTest, public ::testing::WithParamInterface<RefusedValue> {};

TEST_P(DlgValueRefused, TheRecordIsRefusedWholeWithOneWarning) {
  const RefusedValue& c = GetParam();
  dlg->cboSupport.UserSelect(c.kind - 1);
  const std::string good = dir.file("good.dlg");
  Save(good);
  std::string bytes = dir.read("good.dlg");
  const auto fields = SecDlgFields();
  const auto f = std::find_if(fields.begin(), fields.end(), [&](const TDlgField& x) { return x.Control == std::string(c.control); });
  ASSERT_NE(f, fields.end());
  bytes.replace(f->Offset, 17, TextField(Gbk(c.text)));
  const std::string path = dir.write("bad.dlg", bytes);
  gSecDlgRecord = {};
  gSecFileNames = {};

  const TDlgValues before = CaptureDialogs(*dlg);
  const TSecParaImage sec = SecParaImage(gSecPara);
  const THoleParaImage holes = HoleParaImage(gHolePara);
  std::string box;
  ASSERT_NO_FATAL_FAILURE(LoadRefused(path, box));
  EXPECT_NE(box.find(path), std::string::npos) << box;
  EXPECT_NE(box.find(std::string(c.control) + " 的值"), std::string::npos) << box;
  EXPECT_NE(box.find(c.says), std::string::npos) << box;
  EXPECT_EQ(CaptureDialogs(*dlg), before);
  EXPECT_EQ(SecParaImage(gSecPara), sec);
  EXPECT_EQ(HoleParaImage(gHolePara), holes);
  EXPECT_EQ(gSecDlgRecord, TSecDlgRecord{}) << "the record of the last load changes only with a restore";
  EXPECT_EQ(gSecFileNames.File[sfDlg], "");
  EXPECT_EQ(dlg->RefusedEdit(), nullptr) << "nothing of the refused record stays in the dialog";
}

INSTANTIATE_TEST_SUITE_P(
    DataExch, DlgValueRefused,
    ::testing::Values(RefusedValue{"floorWidthOf1e14", skSMC_U, "edtB1", "99999999999999", "底部净宽B1超出范围"},
                      RefusedValue{"emptyFloorWidth", skSMC_U, "edtB1", "", "底部净宽B1(mm)不是有效的数"},
                      RefusedValue{"negativeFloorWidth", skC3_A, "edtB1", "-3600", "底部净宽B1(mm)应为正数：-3600"},
                      RefusedValue{"zeroBottomVerticalAngle", skC3_A, "edtBtmVerAng", "0", "槽底垂直角(度)不能为0：0"},
                      RefusedValue{"heightThatFoldsTheTrapezoid", skTS_I, "edtH1", "-10", "中线净高H1(mm)应为正数"},
                      RefusedValue{"archBelowItsWalls", skC3_B, "edtH1", "1000", "拱放不下"}),
    testing_support::CaseName());

// What the program saves it takes back: every shipped model of every kind,
// saved at its defaults, restores without a refusal.
TEST_F(DataExchTest, EveryShippedModelSavedAtItsDefaultsComesBack) {
  const std::string path = dir.file("model.dlg");
  // Kind 13 has no values of its own: it computes on the section of the kind
  // before it, so a fresh start never restores it.
  for (int kind = skSMC_B; kind <= skTV_A; ++kind) {
    const int models = static_cast<int>(ReadModelNames(kind)->size());
    for (int model = 0; model < models; ++model) {
      SCOPED_TRACE(std::string(gSupKindCode[static_cast<std::size_t>(kind)]) + " model " + IntToText(model));
      Start();
      dlg->cboSupport.UserSelect(kind - 1);
      dlg->cboMdl.UserSelect(model);
      dialogs.verifyDone();
      const TDlgValues saved = CaptureDialogs(*dlg);
      const TSecParaImage sec = SecParaImage(gSecPara);
      Save(path);
      Start();
      Load(path, std::string(gSupKindName[static_cast<std::size_t>(kind)]) + "----" + IntToText(kind - 1));
      EXPECT_EQ(CaptureDialogs(*dlg), saved);
      EXPECT_EQ(gSecDlgRecord, RecordOf(path));
      EXPECT_EQ(SecParaImage(gSecPara), sec);
    }
  }
}

// Records with random plausible and absurd texts in their edits' fields:
// each is restored into a design that computes, with no edit refusing its
// value, or refused whole with one warning and nothing changed.
TEST_F(DataExchTest, RandomRecordsAreRestoredWholeOrRefusedWhole) {
  static const char* const kOdd[] = {"", "abc", "-3000", "0", "-1", "1e3", "99999999999999", "0.5", "+", "2'000"};
  std::mt19937 gen(3140);
  const auto fields = SecDlgFields();
  std::vector<std::size_t> texts;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].Kind == TDlgFieldKind::Text && !fields[i].Frame) texts.push_back(i);
  const std::string path = dir.file("random.dlg");
  int restored = 0, refused = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Start();
    dlg->cboSupport.UserSelect(std::uniform_int_distribution<int>(skSMC_B, skTV_A)(gen) - 1);
    Save(path);
    TDlgValues values = DecodeDlgRecord(RecordOf(path)).Values;
    for (int n = std::uniform_int_distribution<int>(1, 4)(gen); n > 0; --n) {
      const std::size_t i = texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(gen)];
      const std::string& t = values[i].Text;
      values[i].Text = gen() % 2 && IsFloatText(t)
                           ? RoundText(FloatOrZero(t) * std::uniform_real_distribution<double>(0.2, 1.8)(gen))
                           : kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(gen)];
    }
    const TSecDlgRecord record = EncodeDlgRecord(values, path);
    dir.write("random.dlg", std::string(record.begin(), record.end()));

    Start();
    const TDlgValues before = CaptureDialogs(*dlg);
    const TSecParaImage sec = SecParaImage(gSecPara);
    gSecDlgRecord = {};
    dialogs.expectFile(path, 1);
    platform::MessageCapture boxes;  // the file dialog still goes to the script
    exch->spdGetSec.Click();
    std::vector<std::string> said;
    for (const std::string& t : boxes.Texts())
      if (t.rfind("Af1_2=", 0) != 0) said.push_back(t);
    if (gSecDlgRecord == record) {
      ++restored;
      ASSERT_FALSE(said.empty());
      EXPECT_EQ(said.size(), 1u) << said.back();  // the kind's announcement
      EXPECT_EQ(dlg->RefusedEdit(), nullptr);
      EXPECT_EQ(SectionRefusal(gSecPara, gSecPerim), std::nullopt);
    } else {
      ++refused;
      ASSERT_EQ(said.size(), 1u);
      EXPECT_NE(said[0].find(path), std::string::npos) << said[0];
      EXPECT_EQ(CaptureDialogs(*dlg), before);
      EXPECT_EQ(SecParaImage(gSecPara), sec);
      EXPECT_EQ(gSecDlgRecord, TSecDlgRecord{});
    }
  }
  EXPECT_GT(restored, 30);
  EXPECT_GT(refused, 30);
}

// The steel number chosen and the cut pattern down take effect in the
// records, as when the user chose them.
TEST_F(DataExchTest, ALoadRebuildsTheRecordsFromTheRestoredChoices) {
  const std::string path = dir.file("steel.dlg");
  dlg->cboSupport.UserSelect(skSMC_U - 1);
  dlg->cboUI.UserSelect(3);
  dlg->cboBk.UserSelect(2);
  dlg->spdCut4.UserClick();
  Save(path);
  Start();
  Load(path, "半圆拱U型钢可缩性支架----2");
  // These look at the records instead of the controls: showing the right entry is not enough, its
  // handler must have run. The steel values 36 and 138 follow from the entry at index 3 and are
  // not in the index itself.
  EXPECT_EQ(gSecPara.Bk, 2);
  EXPECT_EQ(gSecPara.UIInt(), 36);
  EXPECT_EQ(gSecPara.Az, 138);
  // Buttons and patterns are numbered differently, so the expected pattern comes from the
  // conversion and not from the button's number 4.
  EXPECT_EQ(gHolePara.CutKind, CutPatternOfButton(4));
}

// A load that stops halfway, because the model file changed since the
// design was saved, puts both dialogs and the records back as they were.
TEST_F(DataExchTest, ALoadThatStopsHalfwayPutsEverythingBack) {
  struct Case {
    const char* name;
    const char* model;  // the saved model's line as the file now has it
  };
  const Case cases[] = {
      {"a value that is no number", "SU32-3 29 3200 x 120 400 200 200 1 50 200 300"},
      {"a model that makes no section", "SU32-3 29 3200 3200 999 400 200 200 1 50 200 300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir data;
    for (const auto& e : std::filesystem::directory_iterator(QUVANE_DATA_DIR))
      std::filesystem::copy_file(e.path(), data.file(e.path().filename().string()));
    platform::SetWorkDir(data.path());
    Start();
    dlg->cboSupport.UserSelect(skSMC_U - 1);
    dlg->cboMdl.UserSelect(1);
    ASSERT_EQ(dlg->cboMdl.Text(), "SU32-3");
    const std::string path = dir.file("design.dlg");
    Save(path);
    std::string models = data.read("SMC_U.mdl");
    models.replace(models.find("SU32-3"), models.find('\n', models.find("SU32-3")) - models.find("SU32-3"), c.model);
    data.write("SMC_U.mdl", models);

    Start();
    dlg->cboMdl.UserSelect(0);
    dlg->Ring1[sdTop].Holes.UserSetText("10");
    const TDlgValues before = CaptureDialogs(*dlg);
    const TSecParaImage sec = SecParaImage(gSecPara);
    const THoleParaImage holes = HoleParaImage(gHolePara);
    // Tried before anything changes: one warning naming the design file,
    // the field and the model file, and no announcement of the kind.
    std::string box;
    EXPECT_NO_FATAL_FAILURE(LoadRefused(path, box));
    EXPECT_NE(box.find(path), std::string::npos) << box;
    EXPECT_NE(box.find("cboMdl"), std::string::npos) << box;
    EXPECT_NE(box.find("SMC_U.mdl"), std::string::npos) << box;
    const TDlgValues after = CaptureDialogs(*dlg);
    for (std::size_t i = 0; i < after.size(); ++i)
      EXPECT_EQ(after[i], before[i]) << SecDlgFields()[i].Control << ": \"" << after[i].Text << "\" " << after[i].Number
                                     << ", before \"" << before[i].Text << "\" " << before[i].Number;
    EXPECT_EQ(SecParaImage(gSecPara), sec);
    EXPECT_EQ(HoleParaImage(gHolePara), holes);
    EXPECT_EQ(gSecFileNames.File[sfDlg], path) << "the name of the last save";
  }
}

// Every kind comes back from its file, announced by its name and index
// before anything else is restored.  (Kind 13 computes no section from the
// values the dialog starts with, so it is never saved from there.)
TEST_F(DataExchTest, EveryKindComesBackAnnouncedByItsNameAndIndex) {
  for (int kind = skSMC_B; kind <= skTV_C; ++kind) {
    SCOPED_TRACE(kind);
    Start();
    dlg->cboSupport.UserSelect(kind - 1);
    dialogs.verifyDone();
    const TDlgValues saved = CaptureDialogs(*dlg);
    const std::string path = dir.file("kind.dlg");
    Save(path);
    Start();
    Load(path, std::string(gSupKindName[static_cast<std::size_t>(kind)]) + "----" + IntToText(kind - 1));
    EXPECT_EQ(dialogs.shown().back().text.find(gSupKindName[static_cast<std::size_t>(kind)]), 0u);
    EXPECT_EQ(CaptureDialogs(*dlg), saved);
  }
}

// The trapezoid set's beam inclined by a restored design shows a right top
// inner angle, also over the right trapezoid's roof bolt spacing.
TEST_F(DataExchTest, ARestoredInclinedBeamShowsARightTopInnerAngle) {
  dlg->cboSupport.UserSelect(skTS_I - 1);
  dlg->cboMdl.UserSelect(dlg->cboMdl.Items().IndexOf("TS40-5"));
  const std::string path = dir.file("beam.dlg");
  Save(path);
  Start();
  dlg->cboSupport.UserSelect(skTV_A - 1);
  dlg->cboMdl.UserSelect(dlg->cboMdl.Items().IndexOf("VA5032"));
  ASSERT_EQ(gSecPara.TopBolt, 1000);
  Load(path, std::string(gSupKindName[skTS_I]) + "----8");
  EXPECT_NEAR(RadToDeg(gSecPara.Af1), 5, 1e-9);
  EXPECT_EQ(gSecPara.TopBolt, section_test::kPi / 2);
  EXPECT_EQ(dlg->edtH30.Text(), "90.000");
}

// ------------------------------------------------------------ exchange texts

TEST(ExchangeFormats, NumbersRoundHalvesAwayFromZeroOnTheirEighteenDigits) {
  // The number, the least width of its field, the decimals after the point, and the text wanted.
  struct Case {
    double x;
    int w, d;
    const char* text;
  };
  // Rounding works on the decimal digits of the value as it is held, so 2.675, held just below the
  // half, goes down while the exact half 0.125 goes up. 99.96 with one decimal carries through
  // both nines to 100.0, one character more than 99.9 would take.
  const Case cases[] = {
      {0.125, 5, 2, " 0.13"},        // a true half goes up (printf takes it to the even 0.12)
      {2.675, 5, 2, " 2.67"},        // held as 2.67499999999999982
      {0.625, 7, 2, "   0.63"},      //
      {2.5, 1, 0, "3"},              // (printf: 2)
      {-0.5, 1, 0, "-1"},            //
      {-0.4, 1, 0, "-0"},            // a negative value keeps its sign
      {-1e-9, 1, 2, "-0.00"},        //
      {0, 1, 3, "0.000"},            //
      {99.96, 1, 1, "100.0"},        // the carry runs into a new digit
      {8.765432, 10, 3, "     8.765"},
      {1234567.5, 3, 0, "1234568"},  // longer than its width: whole
      {1e20, 1, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldN(c.x, c.w, c.d), c.text) << c.x << " N(" << c.w << "," << c.d << ")";
  // Numbers stand at the right of their field: 90 in a width of 7 gets five blanks in front. A
  // width too small adds none and cuts nothing.
  EXPECT_EQ(FieldI(90, 7), "     90");
  EXPECT_EQ(FieldI(-5, 2), "-5");
  EXPECT_EQ(FieldS("", 1), " ");
  EXPECT_EQ(FieldS("45", 1), "45");
  // Four characters are eight bytes, so two blanks fill up ten. The six characters of the next
  // line are twelve bytes and stay whole.
  EXPECT_EQ(FieldS(Gbk("运输大巷"), 10), "  " + Gbk("运输大巷"));  // widths count bytes
  EXPECT_EQ(FieldS(Gbk("运输大巷东段"), 10), Gbk("运输大巷东段"));  // never cut
}

namespace {

// The lines of a GBK text ended by CR LF, as UTF-8.
std::vector<std::string> Lines(const std::string& Text) {
  // The text is split as bytes before it is decoded. This works because the second byte of a GBK
  // character is 40 hex or more and cannot be taken for CR or LF. A last line without its ending
  // is left out of the result and reported by the check on start.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = Text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(platform::FromGbk(Text.substr(start, end - start)));
  EXPECT_EQ(start, Text.size()) << "every line ends with CR LF";
  return lines;
}

// A segmental arch as the save's changes leave it, and the values of the
// dialogs its text takes.
struct tTxsDesign {
  // Lengths are in millimetres and areas in square millimetres, so GroS 8765432 is written as
  // 8.765 square metres. The net points are half the width of 3600 either side of the middle, with
  // the walls 1800 high.
  tTxsDesign() {
    sec.SupKind = skARC_B;
    sec.GroS = 8765432;
    sec.NetS = 8000000;
    sec.H0 = 1000;
    sec.H1 = 2800;
    sec.B1 = 3600;
    sec.AngL = sec.AngR = section_test::kPi / 2;
    sec.NetPt[4] = {-1800, 0};
    sec.NetPt[3] = {-1800, 1800};
    sec.NetPt[2] = {1800, 1800};
    in.RoadwayName = "运输大巷";
    in.DitchX = 100;
    in.DitchW = 300;
    in.DitchH = 400;
    in.DitchShape = 1;
    in.Perimeter = FloatOrZero("10.236");
    in.Azimuth = "45";
    in.Hardness = "f=6";
    in.BoltSpacing = "1000";
    in.CenterX = 150;
    in.HaunchY = 1800;
  }
  TSecPara sec;
  TSectionTextInputs in;
};

}  // namespace

TEST(SectionText, TheDataLineHoldsTheTwentyEightFields) {
  const tTxsDesign d;
  EXPECT_EQ(Lines(SectionExchangeText(d.sec, d.in, false)),
            std::vector<std::string>{"\"运输大巷\",\"圆弧拱\",\" 裸巷 \",8.765,8.000,1000,2800,3600,90.000,90.000,1450,"
                                     "400,300,10.24,0,\"45\",\" \",\"f=6\",1950,1800,1800,1800,0,0,0,0,0,1000"});
}

// With the descriptions asked for, the same text starts with the block, and the data line comes
// last.
TEST(SectionText, TheFieldBlockLabelsEachFieldInItsWidth) {
  struct Case {
    const char* name;
    int kind;
    std::size_t blockLines;
    std::vector<const char*> lines;  // lines of the block
    const char* fields5to7;          // of the data line
  };
  // A kind may drop lines from the block, one for the trapezoid and two for the cable bolts, but
  // its data line keeps the places: the rise is then written as 0, as in "8.000,0,2800".
  const Case cases[] = {
      {"arch", skARC_B, 28,
       {" 4 Sm   N      8.765 毛断面面积", " 6 GDG  N       1000 拱顶高", "15 Groz N          0 喷层厚度",
        "16 HDFWJ C 45  巷道方位角", "17 HDPD  C    巷道坡度", "19 ZXWZ N 1950  中线距左底角mm"},
       "8.000,1000,2800"},
      {"trapezoid: no arch rise", skTS_I, 27, {" 3 ZHFS C      型钢  支护方式", "15 Groz N          0 型钢+垫板厚"}, "8.000,0,2800"},
      {"cable bolts: no shape, support or thickness", skTV_C, 26,
       {" 2 HDXZ C            巷道形状", " 3 ZHFS C            支护方式"}, "8.000,0,2800"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tTxsDesign d;
    // Just the kind is changed. The record still holds a rise H0 of 1000, so the 0 expected for
    // the kinds without an arch comes from the text's own choice.
    d.sec.SupKind = static_cast<uint8_t>(c.kind);
    const std::vector<std::string> lines = Lines(SectionExchangeText(d.sec, d.in, true));
    ASSERT_EQ(lines.size(), c.blockLines + 1);
    // The search stops before the last line, which is the data line and not part of the block.
    for (const char* l : c.lines) EXPECT_NE(std::find(lines.begin(), lines.end() - 1, l), lines.end() - 1) << l;
    EXPECT_NE(lines.back().find(c.fields5to7), std::string::npos) << lines.back();
  }
}

TEST(SectionText, AQuoteInsideAQuotedFieldIsDoubled) {
  tTxsDesign d;
  d.in.RoadwayName = "运输\"大\"巷";
  d.in.Grade = "3\"";
  const std::string line = Lines(SectionExchangeText(d.sec, d.in, false)).at(0);
  // Cutting at the first comma takes the whole first field, since the name holds no comma itself.
  EXPECT_EQ(line.substr(0, line.find(',')), "\"运输\"\"大\"\"巷\"");
  EXPECT_NE(line.find(",\"3\"\"\","), std::string::npos) << line;
}

namespace {

// Cut pattern 3 (four holes) and ring 1's top: the example of the holes' text,
// with the numbers the drawing gives them.
struct tTxhDesign {
  tTxhDesign() {
    h.CutKind = 3;
    h.CutDeep = 2200;
    h.CutW = 600;
    h.Holes[sdTop] = 9;
    h.Dist[sdTop] = 560;
    h.Deep = {1800, 1800, 1800, 1800};
    in.CutDelay = 1;
    in.HorAng = "90.000";
    in.BtmVerAng = "90";
    in.TopVerAng = "90.000";
    in.Delay[0][sdTop] = 4;
    in.Out[sdTop] = 150;
    in.ToB[sdTop] = 200;
    in.Numbers.Cut = {1, 4};
    Ring1(sdTop) = {5, 9};
  }
  THoleNumbers& Ring1(THoleSide Side) { return in.Numbers.Ring[0][Side]; }
  THolePara h;
  THoleTextInputs in;
};

const char* const kCutLine = "\" 掏槽眼 \",\"  1--  4\", 2.20,   0.60,      4,    1, 90.000, 90.000,     90,  90.000";
// Nine holes follow the cut's four, hence 5 to 13. The upward angle comes from the depth over the
// offsets at the hole's two ends: atan(1800 / (150 + 200)) is 79.00 degrees.
const char* const kTopLine = "\"顶周边眼\",\"  5-- 13\", 1.80,   0.56,      9,    4,     90,     90,  79.00,      90";

}  // namespace

// Each group the drawing draws is one line with the numbers drawn beside its
// holes, in the file's order of groups whatever the order of the numbers.
TEST(HoleText, EachGroupIsOneLineWithTheNumbersDrawn) {
  struct Case {
    const char* name;
    void (*change)(tTxhDesign&);
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"cut and perimeter top", [](tTxhDesign&) {}, {kCutLine, kTopLine}},
      {"two floor holes are the corners only",
       [](tTxhDesign& d) {
         d.Ring1(sdTop) = {};
         d.Ring1(sdBtm) = {5, 2};
         d.h.Dist[sdBtm] = 500;
         d.in.CornerDelay = 5;
         d.in.Out[sdLt] = 100;
         d.in.ToB[sdLt] = 200;  // the right wall's 0 + 0 looks straight ahead
         d.in.Out[sdBtm] = d.in.ToB[sdBtm] = 200;
       },
       {kCutLine, "\" 底角眼 \",\"  5--  6\", 1.80,   0.50,      2,    5,  80.54,  90.00,     90,  77.47"}},
      {"five floor holes: three, then the corners",
       [](tTxhDesign& d) {
         d.Ring1(sdTop) = {};
         d.Ring1(sdBtm) = {5, 5};
         d.h.Dist[sdBtm] = 500;
       },
       {kCutLine, "\"底周边眼\",\"  5--  7\", 1.80,   0.50,      3,    0,     90,     90,     90,   90.00",
        "\" 底角眼 \",\"  8--  9\", 1.80,   0.50,      2,    0,  90.00,  90.00,     90,  90.00"}},
      {"an empty centre hole is number 1",
       [](tTxhDesign& d) {
         d.in.CentreHole = true;
         d.in.Numbers.Centre = {1, 1};
         d.in.Numbers.Cut = {2, 4};
         d.in.Numbers.Ring[1][sdLt] = {6, 2};
         d.h.Ring2.Dist[sdLt] = 700;
         d.in.Delay[1][sdLt] = 3;
         d.Ring1(sdTop) = {8, 9};
       },
       {"\"槽心空眼\",\"  1--  1\", 2.20,   0.60,      1,    0,     90,     90,     90,      90",
        "\" 掏槽眼 \",\"  2--  5\", 2.20,   0.60,      4,    1, 90.000, 90.000,     90,  90.000",
        "\"左二圈眼\",\"  6--  7\", 1.80,   0.70,      2,    3,     90,     90,     90,      90",
        "\"顶周边眼\",\"  8-- 16\", 1.80,   0.56,      9,    4,     90,     90,  79.00,      90"}},
      {"a charged centre hole in the empty one's place",
       [](tTxhDesign& d) {
         d.in.CentreHole = true;
         d.in.CentreDelay = 2;
         d.in.Numbers.Centre = {1, 1};
         d.in.Numbers.Cut = {2, 4};
         d.Ring1(sdTop) = {};
       },
       {"\"槽心炮眼\",\"  1--  1\", 2.20,   0.60,      1,    2,     90,     90,     90,      90",
        "\" 掏槽眼 \",\"  2--  5\", 2.20,   0.60,      4,    1, 90.000, 90.000,     90,  90.000"}},
      {"no centre hole while its button is up",
       [](tTxhDesign& d) {
         d.in.CentreDelay = 2;
         d.in.Numbers.Centre = {1, 1};
       },
       {kCutLine, kTopLine}},
      {"inner rings from the innermost",
       [](tTxhDesign& d) {
         d.Ring1(sdTop) = {};
         d.in.Numbers.Ring[3][sdRt] = {5, 1};
         d.in.Numbers.Ring[1][sdTop] = {6, 1};
       },
       {kCutLine, "\"右四圈眼\",\"  5--  5\", 1.80,   0.00,      1,    0,     90,     90,     90,      90",
        "\"顶二圈眼\",\"  6--  6\", 1.80,   0.00,      1,    0,     90,     90,     90,      90"}},
      {"ring 1 drawn from its right wall, written from its top",
       [](tTxhDesign& d) {
         d.Ring1(sdRt) = {5, 3};
         d.Ring1(sdTop) = {8, 9};
         d.Ring1(sdLt) = {17, 3};
         d.h.Dist[sdLt] = d.h.Dist[sdRt] = 600;
       },
       {kCutLine, "\"顶周边眼\",\"  8-- 16\", 1.80,   0.56,      9,    4,     90,     90,  79.00,      90",
        "\"左周边眼\",\" 17-- 19\", 1.80,   0.60,      3,    0,  90.00,     90,     90,      90",
        "\"右周边眼\",\"  5--  7\", 1.80,   0.60,      3,    0,     90,  90.00,     90,      90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tTxhDesign d;
    c.change(d);
    EXPECT_EQ(Lines(HoleExchangeText(d.h, d.in, false)), std::vector<std::string>(c.lines.begin(), c.lines.end()));
  }
}

TEST(HoleText, TheTitleLineComesFirstWhenAsked) {
  const tTxhDesign d;
  EXPECT_EQ(Lines(HoleExchangeText(d.h, d.in, true)),
            (std::vector<std::string>{"  炮眼名称炮 眼 编 号炮眼深度炮眼间距炮眼数目雷管段号水平角左水平角右竖直角仰竖直角俯",
                                      kCutLine, kTopLine}));
}

// ------------------------------------------------------------ the five files

namespace {

// A folder is noted by a marker, since it cannot be read as a file. Two such maps are equal when
// the same names hold the same bytes, but what lies inside a folder is not compared.
std::map<std::string, std::string> Contents(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    files[name] = e.is_directory() ? "<dir>" : dir.read(name);
  }
  return files;
}

// In the same order as the backup names in the test below, which pairs the two lists by index.
const char* const kFiveFiles[] = {"A.dlg", "A.hls", "A.sec", "A.txh", "A.txs"};

}  // namespace

TEST_F(DataExchTest, ASaveWritesFiveFilesAndKeepsThePreviousOnesAsBackups) {
  // Just one of the five files exists already, together with a backup of it. The save moves "old
  // txs" into the backup, "older txs" is lost, and the other four get no backup because there was
  // nothing to keep.
  dir.write("A.txs", "old txs");
  dir.write("A.~xs", "older txs");
  const TDlgValues before = CaptureDialogs(*dlg);
  Save(dir.file("A.dlg"));
  EXPECT_EQ(CaptureDialogs(*dlg), before) << "saving changes no control";
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"A.dlg", "A.hls", "A.sec", "A.txh", "A.txs", "A.~xs"}));
  EXPECT_EQ(dir.read("A.~xs"), "old txs");
  EXPECT_EQ(dir.read("A.dlg").size(), kSecDlgRecordSize);
  EXPECT_EQ(dir.read("A.sec").size(), kSecParaSize);
  EXPECT_EQ(dir.read("A.hls").size(), kHoleParaSize);
  EXPECT_EQ(gSecFileNames.Base, dir.file("A.dlg"));

  // The next save keeps this one as its backups.
  const auto first = Contents(dir);
  // The design has to differ from the first save. If both saves wrote the same bytes, a backup
  // made from the new file would pass as well.
  dlg->edtB1.UserSetText("3800");
  Save(dir.file("A.dlg"));
  // A backup's name replaces the first letter of the extension with a tilde: dlg becomes ~lg.
  const char* const backups[] = {"A.~lg", "A.~ls", "A.~ec", "A.~xh", "A.~xs"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dir.read(backups[i]), first.at(kFiveFiles[i])) << backups[i];
  EXPECT_EQ(FilesIn(dir).size(), 10u);
}

TEST_F(DataExchTest, TheFiveNamesReplaceTheChosenExtension) {
  // No extension, a foreign one, and the right one in other letter case: the last must still give
  // "B.dlg" and leave no second file beside it.
  for (const char* chosen : {"B", "B.xyz", "B.Dlg"}) {
    SCOPED_TRACE(chosen);
    TempDir folder;
    dialogs.expectFile(folder.file(chosen));
    exch->spdSaveSec.Click();
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"B.dlg", "B.hls", "B.sec", "B.txh", "B.txs"}));
  }
  // The dot in the folder's name is not taken for the start of an extension; one is looked for
  // after the last slash.
  EXPECT_EQ(ChangeFileExt("/d/x.y/B", ".txs"), "/d/x.y/B.txs");
  EXPECT_EQ(SectionBackupName(sfSec, "/d/B.sec"), "/d/B.~ec");
}

// A save that cannot be completed leaves the previous design and its
// backups byte for byte, no temporary behind, and says so once.
TEST_F(DataExchTest, AFailedSaveLeavesThePreviousFilesAsTheyWere) {
  struct Case {
    const char* name;
    void (*prepare)(const TempDir&);
    const char* named;
    bool fullDisk;
  };
  const Case cases[] = {
      {"a folder holds a backup name",
       [](const TempDir& d) {
         // The folder is given a file so that it is not empty. An empty one could be removed to
         // make way for the backup, and the save would then succeed.
         std::filesystem::create_directory(d.file("A.~lg"));
         d.write("A.~lg/x", "x");
       },
       "A.~lg", false},
      {"the disk is full", [](const TempDir&) {}, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    for (const char* f : kFiveFiles) folder.write(f, std::string("previous ") + f);
    folder.write("A.~xs", "older");
    c.prepare(folder);
    const auto before = Contents(folder);
    const std::size_t shown = dialogs.shown().size();
    dialogs.expectFile(folder.file("A.dlg")).expectAny();
    {
      // The limit ends with this block, so that reading the folder back and reporting the result
      // are no longer under it.
      std::optional<testing_support::FileSizeLimit> full;
      if (c.fullDisk) full.emplace();
      exch->spdSaveSec.Click();
    }
    dialogs.verifyDone();
    EXPECT_EQ(Contents(folder), before);
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    // With the full disk no particular file has to be named; it is enough that a single box
    // appears.
    if (c.named) {
      EXPECT_NE(dialogs.shown().back().text.find(folder.file(c.named)), std::string::npos)
          << dialogs.shown().back().text;
    }
  }
}

// The records take the values the texts report before anything is written:
// the five files tell of one state, and a second save gives the same files.
TEST_F(DataExchTest, AllFiveFilesTellOfOneState) {
  dlg->cboSupport.UserSelect(skSMC_B - 1);
  // Zero is a wrong value that the save must replace. The .sec file and the angles in the .txs
  // text are then compared, since they come from the same record but are written separately.
  gSecPara.AngL = gSecPara.AngR = 0;  // as an earlier computation may leave them
  dlg->Ring1[sdTop].Holes.UserSetText("11");
  Save(dir.file("A.dlg"));
  const auto first = Contents(dir);
  // Copies the file's bytes into an image of fixed size and decodes that. The bytes must not be
  // more than the image holds.
  const TSecPara sec = SecParaFromImage([&] {
    TSecParaImage img{};
    const std::string b = first.at("A.sec");
    std::copy(b.begin(), b.end(), img.begin());
    return img;
  }());
  EXPECT_EQ(sec.AngL, section_test::kPi / 2);
  EXPECT_EQ(sec.AngR, section_test::kPi / 2);
  EXPECT_NE(platform::FromGbk(first.at("A.txs")).find(",90.000,90.000,"), std::string::npos);
  EXPECT_EQ(HoleParaFromImage([&] {
              THoleParaImage img{};
              const std::string b = first.at("A.hls");
              std::copy(b.begin(), b.end(), img.begin());
              return img;
            }()).Holes[sdTop],
            11);
  // If the first save had changed the records only after writing some of the files, this one would
  // write different bytes.
  Save(dir.file("A.dlg"));
  for (const char* f : kFiveFiles) EXPECT_EQ(dir.read(f), first.at(f)) << f;
}

// ------------------------------------------------------------ the memo

TEST_F(DataExchTest, TheFilterChosenDecidesHowTheFileIsRead) {
  exch->spdZD.Click();  // the texts with their field descriptions
  Save(dir.file("A.dlg"));
  const std::vector<std::string> txs = Lines(dir.read("A.txs"));
  ASSERT_GT(txs.size(), 1u);

  // A text filter needs no second answer: the file goes into the memo as lines, with no
  // announcement and no restoring.
  dialogs.expectFile(dir.file("A.txs"), 2);
  exch->spdGetSec.Click();
  EXPECT_EQ(exch->Memo1.Lines().list(), txs);

  dialogs.expectFile(dir.file("A.txh"), 3);
  exch->spdGetSec.Click();
  EXPECT_EQ(exch->Memo1.Lines().list(), Lines(dir.read("A.txh")));

  Load(dir.file("A.dlg"), KindBox());
  // Loading a design adds its path and the kind's name below what the memo shows, which here is
  // still the text read just before.
  std::vector<std::string> memo = Lines(dir.read("A.txh"));
  memo.push_back(dir.file("A.dlg"));
  memo.push_back("三心拱锚喷支护");
  EXPECT_EQ(exch->Memo1.Lines().list(), memo);
  EXPECT_EQ(gSecFileNames.File[sfDlg], dir.file("A.dlg"));

  // With the form filter a text file is read as a record, and is too short.
  const std::size_t shown = dialogs.shown().size();
  // The filter decides, not the extension. The refused file leaves the memo as the last load left
  // it.
  dialogs.expectFile(dir.file("A.txs"), 1).expectAny();
  exch->spdGetSec.Click();
  EXPECT_EQ(dialogs.shown().size(), shown + 1);
  EXPECT_EQ(exch->Memo1.Lines().list(), memo);
}

TEST_F(DataExchTest, TheDialogStartsAsTheUserKnowsIt) {
  EXPECT_EQ(exch->Caption(), "DlgDataExch 数据交换");
  EXPECT_EQ(exch->ClientWidth(), 621);
  EXPECT_EQ(exch->ClientHeight(), 423);
  EXPECT_EQ(exch->Memo1.Lines().list(), std::vector<std::string>{"Memo1"});
  EXPECT_FALSE(exch->spdZD.Down());
  EXPECT_EQ(exch->SaveDialog1.Title(), "设定用于存盘的文件名");
  EXPECT_EQ(exch->OpenDialog1.Title(), "选择用于读取的文名件");
  // The name is set before Show, because showing the dialog is what copies it from the frame's
  // edit.
  frame["edtSecName"].setText("XX矿运输大巷掘进施工断面图");
  exch->Show();
  EXPECT_EQ(exch->edtHDMC.Text(), "XX矿运输大巷掘进施工断面图");
  // Cancelling ends the load at once, but the request is still recorded, so the options the box
  // was opened with can be examined.
  dialogs.expectFileCancel();
  exch->spdGetSec.Click();
  const platform::FileDialogRequest& open = dialogs.fileRequests().back();
  EXPECT_EQ(open.kind, platform::FileDialogRequest::Kind::Open);
  // Three filters, matching the numbers 1 to 3 the tests answer with: the design, then the two
  // exchange texts.
  EXPECT_EQ(platform::ParseFilter(open.filter).size(), 3u);
  EXPECT_TRUE(open.overwritePrompt && open.createPrompt);
  exch->ExitBtn.Click();
  EXPECT_FALSE(exch->Visible());
}

}  // namespace
