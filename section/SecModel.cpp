/*
 * Turns the token text of a kind's catalogue into the global section state. One table per kind
 * gives the order of the values, and the same reader walks whichever table ModelFields returns.
 * LoadModel fills a copy of gSecPara, has ComputeSection check it, and then sets the record,
 * perimeter, haunch line and ring layout in that order. ChooseSupKind wraps it: it lists the
 * names, puts the new kind into gSecPara where LoadModel looks for it, and puts the old record
 * back when the load fails. The remaining functions map a kind to its list entries or picture
 * names.
 */
#include "section/SecModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/VORNComm.h"
#include "kernel/VornGeom.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/WorkDir.h"
#include "section/SecGeom.h"
#include "section/SecHoles.h"
#include "section/SecPara.h"

namespace {

using F = TModelField;

// The order in these tables is the file format, because values are read one after another with no
// labels. With kFields4, a line "X 3000 1500 4000" gives H1 = 3000, H30 = 1500, B1 = 4000;
// swapping two entries would swap their values without any error.
constexpr F kFields1[] = {mfH1, mfB1};
constexpr F kFields2[] = {mfH1, mfB1, mfDl, mfDr, mfAz, mfBk, mfBz, mfBd};
constexpr F kFields3[] = {mfUIInt, mfH1, mfB1, mfAf1, mfUC, mfDl, mfDr, mfBk, mfBz, mfBw, mfBd};
constexpr F kFields4[] = {mfH1, mfH30, mfB1};
constexpr F kFields5[] = {mfH1, mfH30, mfB1, mfDl, mfDr, mfAz, mfBk, mfBz, mfBd};
constexpr F kFields6[] = {mfUIInt, mfH1, mfH30, mfB1, mfAf1, mfUC, mfDl, mfDr, mfBk, mfBz, mfBw, mfBd};
constexpr F kFields9[] = {mfUIInt, mfH1, mfH0, mfB1, mfAf1, mfB2, mfUC, mfDl, mfDr, mfBk, mfBz, mfBw, mfBd};
constexpr F kFields10[] = {mfUIInt, mfH1, mfB1, mfAf1, mfB2, mfDl, mfDr, mfBk, mfBz, mfBw, mfBd};
constexpr F kFields11[] = {mfH1, mfB1, mfAf1};
constexpr F kFields12[] = {mfH1, mfB1, mfAf1, mfDl, mfDr, mfAz, mfBz, mfBd, mfBw, mfTopBolt, mfUIReal, mfUC, mfBk};

// The cast matters where char is signed: bytes of Chinese names above 127 would be negative there
// and count as blanks, cutting the name.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

// The first token of a line ("" for a blank line).
std::string FirstToken(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && IsBlankByte(line[b])) ++b;
  std::size_t e = b;
  while (e < line.size() && !IsBlankByte(line[e])) ++e;
  return std::string(line.substr(b, e - b));
}

// Takes one number from the reader per call, so the caller must go through the fields in table
// order. mfUIInt and mfUIReal write the same eight bytes of the record, so a table holds at most
// one of them.
void ReadField(platform::TextReader& f, TSecPara& p, F field) {
  switch (field) {
    case mfH1: p.H1 = f.ReadReal(); break;
    case mfH30: p.H30 = f.ReadReal(); break;
    case mfB1: p.B1 = f.ReadReal(); break;
    case mfAf1: p.Af1 = f.ReadReal(); break;
    case mfB2: p.B2 = f.ReadReal(); break;
    case mfDl: p.Dl = f.ReadReal(); break;
    case mfDr: p.Dr = f.ReadReal(); break;
    case mfAz: p.Az = f.ReadReal(); break;
    case mfH0: p.H0 = f.ReadReal(); break;
    case mfUIInt: p.SetUIInt(f.ReadInt()); break;
    case mfUIReal: p.SetUIReal(f.ReadReal()); break;
    case mfUC: p.UC = f.ReadReal(); break;
    case mfBk: {
      int v = f.ReadInt();
      // Bk is stored in one byte; without this check 256 would silently become 0.
      if (v < 0 || v > 255)
        throw platform::FileError(platform::FileErrorKind::InvalidInput, f.path(), std::to_string(v));
      p.Bk = static_cast<uint8_t>(v);
      break;
    }
    case mfBz: p.Bz = f.ReadReal(); break;
    case mfBw: p.Bw = f.ReadReal(); break;
    case mfBd: p.Bd = f.ReadReal(); break;
    case mfTopBolt: p.TopBolt = f.ReadReal(); break;
  }
}

}  // namespace

