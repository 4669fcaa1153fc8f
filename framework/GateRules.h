#pragma once
#include <QDateTime>
#include <QString>

// What the gate, gondola and visitor-card screens share: the outlets they read, the gate
// system's "checked" rule, the gondola's wait-number and time-slot rules, and the SQL pieces
// that turn the gate logs' pass times into day and clock texts.
namespace GateRules {

inline const QString kLiftOutlet = QStringLiteral("5001");
inline const QString kGondolaOutlet = QStringLiteral("5002");

// "<alias>.UPJANG_CODE = '5002' AND <alias>.POS_NO NOT IN ('06', '07', '08')": the gondola's
// sale lines that count as tickets.
QString gondolaLines(const QString& alias);

// A sale line (alias) is checked when the gate log has a pass of its RF number: direction "1"
// and an empty reason (NULL or blanks). A condition, true or false per line.
QString checkedLine(const QString& alias);

// The block a wait number (a text column) belongs to: its first character for three
// characters, its first two for four, its first three for five; '0' for any other length or
// none.
QString waitBlockKey(const QString& column);

// The boarding slot of a sale line: SERIES_TICKET_NAME of exactly four characters, else NULL.
QString timeSlotKey(const QString& column);

// The Korean day name "일" .. "토" of a calendar YOIL_CODE column ("1" Sunday .. "7" Saturday).
QString dayNameOf(const QString& yoilCodeColumn);

// "yyyymmdd" and "hhmm" of a timestamp column.
QString dayOfTime(const QString& column);
QString hhmmOfTime(const QString& column);

// "<column> ends with :<param>"; an empty parameter matches every row.
QString endsWith(const QString& column, const QString& param);

// A buyer filter of the online-sale lists, bound for "<column> LIKE :X ESCAPE '\'": a text of
// two bytes or more matches where it occurs in the value; a shorter one means all (empty).
QString buyerFilter(const QString& text);

// The start of a day "yyyymmdd" (an invalid moment for text that is no date).
QDateTime dayStart(const QString& ymd);

// The RF number of the visitor card whose member number carries the four-character card number
// (members "13.."), the usable cards only when asked; empty when there is none.
QString visitorCardRfNumber(const QString& cardNo, bool usableOnly);

}  // namespace GateRules
