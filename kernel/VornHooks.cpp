/*
 * Holds the one global hook table and checks a kind against the array size before looking up its
 * drawing class.
 */
#include "kernel/VornHooks.h"

tVornHooks gHooks;

void ResetHooks() { gHooks = tVornHooks{}; }

tGraphObj* NewDrawingObject(tObjectKind Kind) {
  if (Kind >= kObjectKindCount) return nullptr;
  const tDrawingClass& c = gHooks.DrawingClasses[Kind];
  return c.Create ? c.Create() : nullptr;
}

const tRecordFields* RecordFieldsOf(tObjectKind Kind) {
  return Kind < kObjectKindCount ? gHooks.DrawingClasses[Kind].Fields : nullptr;
}
