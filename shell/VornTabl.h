#pragma once
// VornTabl: the table tool.
//
// TfrmTable draws a uniform ruled table on the connected device: a number of
// rows of equal height and up to twenty columns whose widths are given in
// characters, anchored at a picked point by one of its corners or edge
// midpoints, with a title above it and every cell filled with a sample text.
// Row heights and character heights are paper millimetres at the main
// drawing's scale; the whole table grows with the main window's text size.
// While the tool is active the object kind is 23, so that a point pick comes
// back to it.

#include <array>

#include "kernel/VornGrph.h"
#include "platform/Forms.h"

// The tool's drawing object.  The tool draws through its forwarders; Draw
// itself is never called by the program and only says so.
class tVornTable : public tGraphObj {
 public:
  void Draw() override;  // shows "DrawTable"
};

// The title and the cell text every table is drawn with, for the user to
// replace in the drawing.
inline constexpr const char* kTableTitle = "单位名称";
inline constexpr const char* kTableCellText = "表格内容一表格内容二表格内容三表格内容四表";

class TfrmTable : public platform::TForm {
 public:
  TfrmTable();

  // A point pick into EditX, EditY.
  void GetPoint0(platform::TEdit& EditX, platform::TEdit& EditY);

  // --- handlers
  void FormActivate();
  // Every anchor button: it stays down (choosing the corner) and picks the
  // anchor point.
  void spdAnchorClick();
  // Draws the table on the connected device.
  void spdDrawTableClick();

  // The width spins of the columns, spnCol1 to spnCol20.
  std::array<platform::TSpinEdit*, 20> ColumnWidthSpins();

  // --- rows, columns, sizes
  platform::TGroupBox grpTable{*this, "grpTable", "表格"};
  platform::TLabel lblRowS{grpTable, "lblRowS", "行数"};
  platform::TSpinEdit spnRowS{grpTable, "spnRowS", 1, 99, 4};
  platform::TLabel lblColS{grpTable, "lblColS", "列数"};
  platform::TSpinEdit spnColS{grpTable, "spnColS", 1, 20, 4};
  platform::TLabel lblRowH{grpTable, "lblRowH", "行高(毫米)"};
  platform::TSpinEdit spnRowH{grpTable, "spnRowH", 1, 999, 8};
  platform::TLabel lblFontH{grpTable, "lblFontH", "字高(0.1毫米)"};
  platform::TSpinEdit spnFontH{grpTable, "spnFontH", 1, 99, 50};

