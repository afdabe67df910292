// The .dlg record: one table of the fields (offset, kind, control) that the
// capture, the encoding, the check and the restore all walk.

#include <algorithm>
#include <cstring>

#include "kernel/VORNComm.h"
#include "kernel/VornHooks.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Gbk.h"
#include "section/DataExch.h"
#include "section/SecModel.h"
#include "section/suprtdlg.h"

// Translates between the controls of the two dialogs and the 2860-byte record. On the way out,
// CaptureDialogs reads one value per table field and EncodeDlgRecord packs them; on the way in,
// DecodeDlgRecord unpacks them, CheckValues tests them against the controls and the kind's lists,
// and Restore writes them back through the handlers. The link between the steps is position: entry
// i of a TDlgValues belongs to entry i of kFields, so both must be walked in the same order.
// ReadSectionDialogFile drives the way in and takes a snapshot before the first control changes,
// so that a restore which stops halfway can be undone.
TSecDlgRecord gSecDlgRecord{};

namespace {

// Short names for the kinds, so that a row of the table below stays on one line.
constexpr TDlgFieldKind T = TDlgFieldKind::Text;
constexpr TDlgFieldKind T40 = TDlgFieldKind::Text40;
constexpr TDlgFieldKind I = TDlgFieldKind::Index;
constexpr TDlgFieldKind V = TDlgFieldKind::Value;
constexpr TDlgFieldKind F = TDlgFieldKind::Flag;

// The layout keeps its odd places: ring 1's top texts split around edtsupport
// and edtDitchY, the cut-pattern flags not in the order of the buttons'
// numbers, the ring spins after their texts, and the spin of ring 4's left
// wall spelt SpnSegLt_4 as on the form.  Bytes 331, 511, 550-551, 641-643,
// 994-995, 1067, 1123, 1179, 1235, 1421-1423, 1568-1571, 1575, 1721-1723,
// 1865-1867, 1982-1983, 2039, 2299 and 2859 belong to no field.
constexpr TDlgField kFields[] = {
    {0, I, "cboMdl"},
    {4, T, "edtB1"},
    {21, T, "edtH1"},
    {38, T, "edtBd"},
    {55, T, "edtDl"},
    {72, T, "edtB2"},
    {89, T, "edtH30"},
    {106, T, "edtR1"},
    {123, T, "edtAf1"},
    {140, T, "edtUISec"},
    {157, T, "edtUC"},
    {174, T, "edtTX"},
    {191, T, "edtTY"},
    {208, T, "edtTwS01"},
    {225, T, "edtTwS02"},
    {242, T, "edtDr"},
    {259, T, "edtH0"},
    {276, I, "cboSupport"},
    {280, T, "edtBz"},
    {297, T, "edtAz", false, TDlgFollowUp::SupportName},
    {314, T, "edtL1"},
    {332, I, "cboUI", false, TDlgFollowUp::UIChange},
    {336, I, "cboBk", false, TDlgFollowUp::BkChange},
    {340, T, "edtR2"},
    {357, T, "edtL2l"},
    {374, T, "edtNetS"},
    {391, T, "edtGroS"},
    {408, T, "edtGroZ"},
    {425, T, "edtL2r"},
    {442, T, "edtBw"},
    {459, T, "edtAng0"},
    {476, T, "edtCenterX"},
    {493, T, "edtHaunchY"},
    {510, F, "chkConc"},
    {512, I, "rdoDitchSite"},
    {516, T, "edtDitchX"},
    {533, T, "edtDitchH"},
    {552, I, "rdoDitchShape"},
    {556, T, "edtTrackX"},
    {573, T, "edtTrackCarW"},
    {590, T, "edtTrackCarH"},
    {607, T, "edtTrackWireH"},
    {624, T, "edtTrackH"},
    {644, I, "rdoTrackCrosstie"},
    {648, I, "rdoTrackSite"},
    {652, T, "edtTrackDS"},
    {669, T, "edtTransX"},
    {686, T, "edtTransW"},
    {703, T, "edtTransH"},
    {720, I, "rdoTransShape", false, TDlgFollowUp::TransShapeClick},
    {724, I, "cboStyle"},
    {728, I, "cboDist"},
    {732, T, "edtTopToB"},
    {749, T, "edtTopDist"},
    {766, T40, "edtsupport"},
    {807, T, "edtDitchY"},
    {824, T, "edtTopHoles"},
    {841, T, "edtLtToB"},
    {858, T, "edtLtDist"},
    {875, T, "edtLtHoles"},
    {892, T, "edtRtToB"},
    {909, T, "edtRtDist"},
    {926, T, "edtRtHoles"},
    {943, T, "edtBtmToB"},
    {960, T, "edtBtmDist"},
    {977, T, "edtBtmHoles"},
    {996, V, "spnSegTop"},
    {1000, V, "spnSegLt"},
    {1004, V, "spnSegRt"},
    {1008, V, "spnSegBtm"},
    {1012, V, "spnSegBtm_0"},
    {1016, T, "edtTopToB_2"},
    {1033, T, "edtTopDist_2"},
    {1050, T, "edtTopHoles_2"},
    {1068, V, "spnSegTop_2"},
    {1072, T, "edtLtToB_2"},
    {1089, T, "edtLtDist_2"},
    {1106, T, "edtLtHoles_2"},
    {1124, V, "spnSegLt_2"},
    {1128, T, "edtRtToB_2"},
    {1145, T, "edtRtDist_2"},
    {1162, T, "edtRtHoles_2"},
    {1180, V, "spnSegRt_2"},
    {1184, T, "edtBtmToB_2"},
    {1201, T, "edtBtmDist_2"},
    {1218, T, "edtBtmHoles_2"},
    {1236, V, "spnSegBtm_2"},
    {1240, T, "edtCutY"},
    {1257, T, "edtCutW"},
    {1274, T, "edtCutH"},
    {1291, T, "edtCutDeep"},
    {1308, T, "edtHorSpace"},
    {1325, T, "edtHorAng"},
    {1342, F, "spdCut0"},
    {1343, F, "spdCut6"},
    {1344, F, "spdCut5"},
    {1345, F, "spdCut4"},
    {1346, F, "spdCut7"},
    {1347, F, "spdCut3"},
    {1348, F, "spdCut9"},
    {1349, F, "spdCut1"},
    {1350, F, "spdCut2"},
    {1351, F, "spdCut8"},
    {1352, F, "spdCut00"},
    {1353, T, "edtCutX"},
    {1370, T, "edtVerSpace"},
    {1387, T, "edtTopVerAng"},
    {1404, T, "edtBtmVerAng"},
    {1424, V, "spnSegCut"},
    {1428, V, "spnCut00"},
    {1432, T, "edtTopOut"},
    {1449, T, "edtLtOut"},
    {1466, T, "edtRtOut"},
    {1483, T, "edtBtmOut"},
    {1500, T, "edtTopDeep"},
    {1517, T, "edtLtDeep"},
    {1534, T, "edtRtDeep"},
    {1551, T, "edtBtmDeep"},
    {1572, F, "CheckBox1"},
    {1573, F, "CheckBox2"},
    {1574, F, "CheckBox3"},
    {1576, V, "spnLeftLook"},
    {1580, V, "spnOverLook"},
    {1584, T, "edtB21"},
    {1601, T, "edtWholeH21"},
    {1618, T, "edtDL21"},
    {1635, T, "edtWallH21"},
    {1652, T, "edtDr21"},
    {1669, F, "chkDitch21"},
    {1670, T, "edtDitchX21"},
    {1687, T, "edtDitchW21"},
    {1704, T, "edtDitchH21"},
    {1724, I, "rdoDitchSite21"},
    {1728, T, "edtB31"},
    {1745, T, "edtWholeH31"},
    {1762, T, "edtDl31"},
    {1779, T, "edtWallH31"},
    {1796, T, "edtDr31"},
    {1813, F, "chkDitch31"},
    {1814, T, "edtDitchX31"},
    {1831, T, "edtDitchW31"},
    {1848, T, "edtDitchH31"},
    {1868, I, "rdoDitchSite31"},
    {1872, T, "edtCosB2"},
    {1889, T, "edtCosB3"},
    {1906, T, "edtStoneH"},
    {1923, T, "edtHookY"},
    {1940, I, "rdoHookSite"},
    {1944, V, "spnHookCount"},
    {1948, T, "edtPipeH"},
    {1965, T, "edtPipeLR"},
    {1984, I, "rdoPipeSite"},
    {1988, T, "edtPipeLName"},
    {2005, T, "edtPipeUR"},
    {2022, T, "edtPipeUName"},
    {2040, I, "rdoPipeNameSite"},
    {2044, T, "edtDitchW"},
    {2061, T, "edtHook2R"},
    {2078, T, "edtStoneH0"},
    {2095, T, "edtTopToB_3"},
    {2112, T, "edtTopDist_3"},
    {2129, T, "edtTopHoles_3"},
    {2146, T, "edtLtToB_3"},
    {2163, T, "edtLtDist_3"},
    {2180, T, "edtLtHoles_3"},
    {2197, T, "edtRtToB_3"},
    {2214, T, "edtRtDist_3"},
    {2231, T, "edtRtHoles_3"},
    {2248, T, "edtBtmToB_3"},
    {2265, T, "edtBtmDist_3"},
    {2282, T, "edtBtmHoles_3"},
    {2300, V, "spnSegTop_3"},
    {2304, V, "spnSegLt_3"},
    {2308, V, "spnSegRt_3"},
    {2312, V, "spnSegBtm_3"},
    {2316, T, "edtTopToB_4"},
    {2333, T, "edtTopDist_4"},
    {2350, T, "edtTopHoles_4"},
    {2367, T, "edtLtToB_4"},
    {2384, T, "edtLtDist_4"},
    {2401, T, "edtLtHoles_4"},
    {2418, T, "edtRtToB_4"},
    {2435, T, "edtRtDist_4"},
    {2452, T, "edtRtHoles_4"},
    {2469, T, "edtBtmToB_4"},
    {2486, T, "edtBtmDist_4"},
    {2503, T, "edtBtmHoles_4"},
    {2520, V, "spnSegTop_4"},
    {2524, V, "SpnSegLt_4"},
    {2528, V, "spnSegRt_4"},
    {2532, V, "spnSegBtm_4"},
    {2536, T, "edtF1", true},
    {2553, T, "edtF2", true},
    {2570, T, "edtF3", true},
    {2587, T, "edtF4", true},
    {2604, T, "edtF5", true},
    {2621, T, "edtF02", true},
    {2638, T, "edtF03", true},
    {2655, T, "edtF04", true},
    {2672, T, "edtF05", true},
    {2689, T, "edtFR1", true},
    {2706, T, "edtFR2", true},
    {2723, T, "edtFR3", true},
    {2740, T, "edtFR4", true},
    {2757, T, "edtFR5", true},
    {2774, T, "edtR01", true},
    {2791, T, "edtR02", true},
    {2808, T, "edtR03", true},
    {2825, T, "edtR04", true},
    {2842, T, "edtR05", true},
};

}  // namespace

