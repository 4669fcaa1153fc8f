#pragma once
#include <QString>

// Date and text helpers shared by every screen.
//
// Dates travel as "yyyymmdd" text and are shown as "yyyy-mm-dd". The shown form is always read
// in exactly that form, whatever the workstation's locale says.

QString TodayYmd();  // today's date (from Clock) as "yyyymmdd"

// The digits 0-9 of the text in order; a "-" is kept only as the first character of the text.
QString DigitsOnly(const QString& text);

// "yyyy-mm-dd" when the digits of the text are exactly eight and form a date of the calendar;
// any other input comes back unchanged.
QString DashDate(const QString& text);

// A valid "yyyy-mm-dd" becomes "yyyymmdd"; any other input comes back unchanged.
QString UndashDate(const QString& text);

// True when the digits of the text form a valid date, so that DashDate converts it (eight digits,
// or a dashed date). A ten-character text that is no date, such as "2024-02-30", is false.
bool IsValidDate8(const QString& text);
bool IsValidDateYmd(const QString& text);  // a second entry of IsValidDate8

// The Korean weekday name ("일요일" …) of an eight-character valid date; otherwise empty.
QString WeekdayName(const QString& text);

// The text as a 64-bit integer: 0 for empty or blank text; leading blanks are allowed, anything
// else that is not a whole number (or does not fit) gives 0.
qint64 StrToInt64Safe(const QString& text);

// True when the text is not empty and every character is a digit 0-9.
bool IsAllDigits(const QString& text);
