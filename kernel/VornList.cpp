/*
 * Keeps two heap-allocated linked lists, one of connection points and one of drawing records,
 * whose heads are globals. New nodes go in at the head, so a walk meets the newest first. Field
 * tables pair record members with global design variables, and storing or restoring a drawing
 * walks such a table. Clearing a list deletes its nodes, so pointers handed out earlier become
 * invalid.
 */
#include "kernel/VornList.h"

#include <cmath>

#include "platform/Dialogs.h"

DrawingRecord* gRecordCursor = nullptr;

void InitLists() {
  ClearPointList();
  ClearRecordList();
}

ConnPoint* AddPoint(int C, int M, int D, double X, double Y, double Alf, int Z) {
  auto* p = new ConnPoint{X, Y, Alf, C, M, D, Z, gPointList};
  gPointList = p;
  return p;
}

// The match is a square, strictly within Tol on both axes, so a Tol of 0 finds nothing; among
// several matches the point added last wins.
ConnPoint* FindPoint(double X, double Y, double Tol) {
  for (ConnPoint* p = gPointList; p; p = p->Next)
    if (std::fabs(p->X - X) < Tol && std::fabs(p->Y - Y) < Tol) return p;
  platform::ShowMessage("附近没有连接点！");
  return nullptr;
}

void ShowPoints() {
  platform::MessageBox("Hellow", {}, platform::MsgButtons::YesNo);
  for (ConnPoint* p = gPointList; p; p = p->Next) {
    std::string text = "结点参数为:\ralf=" + FixText(RadToDeg(p->Alf)) + "\rX,y=" + PointText(p->X, p->Y) +
                       "\rc=" + FixText(p->C) + "  d=" + FixText(p->D) + "  m=" + FixText(p->M) +
                       "\r继续检查吗？";
    if (platform::MessageDlg(text, platform::MsgKind::Information, platform::MsgButtons::YesNo) !=
        platform::MsgResult::Yes)
      break;
  }
}

const tRecordFields& PlacementRecordFields() {
  static const tRecordFields fields = {
      {&DrawingRecord::X0, &gX0},           {&DrawingRecord::Y0, &gY0},
      {&DrawingRecord::Azimuth, &gAng0},    {&DrawingRecord::Layers, &gPlanLayerSet},
      {&DrawingRecord::C1, &gWidthC1},      {&DrawingRecord::Xm1, &gTrackXm1},
      {&DrawingRecord::D1, &gWidthD1},      {&DrawingRecord::Z1, &gSupportZ1},
      {&DrawingRecord::ExtensionOn, &gExtensionOn},
      {&DrawingRecord::MainScale, &gMainScale, tRecordField::kStoreOnly},
  };
  return fields;
}

DrawingRecord* StoreFields(const tRecordFields& Fields) {
  DrawingRecord* r = AddRecord();
  for (const tRecordField& f : Fields) f.Store(*r);
  return r;
}

void RestoreFields(const DrawingRecord& R, const tRecordFields& Fields) {
  for (const tRecordField& f : Fields) f.Restore(R);
}

DrawingRecord* AddRecord() {
  auto* r = new DrawingRecord;
  r->Next = gRecordList;
  gRecordList = r;
  return r;
}

void ClearPointList() {
  while (ConnPoint* p = gPointList) {
    // The head moves on before the delete, since Next cannot be read afterwards.
    gPointList = p->Next;
    delete p;
  }
  // Could still point at a node just deleted.
  gCapturedPoint = nullptr;
}

void ClearRecordList() {
  while (DrawingRecord* r = gRecordList) {
    gRecordList = r->Next;
    delete r;
  }
  gRecordCursor = nullptr;
}
