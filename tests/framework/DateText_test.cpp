/*
 * Pins the date, number and sale time text helpers with tables of inputs and expected results. The
 * dash conversions hand back unchanged what is not a real date, while weekday names and sale times
 * come back empty and number reading gives 0, so a caller has to know which sign of failure
 * applies. The table rows are soft checks that print their input, so one failing row does not hide
 * the next.
 */
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/SaleTime.h"
#include "tests/support/QtPrinters.h"
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using TextCases = std::vector<std::pair<QString, QString>>;
}

TEST(DateText, TodayYmdComesFromTheClock) {
    Clock::setFixed(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
    EXPECT_EQ(TodayYmd(), QStringLiteral("20240309"));
    // The fixed moment is shared by the whole program; a null date-time replaces it so that later
    // tests do not run on 9 March 2024.
    Clock::setFixed(QDateTime());
}

TEST(DateText, DigitsOnlyKeepsALeadingMinus) {
    // A minus counts only as the very first character, so a blank before it loses the sign;
    // full-width digits are dropped like letters.
    const TextCases cases = {
        {u"-1,234"_s, u"-1234"_s}, {u"12-34"_s, u"1234"_s}, {u""_s, u""_s},
        {u" -5"_s, u"5"_s},        {u"2024-01-15"_s, u"20240115"_s}, {u"１２a3"_s, u"3"_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DigitsOnly(in), out) << in.toStdString();
}

TEST(DateText, DashDateConvertsOnlyValidDates) {
    // Dashes or dots in the input do not matter here, only that the digits form a real date.
    const TextCases cases = {
        {u"20240115"_s, u"2024-01-15"_s},
        {u"2024-01-15"_s, u"2024-01-15"_s},  // already dashed: its digits form the same date
        {u"2024.01.15"_s, u"2024-01-15"_s},
        {u"20240229"_s, u"2024-02-29"_s},
        {u"20230230"_s, u"20230230"_s},      // no 30 February in any year
        {u"20240230"_s, u"20240230"_s},
        {u"19000229"_s, u"19000229"_s},      // 1900 was no leap year
        {u"20241301"_s, u"20241301"_s},
        {u"00000101"_s, u"00000101"_s},
        {u"2024011"_s, u"2024011"_s},
        {u"202401150"_s, u"202401150"_s},
        {u"-2024011"_s, u"-2024011"_s},
        {u""_s, u""_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DashDate(in), out) << in.toStdString();
}

TEST(DateText, UndashDateReadsOnlyTheFixedDashedForm) {
    // The dashes must stand at the fifth and eighth place: 2024-1-015 has ten characters and eight
    // digits, but its second dash comes seventh.
    const TextCases cases = {
        {u"2024-01-15"_s, u"20240115"_s},
        {u"20240115"_s, u"20240115"_s},      // not 10 characters
        {u"2024-02-30"_s, u"2024-02-30"_s},
        {u"2024/01/15"_s, u"2024/01/15"_s},  // another separator is not a date here
        {u"15-01-2024"_s, u"15-01-2024"_s},
        {u"2024-1-015"_s, u"2024-1-015"_s},
        {u"    -  -  "_s, u"    -  -  "_s},
        {u""_s, u""_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(UndashDate(in), out) << in.toStdString();
}

TEST(DateText, IsValidDate8RejectsTenCharactersThatAreNoDate) {
    const std::vector<std::pair<QString, bool>> cases = {
        {u"20240115"_s, true}, {u"2024-01-15"_s, true}, {u"20000229"_s, true},
        {u"2024-02-30"_s, false}, {u"20240230"_s, false}, {u"abcdefghij"_s, false},
        {u"    -  -  "_s, false}, {u"2024011"_s, false},  {u""_s, false},
    };
    // Both functions must agree on every row.
    for (const auto& [in, valid] : cases) {
        EXPECT_EQ(IsValidDate8(in), valid) << in.toStdString();
        EXPECT_EQ(IsValidDateYmd(in), valid) << in.toStdString();
    }
}

TEST(DateText, WeekdayNameOfEightDigitDates) {
    const TextCases cases = {
        {u"20240107"_s, u"일요일"_s}, {u"20240108"_s, u"월요일"_s}, {u"20240113"_s, u"토요일"_s},
        {u"2024-01-07"_s, u""_s},     // dashed: not 8 characters
        {u"20240230"_s, u""_s},       {u""_s, u""_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WeekdayName(in), out) << in.toStdString();
}

TEST(DateText, StrToInt64SafeGivesZeroForAnythingButAWholeNumber) {
    // Leading blanks and a sign are accepted, thousands separators are not. The lowest value has
    // to be read with its sign, because its digits alone exceed the largest qint64 by one.
    const std::vector<std::pair<QString, qint64>> cases = {
        {u"   "_s, 0},
        {u""_s, 0},
        {u"12a"_s, 0},
        {u" 12"_s, 12},
        {u"\t-34"_s, -34},
        {u"+7"_s, 7},
        {u"-"_s, 0},
        {u"1,234"_s, 0},
        {u"1.5"_s, 0},
        {u"9223372036854775807"_s, Q_INT64_C(9223372036854775807)},
        {u"-9223372036854775808"_s, std::numeric_limits<qint64>::min()},
        {u"9223372036854775808"_s, 0},  // does not fit
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StrToInt64Safe(in), out) << in.toStdString();
}

TEST(DateText, IsAllDigits) {
    // Empty text counts as false, so a caller needs no separate check for it.
    const std::vector<std::pair<QString, bool>> cases = {
        {u"0123"_s, true}, {u""_s, false}, {u"12 3"_s, false}, {u"-1"_s, false}, {u"１２"_s, false},
    };
    for (const auto& [in, all] : cases) EXPECT_EQ(IsAllDigits(in), all) << in.toStdString();
}

// A sale's moment shows its hour and its minutes, never the seconds, whatever follows them.
TEST(SaleTime, ShowsTheHourAndTheMinutes) {
    // The hour stays in 24-hour form beside the morning or afternoon word, which changes at 12:00.
    // Seconds may be missing, but a missing time, letters or hour 24 give empty text.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"2027-01-15 14:07:33"_s, u"오후 14:07"_s},     {u"2027-01-15 09:05:00"_s, u"오전 09:05"_s},
        {u"2027-01-15 00:00:59"_s, u"오전 00:00"_s},     {u"2027-01-15 12:30:00"_s, u"오후 12:30"_s},
        {u"2027-01-15T23:59:59.123"_s, u"오후 23:59"_s}, {u"2027-01-15 11:59"_s, u"오전 11:59"_s},
        {u"2027-01-15"_s, u""_s},                        {u""_s, u""_s},
        {u"2027-01-15 ab:cd:ef"_s, u""_s},               {u"2027-01-15 24:00:00"_s, u""_s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SaleTimeText(in), out) << in.toStdString();
}