// The span views a constant table, so it stays valid for the whole run. Changing an offset or a
// kind in the table changes the file layout, and designs already saved would then be read wrongly.
// Inserting a row also shifts the positions behind it, which is why the special fields are found
// by name and not by a fixed number.
std::span<const TDlgField> SecDlgFields() { return kFields; }

// Sizes count the length byte of a text, so a Text at offset 4 fills bytes 4 to 20 and the next
// field can start at 21.
std::size_t FieldSize(TDlgFieldKind Kind) {
  switch (Kind) {
    case TDlgFieldKind::Text: return 17;
    case TDlgFieldKind::Text40: return 41;
    case TDlgFieldKind::Index:
    case TDlgFieldKind::Value: return 4;
    case TDlgFieldKind::Flag: return 1;
  }
  // Reached only with a value that is none of the enumerators; each of those returns above.
  return 0;
}

namespace {

bool IsText(TDlgFieldKind Kind) { return Kind == TDlgFieldKind::Text || Kind == TDlgFieldKind::Text40; }
// The size less the length byte: 17 gives 16, 41 gives 40. Meaningful for the two text kinds only,
// so callers test IsText first.
std::size_t TextLimit(TDlgFieldKind Kind) { return FieldSize(Kind) - 1; }

// The control of a field; nullptr for a frame field without the frame dialog.
platform::TControl* ControlOf(TDlgSupport& Dlg, const TDlgField& Field) {
  // Controls are looked up by name at each call and no pointer is kept. A control renamed on its
  // form therefore has to be renamed in the table too.
  return Field.Frame ? gHooks.FrameControl(Field.Control) : Dlg.FindControl(Field.Control);
}

// The position of a control in the table, which is also its position in a TDlgValues. A name that
// is not in the table gives the number of fields, one past the last valid position, so the result
// may be used as an index only for names known to be there.
std::size_t FieldIndex(std::string_view Control) {
  const auto fields = SecDlgFields();
  const auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const TDlgField& f) { return Control == f.Control; });
  return static_cast<std::size_t>(it - fields.begin());
}

