#pragma once
// Support-model files: one catalogue of standard sections per support kind,
// "<code>.mdl" in the working folder.  A header of any words up to the word
// "data:", then one model per line: its name and the kind's values in a fixed
// order (ModelFields).  Lengths in mm, Af1 in degrees; UI (steel number) and
// Bk are integers written without a decimal point.
//
// The dialog fills its model list from ReadModelNames, loads a model with
// LoadModel (or both steps with ChooseSupKind) and then shows gSecPara and the
// ring defaults that the load left in gHolePara.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The fields of a model line.
enum TModelField : int {
  mfH1, mfH30, mfB1, mfAf1, mfB2, mfDl, mfDr, mfAz, mfH0,
  mfUIInt,   // steel number, integer (kinds 3, 6, 9, 10)
  mfUIReal,  // lowest left wall bolt height, real (kind 12)
  mfUC, mfBk, mfBz, mfBw, mfBd, mfTopBolt,
};
// The values after the name, in file order, for kind 1..13 (none for 13).
std::span<const TModelField> ModelFields(int kind);

// "<code>.mdl" of the kind.
std::string ModelFileName(int kind);

// Model names are listed with their first 7 bytes.
inline constexpr std::size_t kModelNameListBytes = 7;
// A chosen name is kept with at most 10 bytes.
inline constexpr std::size_t kModelNameBytes = 10;
// The model selected when a kind is chosen (the third).
inline constexpr int kDefaultModelIndex = 2;

// The model names of the kind's file, each cut to 7 bytes; blank lines
// between models are skipped, blank lines after the last give one empty
// entry.  Without a "data:" word it shows "未找到数据文件：<code>.mdl" and
// gives nothing.  A missing or unreadable file throws platform::FileError.
// Changes no state.
std::optional<std::vector<std::string>> ReadModelNames(int kind);

// Loads the model of the current kind (gSecPara.SupKind) named Name (cut to
// 10 bytes) and recomputes: the values are read into a copy of the record
// and committed only when the whole line was read and makes a section (a
// refusal of CalcuSec is shown naming the file and model, and nothing
// changes).  Then the haunch
// line (H30 for kinds 1-8, H1 / 2 for 9-12), concrete filling on for the
// bolted kinds, the centre line back to 0, and the ring defaults.
// A name that is not in the file is reported ("未找到断面模型：...") and
// nothing changes; a missing file, an unreadable file or a bad number throws
// platform::FileError and nothing changes.  BallastEdit: see CalcuSec.
bool LoadModel(std::string_view Name, std::optional<int> BallastEdit = std::nullopt);

// The trapezoid sets (kinds 9, 10) hold their top inner angle in TopBolt: a
// new inclination Af1 of an inclined beam (|Af1| above 0.01) sets it back to
// a right angle, whatever another kind left there.  Other kinds and a level
// beam keep it.
struct TSecPara;
void ResetTopInnerAngle(TSecPara& p);

// Choosing a kind: its model names, the kind and its Bk default (1 for the
// bolted arches and the steel sets), then the model at kDefaultModelIndex
// (the last model when the file holds fewer; never the empty entry) is
// loaded.  Empty when the names
// could not be listed (message shown, nothing changed).  Throws like
// ReadModelNames and LoadModel.
struct TKindModels {
  std::vector<std::string> Names;
  int Selected = -1;
};
std::optional<TKindModels> ChooseSupKind(int kind, std::optional<int> BallastEdit = std::nullopt);

// The kind's choice lists: bolt drawing or backing kind (cboBk), steel
// numbers (cboUI).  Empty for kinds without them.
std::vector<std::string> BkItems(int kind);
std::vector<std::string> UIItems(int kind);

// Section pictures: the kind's picture ("" for kind 13: the picture stays),
// the bolted arches' picture for bolt drawing mode Bk, and the trapezoid
// sets' picture for a beam inclination in degrees.
std::string KindPictureFile(int kind);
std::string BoltPictureFile(int kind, int Bk);
std::string BeamPictureFile(double Af1Degrees);
