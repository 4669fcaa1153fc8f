#pragma once
#include "framework/data/StoredProc.h"

// What PR_JBI000_ALL is made of, for procedures that save menu rows the same way (see
// masters/MenuEntry.h for the modes): its parameter list, and its body, which saves ("U", "I")
// or deletes ("D") the row its parameters name, with the history of every save.
QList<ProcParamDef> MenuSaveParameters();
void SaveMenuRow(ProcContext& p);
