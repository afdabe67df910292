#pragma once
// The return half of point picking (the start is GetPoint0, kernel/VornPick.h):
// the mouse press in the screen picture window, the AutoCAD return button,
// and showing again the dialog the pick belongs to.

// The dialog of gObjectKind: 3-7 straight roadway, 8 curved roadway, 9-16
// plane junction, 17-20 inclined junction, 21 section, 22 cut-out, 23 table;
// nothing for the other kinds.
void ShowDialogOfObjectKind();

// A press on the picture at picture pixel (X, Y): while a screen pick is
// pending, asks whether the mapped point is right; Yes writes it into the
// edits and shows the dialog again, No waits for another press.  A point that
// maps beyond kMaxPointMm (a frame of no size) is refused and waits too.
void ScreenPickPoint(int X, int Y);

// "ACAD坐标回传": while an AutoCAD pick is pending, reads the point from
// Qrx.txt in the working folder.  A missing file stops with the file-error
// message, a point not finite or beyond kMaxPointMm is refused naming
// Qrx.txt; either way the pick stays pending and the edits keep their text.
void AcadPickReturn();
