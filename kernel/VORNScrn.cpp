#include "kernel/VORNScrn.h"

tScreenHooks gScreenHooks;

tPoint tDevNone::ToDevice(double X, double Y) { return Transform(X, Y); }

tPixel tDevNone::ToDevicePixel(double X, double Y) { return tMatrix::ToDevicePixel(X, Y); }