// Positions in the table, not byte offsets: cboSupport lies at offset 276 but is entry 17. They
// are computed at program start from a constexpr table, which is ready before any such
// initialisation runs.
const std::size_t kSupportField = FieldIndex("cboSupport");
const std::size_t kModelField = FieldIndex("cboMdl");
const std::size_t kSupportNameField = FieldIndex("edtsupport");

// ---------------------------------------------------------------- controls

TDlgValue Read(const platform::TControl* c, TDlgFieldKind Kind) {
  // The default value, empty text and 0, is what remains when the control is missing or of another
  // class: dynamic_cast of a null pointer gives null, so no test of c is needed.
  TDlgValue v;
  if (IsText(Kind)) {
    if (auto* e = dynamic_cast<const platform::TEdit*>(c)) v.Text = e->Text();
  } else if (Kind == TDlgFieldKind::Index) {
    // An index field may be a combo box or a radio group; at most one of the two casts succeeds,
    // and -1 passes through as the state with nothing selected.
    if (auto* cbo = dynamic_cast<const platform::TComboBox*>(c)) v.Number = cbo->ItemIndex();
    if (auto* rdo = dynamic_cast<const platform::TRadioGroup*>(c)) v.Number = rdo->ItemIndex();
  } else if (Kind == TDlgFieldKind::Value) {
    if (auto* spn = dynamic_cast<const platform::TSpinEdit*>(c)) v.Number = spn->Value();
  } else {
    // Checked and Down become 1 or 0, the form in which CheckValues later adds up the pressed
    // buttons.
    if (auto* chk = dynamic_cast<const platform::TCheckBox*>(c)) v.Number = chk->Checked();
    if (auto* spd = dynamic_cast<const platform::TSpeedButton*>(c)) v.Number = spd->Down();
  }
  return v;
}

