#pragma once
// Point picking: instead of typing coordinates the user picks a point on the
// drawn sheet, with the mouse in the screen picture window or in AutoCAD.
//
// Every design dialog starts a pick the same way, through GetPoint0: the two
// edits that receive the coordinates are remembered and the dialog gives way
// to the device.  The point comes back through the picture window's mouse
// press or the main window's AutoCAD return (shell/VornPickBack), is mapped
// from device units back to design millimetres of the sheet's coordinate
// system with the device positions the frame command recorded, and is written
// into the edits.

#include "kernel/VORNComm.h"

namespace platform {
class TForm;
class TEdit;
}  // namespace platform

// The device on which the sheet frame was last drawn, and the depth of its
// transform stack before the frame's levels.  None after a device change: a
// pick then has no scale to map with and is refused.
extern const tDevice* gFramedDevice;
extern int gFrameBaseDepth;

// True when the connected device carries a drawn frame.
bool FrameOnDevice();

// The point pick file AutoCAD's QRX command writes (c:\Qrx.txt there).
inline constexpr const char* kQrxFileName = "Qrx.txt";

// Starts a pick into EditX, EditY for the dialog Dialog.  Screen: the dialog
// closes and the picture window takes the click.  AutoCAD: an old Qrx.txt is
// removed, AutoCAD is asked for the point, the main window collapses and the
// dialog closes.  Other devices: the edits are only remembered.  Refused with
// a message while the connected screen or AutoCAD carries no frame.
void GetPoint0(platform::TForm& Dialog, platform::TEdit& EditX, platform::TEdit& EditY);

// A device position mapped back to design millimetres of the frame.
tPoint MapDevicePoint(double Xd, double Yd);
// A mapped point that can be taken: finite and within kMaxPointMm
// (kernel/VORNComm.h) of the frame's origin.
bool PickedPointInRange(const tPoint& P);

// Writes gPickedPoint into the remembered edits (three decimals).
void ShowPickedPoint();