  // --- column widths in characters
  platform::TGroupBox grpCols{*this, "grpCols", "栏宽(字数)"};
  platform::TLabel lblCol1{grpCols, "lblCol1", "第１栏宽"};
  platform::TSpinEdit spnCol1{grpCols, "spnCol1", 1, 99, 5};
  platform::TLabel lblCol2{grpCols, "lblCol2", "第２栏宽"};
  platform::TSpinEdit spnCol2{grpCols, "spnCol2", 1, 99, 5};
  platform::TLabel lblCol3{grpCols, "lblCol3", "第３栏宽"};
  platform::TSpinEdit spnCol3{grpCols, "spnCol3", 1, 99, 5};
  platform::TLabel lblCol4{grpCols, "lblCol4", "第４栏宽"};
  platform::TSpinEdit spnCol4{grpCols, "spnCol4", 1, 99, 5};
  platform::TLabel lblCol5{grpCols, "lblCol5", "第５栏宽"};
  platform::TSpinEdit spnCol5{grpCols, "spnCol5", 1, 99, 5};
  platform::TLabel lblCol6{grpCols, "lblCol6", "第６栏宽"};
  platform::TSpinEdit spnCol6{grpCols, "spnCol6", 1, 99, 5};
  platform::TLabel lblCol7{grpCols, "lblCol7", "第７栏宽"};
  platform::TSpinEdit spnCol7{grpCols, "spnCol7", 1, 99, 5};
  platform::TLabel lblCol8{grpCols, "lblCol8", "第８栏宽"};
  platform::TSpinEdit spnCol8{grpCols, "spnCol8", 1, 99, 5};
  platform::TLabel lblCol9{grpCols, "lblCol9", "第９栏宽"};
  platform::TSpinEdit spnCol9{grpCols, "spnCol9", 1, 99, 5};
  platform::TLabel lblCol10{grpCols, "lblCol10", "第10栏宽"};
  platform::TSpinEdit spnCol10{grpCols, "spnCol10", 1, 99, 5};
  platform::TLabel lblCol11{grpCols, "lblCol11", "第11栏宽"};
  platform::TSpinEdit spnCol11{grpCols, "spnCol11", 1, 99, 5};
  platform::TLabel lblCol12{grpCols, "lblCol12", "第12栏宽"};
  platform::TSpinEdit spnCol12{grpCols, "spnCol12", 1, 99, 5};
  platform::TLabel lblCol13{grpCols, "lblCol13", "第13栏宽"};
  platform::TSpinEdit spnCol13{grpCols, "spnCol13", 1, 99, 5};
  platform::TLabel lblCol14{grpCols, "lblCol14", "第14栏宽"};
  platform::TSpinEdit spnCol14{grpCols, "spnCol14", 1, 99, 5};
  platform::TLabel lblCol15{grpCols, "lblCol15", "第15栏宽"};
  platform::TSpinEdit spnCol15{grpCols, "spnCol15", 1, 99, 5};
  platform::TLabel lblCol16{grpCols, "lblCol16", "第16栏宽"};
  platform::TSpinEdit spnCol16{grpCols, "spnCol16", 1, 99, 5};
  platform::TLabel lblCol17{grpCols, "lblCol17", "第17栏宽"};
  platform::TSpinEdit spnCol17{grpCols, "spnCol17", 1, 99, 5};
  platform::TLabel lblCol18{grpCols, "lblCol18", "第18栏宽"};
  platform::TSpinEdit spnCol18{grpCols, "spnCol18", 1, 99, 5};
  platform::TLabel lblCol19{grpCols, "lblCol19", "第19栏宽"};
  platform::TSpinEdit spnCol19{grpCols, "spnCol19", 1, 99, 5};
  platform::TLabel lblCol20{grpCols, "lblCol20", "第20栏宽"};
  platform::TSpinEdit spnCol20{grpCols, "spnCol20", 1, 99, 5};

  // --- where the text stands in its cell
  platform::TPanel pnlFont{*this, "pnlFont"};
  platform::TSpeedButton spdFontL{pnlFont, "spdFontL", "字位靠左"};
  platform::TSpeedButton spdFontM{pnlFont, "spdFontM", "字位居中"};
  platform::TSpeedButton spdFontR{pnlFont, "spdFontR", "字位靠右"};

  // --- the anchor: which point of the table the picked point is
  platform::TPanel pnlAnchor{*this, "pnlAnchor"};
  platform::TSpeedButton spdLB{pnlAnchor, "spdLB", "鼠标取点(表格左下角)"};
  platform::TSpeedButton spdRB{pnlAnchor, "spdRB", "鼠标取点(表格右下角)"};
  platform::TSpeedButton spdRU{pnlAnchor, "spdRU", "鼠标取点(表格右上角)"};
  platform::TSpeedButton spdLU{pnlAnchor, "spdLU", "鼠标取点(表格左上角)"};
  platform::TSpeedButton spdMU{pnlAnchor, "spdMU", "鼠标取点(表格中顶部)"};
  platform::TSpeedButton spdMB{pnlAnchor, "spdMB", "鼠标取点(表格中底部)"};
  platform::TPanel pnlPoint{*this, "pnlPoint"};
  platform::TLabel lblX1{pnlPoint, "lblX1", "X"};
  platform::TEdit edtX1{pnlPoint, "edtX1", "0"};
  platform::TLabel lblY1{pnlPoint, "lblY1", "Y"};
  platform::TEdit edtY1{pnlPoint, "edtY1", "0"};

  platform::TSpeedButton spdDrawTable{*this, "spdDrawTable", "绘制表格"};
};