// Sets the control as the program sets it: an edit, spin edit, check box or
// radio group runs its handler when its state changes; a combo box and a
// speed button run none.
void Write(platform::TControl* c, TDlgFieldKind Kind, const TDlgValue& v) {
  // Mirrors Read: the kind picks the group of classes and the cast picks the control, so a null or
  // unexpected control is left alone.
  if (IsText(Kind)) {
    if (auto* e = dynamic_cast<platform::TEdit*>(c)) e->setText(v.Text);
  } else if (Kind == TDlgFieldKind::Index) {
    // No handler follows for a combo box, so whatever depends on the choice has to be run by the
    // caller: Restore calls the change handlers of the kind and the model itself, FollowUp those
    // of cboUI and cboBk.
    if (auto* cbo = dynamic_cast<platform::TComboBox*>(c)) cbo->setItemIndex(v.Number);
    if (auto* rdo = dynamic_cast<platform::TRadioGroup*>(c)) rdo->setItemIndex(v.Number);
  } else if (Kind == TDlgFieldKind::Value) {
    if (auto* spn = dynamic_cast<platform::TSpinEdit*>(c)) spn->setValue(v.Number);
  } else {
    if (auto* chk = dynamic_cast<platform::TCheckBox*>(c)) chk->setChecked(v.Number != 0);
    // A button pressed here takes effect on the cut only when Restore calls CalcuCut after its
    // loop.
    if (auto* spd = dynamic_cast<platform::TSpeedButton*>(c)) spd->setDown(v.Number != 0);
  }
}

}  // namespace

// Pushes a value for each field, also when its control is absent, so that positions stay in step
// with the table.
TDlgValues CaptureDialogs(TDlgSupport& Dlg) {
  TDlgValues values;
  for (const TDlgField& f : SecDlgFields()) values.push_back(Read(ControlOf(Dlg, f), f.Kind));
  return values;
}

