#pragma once
#include <QString>
#include <QStringList>

// The shared look-up state of the module: process-wide values of the one user-interface thread.
// Every opener sets what it needs and clears its hand-over values before it returns; the result
// functions clear the result values after copying them out. The caller-set filters keep their
// values until a caller sets them again.
extern int helpKey;                 // key handed by a help button (112 = F1)
extern int helpType;                // help type of the current call
extern int helpVariant;             // help variant of the current call (outlet lists)
extern QString helpSearchText;      // typed code handed to a window opened after a failed look-up
extern QString helpPrevName;        // the label's text before the call
extern QString helpResultCode;      // result slot 1
extern QString helpResultName;      // result slot 2
extern QString helpResultExtra;     // result slot 3 (POS number, small menu-type code)
extern QString helpResultPart5;     // result slot 5 (middle menu-type name)
extern QString helpResultPart6;     // result slot 6 (small menu-type name)
extern QStringList helpPrevParts;   // five further saved values of the menu-type opener
extern QList<int> helpPartLengths;  // lengths of the six parts of the last menu-type result
extern bool helpFound;              // the last result function filled its fields
extern bool helpNextSeq;            // write the returned POS number plus one
extern bool helpNoTypesAccepted;    // going on although the outlet has no menu types
extern bool helpTreeChosen;         // the menu-type window was left by a choice
extern QString helpOutletCode;      // caller-set filter: outlet of a code look-up
extern QString helpLargeClassCode;  // caller-set filter: large menu-type code
extern QString helpItemColumn;      // caller-set filter: ZX010MS attribute column that must be 'Y'
extern QString helpFilter1;         // caller-set filter values
extern QString helpFilter2;
extern QString helpSql;             // statement of the last direct look-up
extern int weekdayPanelOpen;        // direction of WeekdayFlags: 1 open, 0 store and close

constexpr int kDialogParamCount = 21;
extern QString dialogParams[kDialogParamCount];  // hand-over values of condition dialogs
void ClearDialogParams();
