#pragma once
#include <QString>

// Next numbers drawn on the client, and single values the screens read from the module's tables.
// Every one runs on the shared connection (opened when it is closed); a database error travels
// on to the caller, as DbError.
//
// A drawn number is a suggestion: it is "highest in use + 1" at the moment of drawing and is
// not reserved. Two workstations drawing at once get the same one, so the saving procedures
// check the key again before they store it.
//
// Numbers stored as text are compared as numbers ("1000" is above "999").

// The next code "prefix + number": the highest number part among the codes whose prefix part is
// the prefix, plus one, zero-filled to the width. The parts are SUBSTR positions written
// "from, length" (" 3, 8", " 1, 2"). Number parts that are not a number of at most the width in
// digits belong to codes of another format and are left out. Past the width's last number the
// number grows a digit (999999 at width 6 gives 1000000) and counts on from there. Refused with
// DbError: a table and field other than the menu codes (JB010MS.MENU_CODE) and
// preferential-ticket numbers (JD010MS.DCCOUPON_NO), malformed parts, a next number longer than
// the number part, and a code longer than its column (every number of the prefix is taken).
QString NextPrefixedNumber(int width, const QString& numberPart, const QString& prefixPart, const QString& prefix,
                           const QString& table, const QString& field);

// The next number of a kind, zero-filled to its width (a longer number stays as it is):
//   "4" DISPLAY_SEQ of JA020MS for the outlet and POS (posOrGroup), 2 digits
//   "5" MENU_GROUP_NO of JB030MS for the outlet, 3 digits
//   "6" MENU_NO of JB030DT for the outlet and menu group (posOrGroup), 3 digits
//   "7" DISPLAY_SEQ of JA030MS for the outlet, 2 digits
// Another kind, or a field other than the kind's, is refused with DbError; so is a stored
// value that is not a number.
QString NextNumber(const QString& field, const QString& outlet, const QString& posOrGroup, const QString& kind);

// The next bill number of a sale date, outlet and POS, without zero-fill (callers fill it to four
// digits): kind "1" over the sales lines (IA010MS), "2" over the payment lines (IA020MS), "3"
// over the payment lines of every POS that the multi-outlet map (JA020MS) maps to the given
// outlet and POS, so that they share one sequence. Another kind, or a stored bill number that
// is not a number, is refused with DbError.
QString NextBillNo(const QString& saleDate, const QString& outlet, const QString& pos, const QString& kind);

// The employee's special level in the module: "25" or "77", else empty.
QString ProjectLevel(const QString& empNo);

// The physical outlet whose POS sells for the given outlet and POS (the first of the
// multi-outlet map by outlet and POS); empty when there is none.
QString MultiPosOutlet(const QString& multiOutlet, const QString& multiPos);

// The day calendar: the holiday class of a date "yyyymmdd", and its season code followed by the
// holiday class; empty for a day without a calendar row.
QString SkiDayItem(const QString& date);
QString SkiDayCode(const QString& date);