TSecDlgRecord EncodeDlgRecord(const TDlgValues& Values, const std::string& FileName) {
  // The zero fill gives the gaps between fields and the unused tail of each text their 0 bytes;
  // the loop writes nothing there.
  TSecDlgRecord r{};
  const auto fields = SecDlgFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TDlgField& f = fields[i];
    // Values needs an entry for every field; at() throws on a shorter list instead of reading past
    // its end.
    const TDlgValue& v = Values.at(i);
    if (IsText(f.Kind)) {
      std::string gbk;
      try {
        // The conversion comes before the cut because the limit counts GBK bytes, not UTF-8 bytes:
        // a Chinese character takes two in GBK and usually three in UTF-8.
        gbk = platform::ToGbk(v.Text);
      } catch (const platform::EncodingError&) {
        throw platform::FileError(platform::FileErrorKind::Encoding, FileName,
                                  std::string(f.Control) + " 的文字无法以 GBK 保存");
      }
      // Nine two-byte characters make 18 bytes and are cut to 16, eight characters. One ASCII
      // letter and eight such characters make 17 bytes and are cut to 15, since a cut at 16 would
      // split the last one.
      const std::string_view cut = platform::CutGbkBytes(gbk, TextLimit(f.Kind));
      // The length after the cut, at most 40, so it fits the byte and passes the length test of
      // DecodeDlgRecord.
      r.at(f.Offset) = static_cast<uint8_t>(cut.size());
      std::memcpy(r.data() + f.Offset + 1, cut.data(), cut.size());
    } else if (f.Kind == TDlgFieldKind::Flag) {
      // Any nonzero number is stored as 1, because DecodeDlgRecord refuses larger values.
      r.at(f.Offset) = v.Number != 0 ? 1 : 0;
    } else {
      // The cast keeps the bits of a negative number: -1, nothing selected, is stored as four
      // bytes FF, and decoding turns them back into -1.
      PutLE(r, f.Offset, static_cast<uint32_t>(v.Number), 4);
    }
  }
  return r;
}

// Stops at the first field that fails, which leaves Values with only the fields before it. Callers
// must therefore look at Refusal before they index Values. Only the form of the bytes is judged
// here; whether an index or a spin value fits its control is left to CheckValues.
TDlgDecoded DecodeDlgRecord(const TSecDlgRecord& Record) {
  TDlgDecoded d;
  for (const TDlgField& f : SecDlgFields()) {
    TDlgValue v;
    const std::string name = f.Control;
    if (IsText(f.Kind)) {
      const std::size_t n = Record.at(f.Offset);
      // Has to come before the view is formed. A length of 17 in edtB1, at offset 4, would take in
      // bytes 5 to 21, and byte 21 is already the length byte of edtH1.
      if (n > TextLimit(f.Kind)) {
        d.Refusal = name + " 的文字长度 " + IntToText(static_cast<int>(n)) + " 超过 " +
                    IntToText(static_cast<int>(TextLimit(f.Kind))) + " 字节";
        return d;
      }
      std::string_view bytes(reinterpret_cast<const char*>(Record.data()) + f.Offset + 1, n);
      // A cut inside a character leaves a lone lead byte at the end: dropped.
      const std::string_view whole = platform::CutGbkBytes(bytes, n);
      // A 16-byte text ending in the first half of a character is read as its first 15 bytes. With
      // n at 0 the sizes cannot match, so back() is not called on an empty view. A damaged
      // character elsewhere in the text is not repaired and leads to the refusal below.
      if (whole.size() + 1 == n && static_cast<unsigned char>(bytes.back()) >= 0x81) bytes = whole;
      try {
        v.Text = platform::FromGbk(bytes);
      } catch (const platform::EncodingError&) {
        d.Refusal = name + " 的文字不是 GBK 文字";
        return d;
      }
    } else if (f.Kind == TDlgFieldKind::Flag) {
      v.Number = Record.at(f.Offset);
      // The number comes from an unsigned byte, so it cannot be negative and the upper bound is
      // enough.
      if (v.Number > 1) {
        d.Refusal = name + " 的值 " + IntToText(v.Number) + " 不是 0 或 1";
        return d;
      }
    } else {
      // The way back from PutLE: the bytes are joined unsigned and then taken as signed, so four
      // bytes FF give -1. No range is tested here, since the limits depend on the controls and on
      // the support kind.
      v.Number = static_cast<int32_t>(static_cast<uint32_t>(GetLE(Record, f.Offset, 4)));
    }
    d.Values.push_back(std::move(v));
  }
  return d;
}