std::span<const TModelField> ModelFields(int kind) {
  switch (kind) {
    case skSMC_B: return kFields1;
    case skSMC_A: return kFields2;
    case skSMC_U: return kFields3;
    case skC3_B: return kFields4;
    case skC3_A: return kFields5;
    case skC3_U: return kFields6;
    case skARC_B: return kFields4;  // same fields as the bare three-centred arch
    case skARC_A: return kFields5;
    case skTS_I: return kFields9;
    case skTF_I: return kFields10;
    case skTV_B: return kFields11;
    case skTV_A: return kFields12;
    default: return {};
  }
}

std::string ModelFileName(int kind) {
  if (kind < 0 || kind >= kSupKindCount) return {};
  return std::string(gSupKindCode[static_cast<std::size_t>(kind)]) + ".mdl";
}

std::optional<std::vector<std::string>> ReadModelNames(int kind) {
  std::string file = ModelFileName(kind);
  platform::TextReader f(platform::DataPath(file));
  if (!f.FindToken("data:")) {
    platform::ShowMessage("未找到数据文件：" + file);
    return std::nullopt;
  }
  // One model per line.  The rest of the "data:" line counts as a line, so a
  // model written on it is found as a token reader would find it.
  std::vector<std::string> names;
  // True while the latest line was blank; a later name clears it. Lines A, blank, B, blank, blank
  // therefore give A, B and one empty entry, and a file with only blank lines after "data:" gives
  // just the empty entry.
  bool blankAfterLast = false;
  while (!f.Eof()) {
    std::string name = FirstToken(f.ReadLine());
    if (name.empty()) {
      blankAfterLast = true;
      continue;
    }
    blankAfterLast = false;
    names.push_back(platform::CutToGbkBytes(name, kModelNameListBytes));
  }
  // Blank lines after the last model read as one empty name.
  if (blankAfterLast) names.emplace_back();
  return names;
}

// Af1 must already be in radians: the limit 0.01 is about 0.57 degrees, so a beam of 0.5 degrees
// (0.0087) still counts as level.
void ResetTopInnerAngle(TSecPara& p) {
  if ((p.SupKind == skTS_I || p.SupKind == skTF_I) && std::fabs(p.Af1) > 0.01) p.TopBolt = kPi / 2;
}

bool LoadModel(std::string_view Name, std::optional<int> BallastEdit) {
  // Starting from the current record means that fields the kind's line does not list keep their
  // earlier values.
  TSecPara p = gSecPara;
  const int kind = p.SupKind;
  if (kind < skSMC_B || kind > skTV_C) return false;
  std::string file = ModelFileName(kind);
  {
    platform::TextReader f(platform::DataPath(file));
    bool stored = true;
    try {
      p.SetModelName(Name);
    } catch (const platform::EncodingError&) {
      stored = false;  // a name GBK cannot hold stands in no model file
    }
    // The name is read back from the record so that the search uses the cut form; the uncut name
    // serves only the message.
    std::string name = stored ? p.ModelName() : std::string(Name);
    if (!stored || !f.FindToken(name)) {
      platform::ShowMessage("未找到断面模型：" + name + "（" + file + "）");
      return false;
    }
    auto fields = ModelFields(kind);
    for (F field : fields) ReadField(f, p, field);
    // Only a freshly read Af1 is in degrees. For a kind without this field, Af1 still holds the
    // earlier value, which must not be converted again.
    if (std::find(fields.begin(), fields.end(), mfAf1) != fields.end()) p.Af1 = DegToRad(p.Af1);
    ResetTopInnerAngle(p);
    // The whole line was read; it is taken only with the section it makes.
    double perim = gSecPerim;
    if (auto refusal = ComputeSection(p, perim, BallastEdit)) {
      platform::ShowMessage(*refusal + "\r（" + file + "：" + name + "）");
      return false;
    }
    gSecPara = p;
    gSecPerim = perim;
  }
  // Runs after the commit because it reads the computed record: kinds 1 to 3 have no H30 in their
  // line. Kind 13 matches neither branch and keeps the previous haunch line.
  if (kind >= skSMC_B && kind <= skARC_A)
    gHaunchY = gSecPara.H30;
  else if (kind >= skTS_I && kind <= skTV_A)
    gHaunchY = gSecPara.H1 / 2;
  if (IsBoltedKind(kind)) gSecPara.Conc = true;
  gCenterX = 0;
  SetRingDefaults();
  return true;
}

