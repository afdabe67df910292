#pragma once
// A table as the recording device received it from DrawTable: its cells row
// by row from the top, its title and its sizes (design mm of the frame, font
// heights in design units).
//
//   dev.ops.clear();
//   junction.DrawSizeTable();
//   const DrawnTable t = ReadTable(dev);   // t.rows[0] the headings ...

#include <string>
#include <vector>

#include "support/RecordingDevice.h"

namespace testing_support {

struct DrawnTable {
  std::vector<std::vector<std::string>> rows;
  std::string title;
  double colWidth = 0, rowHeight = 0;
  double cellFont = 0, titleFont = 0;
  std::vector<const DrawOp*> cells;
};

// DrawTable gives the cell font, writes the rows from the bottom up, each
// from its first column, then gives the title's font and writes the title.
inline DrawnTable ReadTable(const RecordingDevice& dev) {
  DrawnTable t;
  std::vector<double> fonts;
  for (const DrawOp& op : dev.ops) {
    if (op.kind == DrawOp::TableText) t.cells.push_back(&op);
    if (op.kind == DrawOp::TableFont) fonts.push_back(op.args[0]);
  }
  if (t.cells.empty() || fonts.size() != 2) return t;
  t.title = t.cells.back()->text;
  t.cells.pop_back();
  t.cellFont = fonts[0];
  t.titleFont = fonts[1];
  const double y0 = t.cells.front()->args[1];
  std::size_t cols = 0;
  while (cols < t.cells.size() && t.cells[cols]->args[1] == y0) ++cols;
  t.colWidth = 2 * t.cells.front()->args[0];
  if (t.cells.size() > cols) t.rowHeight = t.cells[cols]->args[1] - y0;
  for (std::size_t i = 0; i < t.cells.size(); i += cols) {
    std::vector<std::string> row;
    for (std::size_t j = 0; j < cols; ++j) row.push_back(t.cells[i + j]->text);
    t.rows.insert(t.rows.begin(), row);
  }
  return t;
}

}  // namespace testing_support