namespace {

// ---------------------------------------------------------------- the check

std::string RangeRefusal(const char* Control, int Value, int Low, int High) {
  // Both bounds are inclusive, so a caller with a list of count entries passes count - 1 as High.
  return std::string(Control) + " 的值 " + IntToText(Value) + " 不在 " + IntToText(Low) + " 到 " + IntToText(High) +
         " 之间";
}

// Why the values cannot be restored into the dialogs; empty when they can.
// False when the kind's model file says itself why it cannot be read.
bool CheckValues(TDlgSupport& Dlg, const TDlgValues& Values, std::string& Refusal) {
  // The kind is judged first because the model, cboUI and cboBk lists below are looked up by it.
  const int kindIndex = Values[kSupportField].Number;
  if (kindIndex < skSMC_B - 1 || kindIndex > skTV_C - 1) {
    Refusal = RangeRefusal("cboSupport", kindIndex, skSMC_B - 1, skTV_C - 1);
    // True with Refusal filled means that the caller shows the message; false means that a message
    // has already been given.
    return true;
  }
  // Combo indexes count from 0, the kinds from 1.
  const int kind = kindIndex + 1;
  const std::optional<std::vector<std::string>> models = ReadModelNames(kind);
  // Without a readable model file the model index cannot be judged, so the check ends before any
  // control is touched.
  if (!models) return false;
  const int modelCount = static_cast<int>(models->size());
  const auto fields = SecDlgFields();
  int patternsDown = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TDlgField& f = fields[i];
    const int v = Values[i].Number;
    const platform::TControl* c = ControlOf(Dlg, f);
    if (f.Kind == TDlgFieldKind::Index && i != kSupportField) {
      // The lists of the kind as choosing it fills them.
      int count = 0;
      const std::string_view name = f.Control;
      // The model, cboUI and cboBk lists are taken for the kind in the record, because the combo
      // boxes still show those of the kind chosen now. Counting their present items could refuse a
      // good record or let through an index beyond the new list. The other lists are counted from
      // the controls.
      if (i == kModelField)
        count = modelCount;
      else if (name == "cboUI")
        count = static_cast<int>(UIItems(kind).size());
      else if (name == "cboBk")
        count = static_cast<int>(BkItems(kind).size());
      else if (auto* cbo = dynamic_cast<const platform::TComboBox*>(c))
        count = cbo->Items().Count();
      else if (auto* rdo = dynamic_cast<const platform::TRadioGroup*>(c))
        count = rdo->Items().Count();
      // With four models the index must be 0 to 3; another list of four also accepts -1, nothing
      // selected. An empty model list has count 0 and refuses every index.
      const int low = i == kModelField ? 0 : -1;  // a design has a model
      if (v < low || v >= count) {
        Refusal = RangeRefusal(f.Control, v, low, count - 1);
        return true;
      }
    } else if (f.Kind == TDlgFieldKind::Value) {
      auto* spn = dynamic_cast<const platform::TSpinEdit*>(c);
      // Equal bounds stand for a spin edit without limits, so its value is not compared.
      if (spn && spn->MinValue() != spn->MaxValue() && (v < spn->MinValue() || v > spn->MaxValue())) {
        Refusal = RangeRefusal(f.Control, v, spn->MinValue(), spn->MaxValue());
        return true;
      }
    } else if (f.Kind == TDlgFieldKind::Flag) {
      auto* spd = dynamic_cast<const platform::TSpeedButton*>(c);
      // The group of spdCut0 marks the pattern buttons; a speed button in another group is not
      // counted. The flags were decoded as 0 or 1, so the sum is the number of buttons down.
      if (spd && spd->GroupIndex() == Dlg.spdCut0.GroupIndex()) patternsDown += v;
    }
  }
  // Both none and several are refused.
  if (patternsDown != 1) Refusal = "掏槽方式按下了 " + IntToText(patternsDown) + " 个（应为 1 个）";
  return true;
}

// ---------------------------------------------------------------- restore

void FollowUp(TDlgSupport& Dlg, const TDlgField& Field, const TDlgValues& Values) {
  // Runs straight after the field is written, so the handler sees that field and those with lower
  // offsets restored, while controls further on still hold what they held before.
  switch (Field.Then) {
    case TDlgFollowUp::None: break;
    // edtAz stands at offset 297 and edtsupport at 766, so the name is set ahead of its turn and
    // is already in place while the fields between them are restored. The loop writes the same
    // text again at 766.
    case TDlgFollowUp::SupportName: Dlg.edtsupport.setText(Values[kSupportNameField].Text); break;
    case TDlgFollowUp::UIChange: Dlg.cboUIChange(); break;
    case TDlgFollowUp::BkChange: Dlg.cboBkChange(); break;
    // A radio group runs its handler only when its index changes; this call makes the handler run
    // also when the stored index equals the present one.
    case TDlgFollowUp::TransShapeClick: Dlg.rdoTransShapeClick(); break;
  }
}

