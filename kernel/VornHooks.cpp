#include "kernel/VornHooks.h"

tVornHooks gHooks;

void ResetHooks() { gHooks = tVornHooks{}; }