std::optional<TKindModels> ChooseSupKind(int kind, std::optional<int> BallastEdit) {
  if (kind < skSMC_B || kind > skTV_C) return std::nullopt;
  auto names = ReadModelNames(kind);
  if (!names) return std::nullopt;
  // Only the entry for trailing blank lines can be empty, and it is last.
  auto models = static_cast<int>(std::count_if(names->begin(), names->end(), [](auto& n) { return !n.empty(); }));
  if (models == 0) {
    platform::ShowMessage("数据文件中没有断面模型：" + ModelFileName(kind));
    return std::nullopt;
  }
  // Five models select index 2, two models index 1. Counting only non-empty names keeps the index
  // off the blank last entry.
  TKindModels result{std::move(*names), std::min(kDefaultModelIndex, models - 1)};

  // The kind is committed with its model: when the model cannot be loaded the
  // previous section stays whole, kind included.
  const TSecPara before = gSecPara;
  // Must precede LoadModel, which takes the kind from gSecPara and not as an argument.
  gSecPara.SupKind = static_cast<uint8_t>(kind);
  if (!BkItems(kind).empty()) gSecPara.Bk = 1;
  bool loaded = false;
  try {
    loaded = LoadModel(result.Names[static_cast<std::size_t>(result.Selected)], BallastEdit);
  } catch (...) {
    // LoadModel may throw before its own commit, but SupKind and Bk were already changed above, so
    // the record has to be restored here too.
    gSecPara = before;
    throw;
  }
  if (!loaded) {
    gSecPara = before;
    return std::nullopt;
  }
  return result;
}

// ChooseSupKind also uses this list as a test: a kind with entries here gets Bk = 1 before its
// model is read.
std::vector<std::string> BkItems(int kind) {
  switch (kind) {
    case skSMC_A:
    case skC3_A:
    case skARC_A: return {"局部绘", "完整绘", "不绘"};
    case skSMC_U:
    case skC3_U:
    case skTS_I:
    case skTF_I: return {"半圆木", "木板", "水泥板", "无背板"};
    default: return {};
  }
}

std::vector<std::string> UIItems(int kind) {
  switch (kind) {
    case skSMC_U:
    case skC3_U: return {"18U", "25U", "29U", "36U"};
    case skTS_I: return {" 9工, 18U", "11工, 25U", "12工, 29U"};
    case skTF_I: return {" 9工", "11工", "12工"};
    default: return {};
  }
}

// The table is indexed by kind, sentinels included. A new kind needs its entry at the right place,
// since a missing one would be a null pointer turned into a string.
std::string KindPictureFile(int kind) {
  static constexpr std::array<const char*, kSupKindCount> kPicture = {
      "",         "SMC_B.bmp", "SMC_A0.bmp", "SMC_U.bmp", "C3_B.bmp",  "C3_A0.bmp", "C3_U.bmp", "ARC_B.bmp",
      "ARC_A0.bmp", "TF_0I.bmp", "TF_0I.bmp",  "TV_B.bmp",  "TV_A.bmp", "",          "",
  };
  if (kind < 0 || kind >= kSupKindCount) return {};
  return kPicture[static_cast<std::size_t>(kind)];
}

// Kind 5 with Bk 1 gives "C3_A1.bmp". Kind 12 is bolted but no arch, so it gives an empty name.
std::string BoltPictureFile(int kind, int Bk) {
  if (Bk < 0 || Bk > 2) return {};
  // The names are used as written, also their case ("Arc_A").
  const char* stem = kind == skSMC_A ? "SMC_A" : kind == skC3_A ? "C3_A" : kind == skARC_A ? "Arc_A" : nullptr;
  if (!stem) return {};
  return std::string(stem) + std::to_string(Bk) + ".bmp";
}

std::string BeamPictureFile(double Af1Degrees) { return Af1Degrees >= 5 ? "TF_I.bmp" : "TF_0I.bmp"; }