// The dialogs from checked values.  False when the kind or the model could
// not be loaded after all (the load said why).
bool Restore(TDlgSupport& Dlg, const TDlgValues& Values, bool Announce) {
  const int kindIndex = Values[kSupportField].Number;
  // Kind, then model, then the rest: the kind's handler fills the model list, and the model index
  // has a meaning only in that list.
  Dlg.cboSupport.setItemIndex(kindIndex);
  // Shown before the kind's handler runs; PutBack passes false so that undoing a restore does not
  // announce a kind.
  if (Announce) platform::ShowMessage(Dlg.cboSupport.Text() + "----" + IntToText(Dlg.cboSupport.ItemIndex()));
  Dlg.cboSupportChange();
  // A different index after the handler tells that the kind was not accepted. The model index must
  // not be applied then, as it belongs to another list.
  if (Dlg.cboSupport.ItemIndex() != kindIndex) return false;
  const int model = Values[kModelField].Number;
  Dlg.cboMdl.setItemIndex(model);
  Dlg.cboMdlChange();
  // The same test for the model; on false the fields below are left unwritten.
  if (Dlg.cboMdl.ItemIndex() != model) return false;

  const auto fields = SecDlgFields();
  // Coming after the loads, the stored values replace whatever the kind and the model put into
  // these controls. The kind and the model themselves are skipped, being set already.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i == kSupportField || i == kModelField) continue;
    // Without a frame dialog its fields have no control, and their texts in the record are passed
    // over without a message.
    if (platform::TControl* c = ControlOf(Dlg, fields[i])) Write(c, fields[i].Kind, Values[i]);
    FollowUp(Dlg, fields[i], Values);
  }
  // The cut and the rings from all their restored edits and buttons.
  Dlg.CalcuCut();
  Dlg.CalcuTop();
  return true;
}

// Everything a restore changes, to go back to when it stops halfway.
struct TSectionState {
  explicit TSectionState(TDlgSupport& Dlg)
      : Values(CaptureDialogs(Dlg)),
        Sec(gSecPara),
        Holes(gHolePara),
        Layers(gLayerSet),
        CenterX(gCenterX),
        HaunchY(gHaunchY),
        Perim(gSecPerim),
        UIIndex(gUIIndex) {}
  // The controls through their handlers, then the records as they were;
  // the rings once more, so that the spacings shown are the record's.
  void PutBack(TDlgSupport& Dlg) const noexcept {
    try {
      Restore(Dlg, Values, false);
    } catch (...) {
      // The records below are what counts; the controls are as far as they came.
    }
    gSecPara = Sec;
    gHolePara = Holes;
    gLayerSet = Layers;
    gCenterX = CenterX;
    gHaunchY = HaunchY;
    gSecPerim = Perim;
    gUIIndex = UIIndex;
    try {
      Dlg.CalcuTop();
    } catch (...) {
    }
    gHolePara = Holes;  // the layout as it was, whatever the edits give
  }

  TDlgValues Values;
  TSecPara Sec;
  THolePara Holes;
  TSecLayerSet Layers;
  double CenterX, HaunchY, Perim;
  int UIIndex;
};

// The messages of a computation that are no refusal: the beam search of the
// trapezoid sets tells of a floor angle on its way and goes on.
bool IsRefusal(const std::string& Message) { return Message.rfind("Af1_2=", 0) != 0; }

