/*
 * Defines the process-wide values through which look-up windows and their callers hand data to
 * each other; nothing locks them, so they belong to the user-interface thread alone.
 */
#include "framework/LookupState.h"

int helpKey = 0;
int helpType = 0;
int helpVariant = 0;
QString helpSearchText;
QString helpPrevName;
QString helpResultCode;
QString helpResultName;
QString helpResultExtra;
QString helpResultPart5;
QString helpResultPart6;
QStringList helpPrevParts;
QList<int> helpPartLengths;
bool helpFound = false;
bool helpNextSeq = false;
bool helpNoTypesAccepted = false;
bool helpTreeChosen = false;
QString helpOutletCode;
QString helpLargeClassCode;
QString helpItemColumn;
QString helpFilter1;
QString helpFilter2;
QString helpSql;
int weekdayPanelOpen = 0;
QString dialogParams[kDialogParamCount];

// Empties the texts of all 21 slots; the other look-up values stay as they are.
void ClearDialogParams() {
    for (QString& p : dialogParams) p.clear();
}
