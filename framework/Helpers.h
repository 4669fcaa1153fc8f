#pragma once
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QWidget;

// Small helpers of the module's screens: combo items by text or code, the weekday check-box
// panel, date-mask and amount texts, day names, the business day, the fiscal season year and
// the two parts of a "name(code)" list item. None of them reads the database.

// Combo boxes. Items are "code : name" (or "code - name"); the code is cut by bytes of code
// page 949, a Hangul syllable counting two.
int ComboIndexOf(const QString& text, const QComboBox* combo);  // first item equal to text; -1
int ComboIndexOfDefault(const QString& text, const QComboBox* combo, int defaultIndex);
int ComboIndexOfCode2(const QString& code, const QComboBox* combo);  // first 2 bytes, trimmed
int ComboIndexOfCode4(const QString& code, const QComboBox* combo);
int ComboIndexOfCode6(const QString& code, const QComboBox* combo);
int ComboIndexOfCode10(const QString& code, const QComboBox* combo);

// The weekday panel: an "all" box, seven day boxes and the panel holding them. The flags are
// seven "0"/"1" characters, one per day box in the order given; "1111111" means every day.
// The direction is the look-up state's weekdayPanelOpen: 1 opens the panel and shows the flags
// in the boxes; 0 stores the boxes into flags, closes the panel and sets helpFound.
using WeekdayBoxes = std::array<QCheckBox*, 7>;
void WeekdayFlags(const QString& flagsText, QCheckBox* allBox, const WeekdayBoxes& dayBoxes, QWidget* panel,
                  QString& flags);

// The "yyyy-mm-dd" text of a date mask as "yyyymmdd" (characters 1-4, 6-7, 9-10), without
// validation; an empty mask "    -  -  " gives empty text.
QString UnmaskDate(const QString& maskText);

// True for a valid date written exactly "yyyy-mm-dd"; otherwise tells the user
// "[text] 은유효하지 않은 날짜타입입니다." and returns false.
bool IsDateText(const QString& text);

// Amount text with thousands separators as number text: every "," removed, then trimmed.
QString RemoveCommas(const QString& text);

// The day name ("일요일" .. "토요일") of a date "yyyymmdd" (or "yyyy-mm-dd"); empty when the
// text is no date.
QString OracleDayName(const QString& date);

// The day name and its number "1" (일요일) .. "7" (토요일) of a date "yyyymmdd" (or
// "yyyy-mm-dd"); both empty when the text is no date.
void WeekdayNumber(QString& number, QString& dayName, const QString& date);

// The business day a sale date belongs to: the night until 02:00 still belongs to the day
// before. A date other than today comes back unchanged; for today, before 02:00 the result is
// yesterday, from 02:00 on today.
void BusinessDate(const QString& saleDate, QString& result);

// The fiscal season year of a year and month: for this year or an earlier one, July to December
// belong to the next year and January to June to the year itself. For a later year, or a year
// or month that is no number, the result is left as it was.
void SeasonYear(const QString& yearText, const QString& monthText, QString& result);

// The parts of a list item "name(code)": TextInParens gives what follows the first "(" without
// its last character (the code), TextBeforeParen what precedes it (the name). Both are empty for
// an empty text, "[조건없음]", "[사용안함]" and a text without "(".
QString TextInParens(const QString& text);
QString TextBeforeParen(const QString& text);