// The restore tried on the dialogs with every message kept, as typing the
// record's values field by field in the restore's order would go; then the
// dialogs and the records are put back.  Why the record cannot be restored,
// naming the field, or empty when it can.  Shows nothing.
std::string TrialRefusal(TDlgSupport& Dlg, const TDlgValues& Values) {
  platform::MessageCapture capture;
  const TSectionState before(Dlg);
  std::string refusal;
  const auto fields = SecDlgFields();
  auto newRefusal = [&, seen = std::size_t{0}]() mutable -> std::string {
    for (; seen < capture.Texts().size(); ++seen)
      if (IsRefusal(capture.Texts()[seen])) return capture.Texts()[seen++];
    return {};
  };
  auto fieldText = [&](std::size_t i) {
    const TDlgField& f = fields[i];
    const bool text = IsText(f.Kind);
    return std::string(f.Control) + " 的值 " + (text ? "\"" + Values[i].Text + "\"" : IntToText(Values[i].Number));
  };
  std::size_t at = kSupportField;  // the field being restored
  try {
    const int kindIndex = Values[kSupportField].Number;
    Dlg.cboSupport.setItemIndex(kindIndex);
    Dlg.cboSupportChange();
    if (std::string no = newRefusal(); !no.empty() || Dlg.cboSupport.ItemIndex() != kindIndex)
      refusal = fieldText(kSupportField) + " 不能用：" + no;
    const int model = Values[kModelField].Number;
    at = kModelField;
    if (refusal.empty()) {
      Dlg.cboMdl.setItemIndex(model);
      Dlg.cboMdlChange();
      if (std::string no = newRefusal(); !no.empty() || Dlg.cboMdl.ItemIndex() != model)
        refusal = fieldText(kModelField) + " 不能用：" + no;
    }
    for (std::size_t i = 0; i < fields.size() && refusal.empty(); ++i) {
      if (i == kSupportField || i == kModelField) continue;
      at = i;
      if (platform::TControl* c = ControlOf(Dlg, fields[i])) Write(c, fields[i].Kind, Values[i]);
      FollowUp(Dlg, fields[i], Values);
      if (std::string no = newRefusal(); !no.empty()) refusal = fieldText(i) + " 不能用：" + no;
    }
    // A value its edit still refuses once every other field is in (a height
    // may wait for the width it needs): the first of them, in field order.
    for (std::size_t i = 0; i < fields.size() && refusal.empty(); ++i)
      if (auto* e = dynamic_cast<platform::TEdit*>(ControlOf(Dlg, fields[i])); e && e->Refused())
        refusal = fieldText(i) + " 不能用：" + e->Refusal();
    if (refusal.empty()) {
      Dlg.CalcuCut();
      Dlg.CalcuTop();
      if (std::string no = newRefusal(); !no.empty()) refusal = "掏槽眼与炮眼圈不能布置：" + no;
    }
  } catch (const std::exception&) {
    // A model file that cannot be read any more, say: the record is refused
    // with the file's own message.
    refusal = fieldText(at) + " 不能用：" + platform::ExceptionMessage(std::current_exception());
  }
  before.PutBack(Dlg);
  return refusal;
}

}  // namespace

bool ReadSectionDialogFile(TDlgSupport& Dlg, const std::string& FileName) {
  const std::string bytes = platform::ReadFileBytes(FileName);
  if (bytes.size() < kSecDlgRecordSize)
    throw platform::FileError(platform::FileErrorKind::ReadFailed, FileName,
                              "文件只有 " + IntToText(static_cast<int>(bytes.size())) + " 字节，不足一个记录的 " +
                                  IntToText(static_cast<int>(kSecDlgRecordSize)) + " 字节");
  TSecDlgRecord record;
  std::memcpy(record.data(), bytes.data(), record.size());  // bytes after the record are not read

  TDlgDecoded decoded = DecodeDlgRecord(record);
  std::string refusal = decoded.Refusal;
  if (refusal.empty() && !CheckValues(Dlg, decoded.Values, refusal)) return false;
  // Every value through the checks its handler applies, before anything
  // changes for good.
  if (refusal.empty()) refusal = TrialRefusal(Dlg, decoded.Values);
  if (!refusal.empty()) {
    platform::MessageDlg("文件不是有效的断面设计窗体记录，未读取：" + FileName + "\r" + refusal,
                         platform::MsgKind::Warning, platform::MsgButtons::OK);
    return false;
  }

  const TSectionState before(Dlg);
  bool restored = false;
  try {
    restored = Restore(Dlg, decoded.Values, true);
  } catch (...) {
    before.PutBack(Dlg);
    throw;
  }
  if (!restored) before.PutBack(Dlg);
  if (restored) gSecDlgRecord = record;
  return restored;
}

// Decodes only and does not compare with the dialogs, so it needs no TDlgSupport and also gives a
// name for a record whose indexes CheckValues would refuse.
std::string RecordSupportName(const TSecDlgRecord& Record) {
  const TDlgDecoded decoded = DecodeDlgRecord(Record);
  // Refusal is tested first because a record that failed early may have left too few values to
  // index.
  return decoded.Refusal.empty() ? decoded.Values[kSupportNameField].Text : std::string();
}
